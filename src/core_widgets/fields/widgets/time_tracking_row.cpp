/*
 * Shows the original and remaining estimates straight from the model and passes edits to a
 * TimeTrackingState, then signals the view to read them again.
 */
#include "core_widgets/fields/widgets/time_tracking_row.h"

#include "core_widgets/fields/configs/time_tracking_state.h"
#include "core_widgets/fields/models/time_tracking_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/field_view_services.h"

// The state is built from *m_time, so m_time must be declared before m_state.
TimeTrackingRow::TimeTrackingRow(std::shared_ptr<TimeTrackingModel> model, int index, FieldViewServices &services,
                                 QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_time(std::move(model))
    , m_state(std::make_unique<TimeTrackingState>(*m_time, services.fields.session.isCloud()))
{
}

// Defined here because deleting the state needs the complete TimeTrackingState type.
TimeTrackingRow::~TimeTrackingRow() = default;

QString TimeTrackingRow::original() const
{
    return m_time->originalEstimate;
}

QString TimeTrackingRow::remaining() const
{
    return m_time->remainingEstimate;
}

bool TimeTrackingRow::hasRemaining() const
{
    return m_state->hasRemainingRow();
}

void TimeTrackingRow::editOriginal(const QString &text)
{
    // Unchanged text is not passed on as an edit.
    if (text == m_time->originalEstimate)
        return;
    m_state->originalChanged(text);
    Q_EMIT changed();
}

void TimeTrackingRow::editRemaining(const QString &text)
{
    // Without a remaining row, edits to it are ignored.
    if (!hasRemaining() || text == m_time->remainingEstimate)
        return;
    m_state->remainingChanged(text);
    Q_EMIT changed();
}

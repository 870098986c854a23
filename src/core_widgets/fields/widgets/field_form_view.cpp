/*
 * Builds one row per field model and keeps the form's rows and its search sheet together. Showing
 * a list replaces the old rows with a first slice and queues the rest, so the event loop runs
 * between slices; old rows are released in slices as well. A counter marks each showing, which
 * lets slices queued for an earlier one drop out. Reports from the rows come back here, and rows
 * that depend on other fields are then asked to look again. Rows open sheets through a callback
 * set in the constructor, and at most one sheet is current at a time.
 */
#include "core_widgets/fields/widgets/field_form_view.h"

#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/time_tracking_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/widgets/attachment_row.h"
#include "core_widgets/fields/widgets/date_time_row.h"
#include "core_widgets/fields/widgets/element_connect_read_only_row.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/group_row.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "core_widgets/fields/widgets/multi_select_row.h"
#include "core_widgets/fields/widgets/select_row.h"
#include "core_widgets/fields/widgets/text_input_row.h"
#include "core_widgets/fields/widgets/time_tracking_row.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include <algorithm>
#include <utility>

FieldFormView::FieldFormView(FieldViewServices services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_rows(new FieldRowsModel(this))
{
    // Set before the first row is built, as the rows are handed these services by reference. The
    // callback captures the view, so it must not be called once the view is gone.
    m_services.openSheet = [this](FieldSheet sheet, bool multi) { open(std::move(sheet), multi); };
}

FieldFormView::~FieldFormView()
{
    closeSheets();
}

QList<QObject *> FieldFormView::fields() const
{
    // Lists the rows built so far; while slices are still queued it is shorter than the full form.
    QList<QObject *> out;
    out.reserve(m_rows->rows().size());
    for (FieldRow *row : m_rows->rows())
        out << row;
    return out;
}

void FieldFormView::show(const FieldModels &models)
{
    // An open sheet was made for a field of the rows that are about to be replaced.
    closeSheets();
    // Raised before anything is queued, so a slice still waiting from the previous showing no
    // longer matches.
    ++m_showing;
    m_shown = models;
    m_next = 0;
    // The first slice is in place on return. With a slice size of 10, for example, 25 models give
    // 10 rows now, then 10 and 5 from the event loop.
    const QList<FieldRow *> old = m_rows->replace(nextRows());
    if (m_next < m_shown.size())
        QMetaObject::invokeMethod(this, [this, showing = m_showing] { appendSlice(showing); }, Qt::QueuedConnection);
    // The old rows live on until their release, so they are cut off here; a late report from one
    // of them must not reach the new form.
    for (FieldRow *row : old)
        disconnect(row, nullptr, this, nullptr);
    release(old);
}

void FieldFormView::release(QList<FieldRow *> rows)
{
    // The views of these rows are let go by now but go later; they read their rows until then.
    const qsizetype count = std::min<qsizetype>(rows.size(), kRowsPerSlice);
    for (qsizetype i = 0; i < count; ++i)
        rows[i]->deleteLater();
    // What is left goes into a new queued call, which takes a further slice off the list until it
    // is empty.
    rows.remove(0, count);
    if (!rows.isEmpty())
        QMetaObject::invokeMethod(this, [this, rest = std::move(rows)] { release(rest); }, Qt::QueuedConnection);
}

QList<FieldRow *> FieldFormView::nextRows()
{
    QList<FieldRow *> rows;
    // The position is a member, so each call goes on where the last one stopped. An empty model is
    // skipped without using up the slice, yet it still counts in the index: for A, null, B the
    // rows get the indexes 0 and 2.
    for (; m_next < m_shown.size() && rows.size() < kRowsPerSlice; ++m_next) {
        if (!m_shown[m_next])
            continue;
        FieldRow *row = rowFor(m_shown[m_next], int(m_next), m_services, this);
        connect(row, &FieldRow::reported, this, &FieldFormView::fieldReported);
        rows << row;
    }
    return rows;
}

void FieldFormView::appendSlice(quint64 showing)
{
    // The list and the position already belong to a newer showing, which queues its own slices;
    // going on here would take rows out of turn.
    if (showing != m_showing)
        return;
    m_rows->append(nextRows());
    // After the last slice the view lets go of the models; the rows were given their own shared
    // pointers to them.
    if (m_next < m_shown.size())
        QMetaObject::invokeMethod(this, [this, showing] { appendSlice(showing); }, Qt::QueuedConnection);
    else
        m_shown.clear();
}

void FieldFormView::commitEditors()
{
    for (FieldRow *row : m_rows->rows()) {
        if (auto *markdown = qobject_cast<MarkdownRow *>(row))
            markdown->commit();
    }
}

// The first cast that fits decides, so if one model class derives from another, the derived one
// has to be tested before its base.
FieldRow *FieldFormView::rowFor(const FieldModelPtr &model, int index, FieldViewServices &services, QObject *parent)
{
    if (auto select = std::dynamic_pointer_cast<SelectFieldModel>(model))
        return new SelectRow(std::move(select), index, services, parent);
    if (auto text = std::dynamic_pointer_cast<CreateTextFieldModel>(model))
        return new TextInputRow(std::move(text), index, services, parent);
    if (auto date = std::dynamic_pointer_cast<DateTimeFieldModel>(model))
        return new DateTimeRow(std::move(date), index, services, parent);
    if (auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model))
        return new MultiSelectRow(std::move(multi), index, services, parent);
    if (auto cascade = std::dynamic_pointer_cast<CascadeFieldModel>(model))
        return new GroupRow(std::move(cascade), index, services, parent);
    if (auto levels = std::dynamic_pointer_cast<MultiLevelCascadeFieldModel>(model))
        return new GroupRow(std::move(levels), index, services, parent);
    if (auto links = std::dynamic_pointer_cast<LinkedIssueFieldModel>(model))
        return new GroupRow(std::move(links), index, services, parent);
    if (auto columns = std::dynamic_pointer_cast<ElementConnectFieldModel>(model))
        return new GroupRow(std::move(columns), index, services, parent);
    if (auto readOnly = std::dynamic_pointer_cast<ElementConnectReadOnlyModel>(model))
        return new ElementConnectReadOnlyRow(std::move(readOnly), index, services, parent);
    if (auto markdown = std::dynamic_pointer_cast<MarkdownFieldModel>(model))
        return new MarkdownRow(std::move(markdown), index, services, services.projectTypeKey, std::nullopt, parent);
    if (auto files = std::dynamic_pointer_cast<AttachmentFieldModel>(model))
        return new AttachmentRow(std::move(files), index, services, parent);
    if (auto time = std::dynamic_pointer_cast<TimeTrackingModel>(model))
        return new TimeTrackingRow(std::move(time), index, services, parent);
    // A model of none of these kinds still gets a plain row, so it keeps its place in the form.
    return new FieldRow(model, index, services, parent);
}

void FieldFormView::fieldReported()
{
    // Each read-only row compares its parents' values itself, so there is no need to know here
    // which field has changed.
    for (FieldRow *row : m_rows->rows()) {
        if (auto *readOnly = qobject_cast<ElementConnectReadOnlyRow *>(row))
            readOnly->parentsMayHaveChanged();
        // A rich-text field's page may have added files to the attachment field.
        else if (auto *files = qobject_cast<AttachmentRow *>(row))
            files->refresh();
    }
}

void FieldFormView::open(FieldSheet sheet, bool multi)
{
    closeSheets();
    // The callbacks below keep a reference to the session and are stored in the sheet's options,
    // so the session must live at least as long as the sheet.
    const FieldSession &session = m_services.fields.session;
    const auto translate = [&session](const QString &key, const QString &fallback) {
        return session.translate(key).value_or(fallback);
    };
    const auto baseUrl = [&session] { return session.baseUrl(); };
    if (multi) {
        MultiBoxSearchBottomSheet::Options options;
        options.translate = translate;
        options.baseUrl = baseUrl;
        options.field = std::move(sheet.field);
        m_multiSheet = new MultiBoxSearchBottomSheet(std::move(sheet.params), m_services.clock,
                                                     m_services.searchCalls, std::move(options), this);
        // Both kinds of sheet end in the same handler, so one that closes by itself also clears
        // the view's pointer to it.
        connect(m_multiSheet, &MultiBoxSearchBottomSheet::closed, this, &FieldFormView::closeSheets);
    } else {
        BaseSearchBottomSheet::Options options;
        options.isCloud = [&session] { return session.isCloud(); };
        options.translate = translate;
        options.baseUrl = baseUrl;
        options.field = std::move(sheet.field);
        m_sheet = new BaseSearchBottomSheet(std::move(sheet.params), m_services.clock, m_services.searchCalls,
                                            std::move(options), this);
        connect(m_sheet, &BaseSearchBottomSheet::closed, this, &FieldFormView::closeSheets);
    }
    // When one sheet replaces another, listeners hear two signals: the first with no sheet set,
    // this one with the new sheet.
    Q_EMIT sheetChanged();
}

void FieldFormView::closeSheets()
{
    // Showing, opening and destruction call this without checking, so with no sheet open it
    // returns without a signal.
    if (!m_sheet && !m_multiSheet)
        return;
    // A sheet closes from inside its own call: it goes once that call is done.
    if (m_sheet)
        m_sheet->deleteLater();
    if (m_multiSheet)
        m_multiSheet->deleteLater();
    // The pointers are cleared before the signal, so a listener finds no sheet, and a repeated
    // close stops at the check above.
    m_sheet = nullptr;
    m_multiSheet = nullptr;
    Q_EMIT sheetChanged();
}

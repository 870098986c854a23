/*
 * Turns one or two picker steps into a single stored moment. A tap opens the day picker; a valid
 * day either completes a date-only field or opens the time picker, and the final choice writes
 * display text, server value and updated flag together before it is reported. Picking a day or a
 * time, and cancelling the time, work only while that picker is open, so a late or repeated call
 * changes nothing.
 */
#include "core_widgets/fields/widgets/date_time_row.h"

#include "core/clock/clock.h"
#include "core_widgets/fields/configs/date_field_state.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/widgets/field_view_services.h"

DateTimeRow::DateTimeRow(std::shared_ptr<DateTimeFieldModel> model, int index, FieldViewServices &services,
                         QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_date(std::move(model))
{
    const FieldDates &dates = m_services.fields.dates;
    // Kept to tell whether the default was really applied: if the server value stays the same, no
    // day is marked as chosen and the picker starts from today.
    const ServerValue before = m_date->getServerValue();
    DateFieldState::applyDefault(*m_date, dates);
    if (m_date->defaultValue && m_date->getServerValue() != before)
        m_chosen = DateFieldState::readDate(*m_date->defaultValue, dates.timeZone());
    refresh();
}

bool DateTimeRow::clearShown() const
{
    return !MainFieldsInterface::isEmptyValue(m_date->getServerValue());
}

QDate DateTimeRow::initialDate() const
{
    const QTimeZone zone = m_services.fields.dates.timeZone();
    // The zone decides the day: 23:00 UTC on 1 May is already 2 May at UTC+2.
    if (m_chosen)
        return m_chosen->toTimeZone(zone).date();
    return QDateTime::fromMSecsSinceEpoch(m_services.fields.clock.nowMs(), zone).date();
}

void DateTimeRow::tap()
{
    m_datePickerOpen = true;
    Q_EMIT changed();
}

void DateTimeRow::pickDate(QDate day)
{
    if (!m_datePickerOpen || !day.isValid())
        return;
    m_datePickerOpen = false;
    if (!m_date->isDateAndTime) {
        choose(day, QTime(0, 0));
        return;
    }
    // Held until the time picker ends, since nothing is stored in the model before then.
    m_pickedDay = day;
    m_timePickerOpen = true;
    Q_EMIT changed();
}

void DateTimeRow::cancelDatePicker()
{
    // The next opening starts from today.
    m_datePickerOpen = false;
    m_chosen.reset();
    Q_EMIT changed();
}

void DateTimeRow::pickTime(int hour, int minute)
{
    if (!m_timePickerOpen)
        return;
    m_timePickerOpen = false;
    // Remembered as the time picker's next starting point; cancelling that picker or clearing the
    // field leaves it alone.
    m_lastTime = QTime(hour, minute);
    choose(m_pickedDay, m_lastTime);
}

void DateTimeRow::cancelTimePicker()
{
    if (!m_timePickerOpen)
        return;
    m_timePickerOpen = false;
    choose(m_pickedDay, QTime(0, 0));
}

void DateTimeRow::choose(const QDate &day, QTime time)
{
    const FieldDates &dates = m_services.fields.dates;
    const QTimeZone zone = dates.timeZone();
    // The wall-clock choice in the user's zone, sent with that zone's real offset.
    const QDateTime moment(day, time, zone);
    m_chosen = moment;
    // The text carries the offset: 14:30 at UTC+2 is passed on as 14:30 with +02:00.
    m_date->selectFieldParam.value = dates.formatCommonDate(moment.toString(Qt::ISODateWithMs), m_date->isDateAndTime);
    m_date->setServerValue(
        boost::json::value(DateFieldState::serverText(moment, m_date->isDateAndTime, zone).toStdString()));
    m_date->isUpdated = true;
    report();
    refresh();
}

void DateTimeRow::clear()
{
    m_date->clearValue();
    m_chosen.reset();
    report();
    refresh();
}

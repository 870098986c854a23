/*
 * Holds a picked day and an open flag for a QML date chooser, with one changed() signal refreshing
 * its properties. tap() opens the picker, and pick() or cancel() closes it. The clock is needed
 * only when no valid day is selected and the picker must start on today.
 */
#include "core_widgets/fields/widgets/simple_date_picker.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/fields/widgets/field_row.h"

#include <QLocale>
#include <QQmlEngine>

SimpleDatePicker::SimpleDatePicker(QObject *parent) : QObject(parent) {}

SimpleDatePicker::SimpleDatePicker(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) {}

Clock &SimpleDatePicker::clock()
{
    // qmlEngine(this) finds an engine only once QML has created the object, so the lookup waits
    // for first use instead of running in the constructor.
    if (!m_clock)
        m_clock = &scopeOf(qmlEngine(this)).get<CoreWidgetServices>()->clock();
    return *m_clock;
}

void SimpleDatePicker::setInitialDate(QDate day)
{
    // Compared with the last initial day, not the selection: setting the same initial day again
    // keeps what the user picked since.
    if (day == m_initial)
        return;
    m_initial = day;
    m_selected = day;
    Q_EMIT changed();
}

void SimpleDatePicker::setDateFormat(const QString &format)
{
    if (format == m_format)
        return;
    m_format = format;
    Q_EMIT changed();
}

QString SimpleDatePicker::selectedText() const
{
    return m_selected.isValid() ? QLocale().toString(m_selected, m_format) : QString();
}

QDate SimpleDatePicker::pickerStartDate()
{
    if (m_selected.isValid())
        return m_selected;
    return QDateTime::fromMSecsSinceEpoch(clock().nowMs()).date();
}

QDateTime SimpleDatePicker::pickerStartDay()
{
    return FieldRow::dayForQml(pickerStartDate());
}

QDateTime SimpleDatePicker::firstDay() const
{
    return FieldRow::dayForQml(firstPickable());
}

QDateTime SimpleDatePicker::lastDay() const
{
    return FieldRow::dayForQml(lastPickable());
}

void SimpleDatePicker::tap()
{
    m_open = true;
    Q_EMIT changed();
}

void SimpleDatePicker::pick(QDate day)
{
    // Both bounds are inclusive: 1 January 2030 is taken, 2 January 2030 is ignored and the picker
    // stays open.
    if (!m_open || !day.isValid() || day < firstPickable() || day > lastPickable())
        return;
    m_open = false;
    // The caller stores the day before the view redraws with it.
    Q_EMIT datePicked(QDateTime(day, QTime(0, 0)));
    m_selected = day;
    Q_EMIT changed();
}

void SimpleDatePicker::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT changed();
}

/*
 * Holds the state of picking one date range by day, month or quarter, and saves it through the
 * component. Setting the context places the calendar and the picker on today. Picking a day or a
 * cell writes the same list of dates, so the range survives a change of mode and ok() need not
 * know how it was picked. While a save is under way the busy flag holds off picking, year steps,
 * mode changes and a second save.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_dialog.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_field.h"

#include "core/clock/clock.h"

#include <QDateTime>

using namespace jpd_interval;

JpdIntervalDialog::JpdIntervalDialog(QObject *parent)
    : QObject(parent)
{
}

void JpdIntervalDialog::setContext(JpdFieldContext *context)
{
    // The context must be stored before today() is called, since today() reads the component's
    // clock through it.
    m_context = context;
    m_selectedDay = m_focusedDay = today();
    m_pickerYear = today().year();
    Q_EMIT changed();
}

QDate JpdIntervalDialog::today() const
{
    const JiraProductDiscoveryBloc *bloc = m_context ? m_context->bloc() : nullptr;
    // The system date stands in only while there is no component. The clock's milliseconds are
    // turned into a date in local time.
    const QDate now = bloc ? QDateTime::fromMSecsSinceEpoch(bloc->clock().nowMs()).date() : QDate::currentDate();
    return clampToCalendar(now);
}

void JpdIntervalDialog::setMode(int mode)
{
    if (m_busy)
        return;
    m_mode = mode;
    // Each picker starts afresh whenever its mode is entered.
    m_pickerYear = today().year();
    // Only the highlighted cell is forgotten; the picked range stays. Until a cell is picked
    // again, stepping the year leaves that range alone.
    m_pickerIndex = -1;
    Q_EMIT changed();
}

QStringList JpdIntervalDialog::headings() const
{
    const auto translate = [this](const QString &key, const QString &fallback) {
        return m_context ? m_context->translate(key, fallback) : fallback;
    };
    return {getHeadingTextFromIndex(0, translate), getHeadingTextFromIndex(1, translate),
            getHeadingTextFromIndex(2, translate)};
}

QString JpdIntervalDialog::pageTitle() const
{
    return calendarTitle(m_focusedDay.year(), m_focusedDay.month());
}

bool JpdIntervalDialog::canPageBack() const
{
    // The whole page is compared by its first day, so the day in focus within the month does not
    // matter; canPageOn() does the same with the month's last day.
    return QDate(m_focusedDay.year(), m_focusedDay.month(), 1) > firstDay;
}

bool JpdIntervalDialog::canPageOn() const
{
    return QDate(m_focusedDay.year(), m_focusedDay.month(), m_focusedDay.daysInMonth()) < lastDay;
}

QVariantList JpdIntervalDialog::days() const
{
    QVariantList cells;
    QDate day = firstShownDay(m_focusedDay.year(), m_focusedDay.month());
    // Six weeks of seven days fit any month: at most 6 days lead in and 31 follow, which makes 37.
    // For March 2024, whose 1st is a Friday, the cells run from 25 February to 6 April.
    for (int i = 0; i < 42; ++i, day = day.addDays(1))
        cells.append(QVariantMap{{QStringLiteral("day"), day.day()},
                                 {QStringLiteral("date"), day.toString(Qt::ISODate)},
                                 {QStringLiteral("inMonth"), day.month() == m_focusedDay.month()},
                                 {QStringLiteral("enabled"), day >= firstDay && day <= lastDay},
                                 {QStringLiteral("selected"), day == m_selectedDay}});
    return cells;
}

QVariantList JpdIntervalDialog::cells() const
{
    QVariantList cells;
    // The day mode has no picker cells, so the list is empty there.
    const int count = m_mode == 1 ? 12 : m_mode == 2 ? 4 : 0;
    for (int i = 0; i < count; ++i)
        cells.append(QVariantMap{{QStringLiteral("text"), m_mode == 1 ? getMonth(i, m_pickerYear) : quarterText(i)},
                                 {QStringLiteral("selected"), i == m_pickerIndex}});
    return cells;
}

QStringList JpdIntervalDialog::selectedDates() const
{
    QStringList texts;
    for (const QDate &day : m_selected)
        texts << day.toString(Qt::ISODate);
    return texts;
}

void JpdIntervalDialog::pageBack()
{
    if (!canPageBack())
        return;
    // addMonths() shortens the day where it must: from 31 March 2024 the focus goes to 29
    // February. The selected day does not move with the page.
    m_focusedDay = m_focusedDay.addMonths(-1);
    Q_EMIT changed();
}

void JpdIntervalDialog::pageOn()
{
    if (!canPageOn())
        return;
    m_focusedDay = m_focusedDay.addMonths(1);
    Q_EMIT changed();
}

void JpdIntervalDialog::selectDay(const QString &date)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    // The limits are the same as those behind "enabled" in days(), so a tap on a greyed cell
    // changes nothing.
    if (m_busy || !day.isValid() || day < firstDay || day > lastDay)
        return;
    m_selectedDay = m_focusedDay = day;
    // One day is stored as a range that starts and ends on it, which lets ok() take the front and
    // back in every mode.
    m_selected = {day, day};
    Q_EMIT changed();
}

QList<QDate> JpdIntervalDialog::cellRange(int index, int year) const
{
    // The empty list for the day mode is what makes pickCell() refuse a cell there.
    return m_mode == 1 ? getMonthRange(year, index) : m_mode == 2 ? getQuarterOfYear(index, year) : QList<QDate>();
}

void JpdIntervalDialog::moveYear(int step)
{
    if (m_busy || (m_mode != 1 && m_mode != 2))
        return;
    m_pickerYear += step;
    // The cell keeps its index while the year changes: with cell 2 picked in 2024, nextYear()
    // makes the range that of cell 2 in 2025.
    if (m_pickerIndex >= 0)
        m_selected = cellRange(m_pickerIndex, m_pickerYear);
    Q_EMIT changed();
}

void JpdIntervalDialog::pickCell(int index)
{
    const QList<QDate> range = cellRange(index, m_pickerYear);
    if (m_busy || range.isEmpty())
        return;
    m_pickerIndex = index;
    m_selected = range;
    Q_EMIT changed();
}

void JpdIntervalDialog::ok()
{
    JiraProductDiscoveryBloc *bloc = m_context ? m_context->bloc() : nullptr;
    if (m_busy || m_selected.isEmpty() || !bloc)
        return;
    // Raised before the save starts, so the flag is already set if the answer comes back at once.
    m_busy = true;
    Q_EMIT changed();
    // The dialog may be destroyed before the site answers; the callback holds this guarded pointer
    // instead of the bare one and then does nothing.
    const QPointer<JpdIntervalDialog> self(this);
    bloc->saveInterval(m_ideaKey, m_field.field, intervalValue({m_selected.front(), m_selected.back()}), [self](bool taken) {
        if (!self)
            return;
        // Cleared for either answer, so after a refusal the range is still picked and can be
        // changed or sent again.
        self->m_busy = false;
        Q_EMIT self->changed();
        if (taken)
            Q_EMIT self->closed(true);
    });
}

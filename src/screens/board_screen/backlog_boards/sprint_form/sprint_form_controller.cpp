/*
 * Keeps the sprint form's entries and walks its pickers through their steps. start() must come
 * first, as it stores the services that the dates, the alerts and the navigation use. A pick goes
 * from a day step to the matching time step, and pickTime() then joins both into a stored text.
 * When a week duration is chosen, a new start also moves the end. Each change is announced by the
 * one signal changed(), and save() hands over to the derived form's send().
 */
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_controller.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"

#include <QQmlEngine>

#include <stdexcept>

namespace {

const QString kStartDay = QStringLiteral("startDay");
const QString kStartTime = QStringLiteral("startTime");
const QString kEndDay = QStringLiteral("endDay");
const QString kEndTime = QStringLiteral("endTime");

} // namespace

SprintFormController::SprintFormController(QObject *parent)
    : QObject(parent)
{
}

void SprintFormController::componentComplete()
{
    // Without a QML engine nothing starts here, and the owner has to call start() itself.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<BacklogScreenServices>());
}

void SprintFormController::start(BacklogScreenServices &services)
{
    // Set before fill(), because an override may convert dates, which needs the services.
    m_services = &services;
    fill();
    Q_EMIT changed();
}

QString SprintFormController::translate(const QString &key, const QString &fallback) const
{
    // Texts can be asked for before start(), and the fallback serves until then.
    return m_services ? m_services->translate(key, fallback) : fallback;
}

EnvironmentType SprintFormController::environment() const
{
    return m_services->api.currentEnvironment();
}

SprintDateFormat SprintFormController::dates() const
{
    return SprintDateFormat(m_services->zone());
}

QDateTime SprintFormController::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), m_services->zone());
}

QStringList SprintFormController::durationItems() const
{
    return sprint_form::durationItems([this](const QString &key, const QString &fallback) { return translate(key, fallback); });
}

void SprintFormController::setName(const QString &name)
{
    m_name = name;
    Q_EMIT changed();
}

void SprintFormController::setGoal(const QString &goal)
{
    m_goal = goal;
    Q_EMIT changed();
}

void SprintFormController::chooseDuration(int index)
{
    const QStringList items = durationItems();
    if (index < 0 || index >= items.size())
        return;
    m_duration = items.at(index);
    // Set before followStart(), which reads it: with no weeks it returns at once and the end stays
    // as it was.
    m_weeks = index == kCustomDuration ? std::nullopt : sprint_form::weeksOf(m_duration);
    // The custom item keeps the end as it is; a week item locks it to follow the start.
    followStart();
    Q_EMIT changed();
}

void SprintFormController::followStart()
{
    if (!m_weeks)
        return;
    // When no end can be worked out from the start, the previous end stays.
    if (const auto end = sprint_form::lockedEnd(m_startDate, *m_weeks, dates(), environment()))
        m_endDate = *end;
}

void SprintFormController::openStartPicker()
{
    m_pickerStep = kStartDay;
    m_pickerFirst = QDate(2000, 1, 1);
    m_pickerInitial = now().date();
    m_pickerTime = QTime(0, 0);
    Q_EMIT changed();
}

void SprintFormController::openEndPicker()
{
    if (endLocked())
        return;
    std::optional<QDateTime> start;
    try {
        // A start that is missing or cannot be parsed leaves the optional empty, and the picker
        // then opens on today with days from 2000 on.
        if (!SprintDateFormat::isNoDate(m_startDate))
            start = dates().parseDateTime(m_startDate, environment());
    } catch (const std::invalid_argument &) {
    }
    const QDateTime current = now();
    m_pickerStep = kEndDay;
    m_pickerFirst = start ? start->date() : QDate(2000, 1, 1);
    // One second after the start is nearly always the same day: 14:00:00 gives 14:00:01. Only a
    // start at 23:59:59 opens the picker on the next day.
    m_pickerInitial = start ? start->addSecs(1).date() : current.date();
    m_pickerTime = QTime(current.time().hour(), current.time().minute());
    Q_EMIT changed();
}

void SprintFormController::pickDay(const QDateTime &day)
{
    if (m_pickerStep != kStartDay && m_pickerStep != kEndDay)
        return;
    // QML hands over local midnight, which may be another day in UTC: 5 May 00:00 at UTC+2 is 4
    // May 22:00 UTC. Hence the local date is taken.
    m_pickedDay = day.toLocalTime().date();
    m_pickerStep = m_pickerStep == kStartDay ? kStartTime : kEndTime;
    Q_EMIT changed();
}

void SprintFormController::pickTime(int hour, int minute)
{
    // The day and time are read in the zone of the services, which may differ from the device's
    // local zone.
    const QDateTime picked(m_pickedDay, QTime(hour, minute), m_services->zone());
    if (m_pickerStep == kStartTime)
        setStart(picked);
    else if (m_pickerStep == kEndTime)
        m_endDate = dates().dateToString(picked, environment());
    // Reached from a day step too: the picker then closes and no date is stored.
    m_pickerStep.clear();
    Q_EMIT changed();
}

void SprintFormController::cancelPicker()
{
    // A dismissed time picker keeps the picked day at midnight.
    if (m_pickerStep == kStartTime || m_pickerStep == kEndTime) {
        // Going through pickTime() keeps the rest in step: a start stored this way also moves a
        // locked end.
        pickTime(0, 0);
        return;
    }
    m_pickerStep.clear();
    Q_EMIT changed();
}

void SprintFormController::setStart(const QDateTime &start)
{
    m_startDate = dates().dateToString(start, environment());
    followStart();
}

void SprintFormController::save()
{
    // One save at a time: a second tap would create the sprint twice.
    if (m_saving || !m_services)
        return;
    send();
}

void SprintFormController::back()
{
    if (m_services)
        m_services->navigator.pop();
}

void SprintFormController::alert(const QString &message)
{
    auto shown = m_services->dialogs.alertDialog(translate(QStringLiteral("alert"), QStringLiteral("Alert")), message,
                                                  DialogButtons{QString(), QStringLiteral("ok")});
    // The answer is ignored, as the alert only informs; m_tasks holds the task while the dialog is
    // open.
    m_tasks.run(std::move(shown), [](Dialogs::Answer) {});
}

void SprintFormController::finishSaving()
{
    // Cleared on success and on failure alike, or save() would return early from then on.
    m_saving = false;
    Q_EMIT changed();
}

/*
 * Drives the week list: it loads a Tempo week, keeps its days, and feeds the chosen day's cards to
 * the model. Loading, swiping and picking go through load(), whose callback replaces the week
 * state and calls show(), which rebuilds the cards and emits the one signal behind the changing
 * properties. Deletions and edits address a card by its row, counted over worklogs first and plans
 * after them. Services must be set before start() runs, either by the constructor or from the QML
 * engine's scope.
 */
#include "screens/tempo_time_sheets_screen/list_view/tempo_timesheets_list_controller.h"

#include "app_util/time_spent_text.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_delete.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QLocale>
#include <QQmlEngine>

namespace {

using Loaded = std::optional<TempoWeekLoad::Loaded>;

} // namespace

// Leaves the services null until componentComplete() takes them from the engine.
TempoTimesheetsListController::TempoTimesheetsListController(QObject *parent)
    : QObject(parent)
    , m_cards(new TempoCardModel(this))
{
}

TempoTimesheetsListController::TempoTimesheetsListController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_cards(new TempoCardModel(this))
{
}

TempoTimesheetsListController::~TempoTimesheetsListController() = default;

// Without an engine the services given to the constructor stay in place. start() dereferences
// them, so one of the two sources must have supplied them.
void TempoTimesheetsListController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void TempoTimesheetsListController::start()
{
    m_services->logEvent(AnalyticsEventKey::tempoListMode);
    // The day and week are set before the first load, so the strip and title have dates to show
    // while it runs.
    m_selected = today();
    m_week = TempoWeek::weekOf(m_selected, 1);
    m_tasks.run(m_services->preferences.getShowTempoListViewOnboardingTips(), [this](bool show) {
        m_hint = show;
        Q_EMIT changed();
    });
    load(std::nullopt, false);
}

QString TempoTimesheetsListController::status() const
{
    return TempoWeekLoad::statusText(m_status);
}

void TempoTimesheetsListController::load(std::optional<QDate> day, bool selectToday)
{
    // Each load takes the next number and its callback compares it. If load 4 is pending when a
    // swipe starts load 5, the answer to 4 finds 5 here and returns, leaving the flags for load 5
    // to clear.
    const int generation = ++m_generation;
    // A later load clears the error and shows the week with placeholders.
    if (m_status == Status::Error)
        m_status = Status::Loaded;
    // False during the first load, whose status is still Loading. A retry after an error was just
    // set to Loaded, so it counts as a reload.
    m_reloading = m_status == Status::Loaded;
    Q_EMIT changed();
    m_tasks.run(TempoWeekLoad::tryLoad(*m_services, {m_configuration, day, true}), [this, generation, selectToday](Loaded loaded) {
        if (generation != m_generation)
            return;
        m_jumping = false;
        m_reloading = false;
        // A failure drops the days, and show() then empties the cards. The week stays, so
        // refresh() can ask for it again.
        if (!loaded) {
            m_status = Status::Error;
            m_days.clear();
            show();
            return;
        }
        m_configuration = loaded->configuration;
        m_week = loaded->week;
        m_days = std::move(loaded->days);
        m_language = loaded->language;
        m_status = Status::Loaded;
        // Today is read again because the date may have turned while the load ran.
        if (selectToday)
            m_selected = today();
        // A chosen day outside the loaded week gives way to the week's first day.
        if (m_selected < m_week.start || m_selected > m_week.end)
            m_selected = m_week.start;
        show();
    });
}

// Has to follow a change of the chosen day or the stored days, because the card model holds what
// was last set and does not read m_days itself.
void TempoTimesheetsListController::show()
{
    const TempoTimesheetData &day = dayOf(m_selected);
    m_cards->setCards(tempo_cards::cardsOf(day.issues, day.plans, m_language, cloud()));
    Q_EMIT changed();
}

// The reference points into m_days or at a shared empty day. It is good until m_days is replaced
// or changed, so it must not be kept across an asynchronous step.
const TempoTimesheetData &TempoTimesheetsListController::dayOf(QDate date) const
{
    static const TempoTimesheetData none;
    for (const TempoTimesheetData &day : m_days)
        if (day.calendarDate == date)
            return day;
    return none;
}

// "otherMonth" is measured against the chosen day, not today. In the week from 26 February to 3
// March 2024, choosing the 28th marks 1 to 3 March, while choosing 2 March marks 26 to 29
// February.
QVariantList TempoTimesheetsListController::strip() const
{
    const QLocale locale(m_language);
    const QDate now = today();
    QVariantList cells;
    for (int offset = 0; offset < 7; ++offset) {
        const QDate date = m_week.start.addDays(offset);
        cells.append(QVariantMap{{QStringLiteral("name"), locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)},
                                 {QStringLiteral("number"), date.day()},
                                 {QStringLiteral("selected"), date == m_selected},
                                 {QStringLiteral("today"), date == now},
                                 {QStringLiteral("otherMonth"), date.month() != m_selected.month()}});
    }
    return cells;
}

QString TempoTimesheetsListController::title() const
{
    const QLocale locale(m_language);
    return locale.monthName(m_selected.month(), QLocale::LongFormat).left(3) + QLatin1Char(' ')
        + QString::number(m_selected.year());
}

double TempoTimesheetsListController::progress() const
{
    return TempoWeek::progress(dayOf(m_selected));
}

QString TempoTimesheetsListController::loggedText() const
{
    return TimeSpentText::calculateTimeSpent(dayOf(m_selected).timeSpent, m_language);
}

QString TempoTimesheetsListController::requiredText() const
{
    return QStringLiteral("/ ") + TimeSpentText::calculateTimeSpent(dayOf(m_selected).requiredSeconds, m_language);
}

bool TempoTimesheetsListController::emptyDay() const
{
    const TempoTimesheetData &day = dayOf(m_selected);
    // Needs the Loaded status, since the first load and an error also leave the day without items.
    return m_status == Status::Loaded && day.issues.isEmpty() && day.plans.isEmpty();
}

void TempoTimesheetsListController::selectDay(int index)
{
    const QDate day = m_week.start.addDays(index);
    // The whole week is already in m_days, so a new day needs no load. A place outside 0 to 6, or
    // the day already chosen, changes nothing.
    if (index < 0 || index > 6 || day == m_selected)
        return;
    m_selected = day;
    show();
}

void TempoTimesheetsListController::swipeWeek(int weeks)
{
    // A jump to today or to a picked day is on its way: its week wins.
    if (m_jumping || weeks == 0)
        return;
    const TempoWeek::Week stepped = TempoWeek::stepped(m_week, weeks);
    // The strip's calendar spans these days: no swipe leads wholly past them.
    if (stepped.end < QDate(2010, 10, 16) || stepped.start > QDate(2030, 3, 14))
        return;
    // The week moves before its data arrives, so quick swipes add up from the stepped week. The
    // weekday is kept: one step back from Wednesday 13 March 2024 chooses Wednesday the 6th.
    m_week = stepped;
    m_selected = m_selected.addDays(7 * weeks);
    load(m_week.start, false);
}

void TempoTimesheetsListController::showToday()
{
    // Blocks swipes until the newest load answers. m_week still holds the old week until then, so
    // a swipe would step from the wrong place.
    m_jumping = true;
    m_selected = today();
    load(std::nullopt, true);
}

void TempoTimesheetsListController::pickDay(const QDate &day)
{
    // An invalid date is dropped before any state changes.
    if (!day.isValid())
        return;
    m_jumping = true;
    m_selected = day;
    load(day, false);
}

void TempoTimesheetsListController::refresh()
{
    load(m_week.start, false);
}

void TempoTimesheetsListController::installTempo()
{
    // The page's result is ignored: the week loads again once it closes, whether or not Tempo was
    // installed.
    m_tasks.run(m_services->navigator.pushForResult(
                    QStringLiteral("webView"),
                    tempo_item_forms::installPageArguments(m_services->currentUser(), m_services->translate)),
                [this](const QVariant &) { refresh(); });
}

void TempoTimesheetsListController::hintPlayed()
{
    // A repeated call stops here, so the preference is not written again.
    if (!m_hint)
        return;
    m_hint = false;
    m_tasks.run(m_services->preferences.setShowTempoListViewOnboardingTips(), [] {});
    Q_EMIT changed();
}

void TempoTimesheetsListController::openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter)
{
    m_tasks.run(m_services->navigator.pushForResult(name, arguments), [this, reloadAfter](const QVariant &) {
        if (reloadAfter)
            refresh();
    });
}

// With 3 worklogs and 2 plans, rows 0 to 2 are worklogs, row 3 is plans.at(0), row 4 is
// plans.at(1), and row 5 is refused.
void TempoTimesheetsListController::swipeToDelete(int row)
{
    const TempoTimesheetData &day = dayOf(m_selected);
    if (row < 0 || row >= day.issues.size() + day.plans.size())
        return;
    const bool plan = row >= day.issues.size();
    const qint64 id = plan ? day.plans.at(row - day.issues.size()).allocationId.value_or(0)
                           : day.issues.at(row).tempoWorklogId.value_or(0);
    const auto kind = plan ? tempo_item_delete::Kind::Plan : tempo_item_delete::Kind::Worklog;
    // Captures the id and kind rather than the day's reference, which a load finishing behind the
    // dialog would leave dangling.
    m_tasks.run(tempo_item_delete::confirmAndDelete(*m_services, kind, id), [this, plan, id](bool deleted) {
        // Found by its id now: a load meanwhile may have changed the places.
        if (deleted && TempoWeekLoad::removeItem(m_days, plan, id))
            show();
    });
}

// Uses the same row order as swipeToDelete(). A negative row fails both tests and opens nothing.
void TempoTimesheetsListController::swipeToEdit(int row)
{
    const TempoTimesheetData &day = dayOf(m_selected);
    if (row >= 0 && row < day.issues.size())
        openForm(tempo_screens::logTime, tempo_item_forms::editWorklogArguments(day.issues.at(row)), true);
    else if (row >= day.issues.size() && row < day.issues.size() + day.plans.size())
        openForm(tempo_screens::planTime, tempo_item_forms::editPlanArguments(day.plans.at(row - day.issues.size())), true);
}

void TempoTimesheetsListController::tapCard(int row)
{
    const TempoTimesheetData &day = dayOf(m_selected);
    // Negative for a worklog's card, which is how a tap on one is ignored: with 3 worklogs, row 1
    // gives -2 and row 3 gives plan 0.
    const qsizetype planRow = row - day.issues.size();
    if (planRow >= 0 && planRow < day.plans.size())
        openForm(tempo_screens::logTime, tempo_item_forms::logPlanArguments(day.plans.at(planRow)), false);
}

void TempoTimesheetsListController::logTime()
{
    // Empty arguments open a blank form, and the week is not loaded again after it closes.
    openForm(tempo_screens::logTime, {}, false);
}

void TempoTimesheetsListController::planTime()
{
    openForm(tempo_screens::planTime, {}, false);
}

/*
 * Loads one week of worklogs and plans, shows it as day columns of cards, and sends card moves and
 * deletions to the server. A load's answer lands in m_days, and showDays turns m_days into columns
 * and cards. An action on a card turns its column and row into an ItemRef, so the item can be
 * found again by kind and id once a request has answered. m_generation tells a late answer whether
 * the days it was asked for are still the ones held. m_services must be set before start runs;
 * componentComplete sees to this for a board made in QML.
 */
#include "screens/tempo_time_sheets_screen/board_view/tempo_timesheets_board_controller.h"

#include "app_util/time_spent_text.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/board_view/tempo_board_columns.h"
#include "screens/tempo_time_sheets_screen/board_view/tempo_board_moves.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_delete.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plan_data.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

Q_LOGGING_CATEGORY(board, "trelliq.tempo.board")

using Loaded = std::optional<TempoWeekLoad::Loaded>;

// The outcome of a request as a plain value. Both parts can be empty: a call may return without an
// answer and without throwing, and then there is no failure text either.
struct Sent
{
    TempoAnswer answer;
    /// The failure's own text when the request did not get through.
    QString failure;
};

// Turns an exception from the call into a Sent, so the callback in moveTo handles success and
// failure in one place. The callable is taken by value, which keeps its captures in the
// coroutine's frame while the request is awaited.
template<typename Call>
QCoro::Task<Sent> trySend(Call call)
{
    try {
        co_return Sent{co_await call(), {}};
    } catch (const std::exception &error) {
        co_return Sent{std::nullopt, QString::fromUtf8(error.what())};
    }
}

} // namespace

TempoTimesheetsBoardController::TempoTimesheetsBoardController(QObject *parent)
    : QObject(parent)
    , m_columns(new TempoBoardColumns(this))
{
}

TempoTimesheetsBoardController::TempoTimesheetsBoardController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_columns(new TempoBoardColumns(this))
{
}

TempoTimesheetsBoardController::~TempoTimesheetsBoardController() = default;

void TempoTimesheetsBoardController::componentComplete()
{
    // The services come from the engine's scope and are held as a plain pointer, so the scope must
    // outlive the board. Without an engine, the services given to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
    start();
}

void TempoTimesheetsBoardController::start()
{
    m_services->logEvent(AnalyticsEventKey::tempoBoardMode);
    load(std::nullopt);
}

QString TempoTimesheetsBoardController::status() const
{
    return TempoWeekLoad::statusText(m_status);
}

QString TempoTimesheetsBoardController::weekRange() const
{
    // Empty until a week is known. The first format ends in a space and another is added, which
    // gives the two spaces after the dash.
    if (!m_week)
        return {};
    const QLocale locale(m_language);
    return locale.toString(m_week->start, QStringLiteral("MMM d - ")) + QLatin1Char(' ')
        + locale.toString(m_week->end, QStringLiteral("MMM d, yyyy"));
}

QString TempoTimesheetsBoardController::totals() const
{
    // The logged part is text kept by showDays, while the required part is summed from m_days at
    // each read.
    return m_loggedText + QStringLiteral(" / ")
        + TimeSpentText::calculateTimeSpent(TempoWeek::requiredSeconds(m_days), m_language);
}

QString TempoTimesheetsBoardController::translate(const char *key, const char *english) const
{
    return m_services->translate(QString::fromLatin1(key), QString::fromUtf8(english));
}

// Empties the board at once and fills it when the answer comes. The drag and the sheet are dropped
// too, because their items belong to the days being cleared.
void TempoTimesheetsBoardController::load(std::optional<QDate> day)
{
    // With two quick week steps the loads may get generations 4 and 5; when the answer to 4
    // arrives, m_generation is 5 and the answer is ignored, whichever comes first.
    const int generation = ++m_generation;
    // With the first weekday known the header shows the asked week at once.
    if (m_configuration)
        m_week = TempoWeek::weekOf(day.value_or(today()), TempoWeek::weekStartOf(*m_configuration).value_or(1));
    m_days.clear();
    m_drag.reset();
    m_hovered = -1;
    m_sheet.reset();
    // After a failure the error status stays through the next attempt, until a load succeeds.
    if (m_status != Status::Error)
        m_status = Status::Loading;
    showDays();
    m_tasks.run(TempoWeekLoad::tryLoad(*m_services, {m_configuration, day}), [this, generation](Loaded loaded) {
        if (generation != m_generation)
            return;
        // The days were already cleared above, so a signal is enough here. m_week and
        // m_configuration keep their values, and the week steps go on from there.
        if (!loaded) {
            m_status = Status::Error;
            Q_EMIT changed();
            return;
        }
        m_configuration = loaded->configuration;
        m_week = loaded->week;
        m_days = std::move(loaded->days);
        m_language = loaded->language;
        m_status = Status::Loaded;
        showDays();
    });
}

void TempoTimesheetsBoardController::reloadShown()
{
    // Loads by the week's first day, so the same week comes back; with no week known yet, it asks
    // for no particular day.
    load(m_week ? std::optional<QDate>(m_week->start) : std::nullopt);
}

// Rebuilds the columns and cards from m_days. Whatever changes m_days, m_drag or m_hovered calls
// this afterwards, since the views see only what is set here.
void TempoTimesheetsBoardController::showDays()
{
    // While a load runs m_days is empty, so the logged text of the last loaded week is kept
    // instead of being counted from nothing.
    if (m_status == Status::Loaded)
        m_loggedText = TimeSpentText::calculateTimeSpent(TempoWeekLoad::loggedSeconds(m_days), m_language);
    QList<TempoBoardColumn> columns;
    for (qsizetype index = 0; index < m_days.size(); ++index) {
        const TempoTimesheetData &day = m_days.at(index);
        TempoBoardColumn column;
        column.day = day.day;
        column.date = day.date;
        column.totals = TimeSpentText::calculateTimeSpent(day.timeSpent, m_language) + QLatin1Char(' ')
            + translate("of", "of") + QLatin1Char(' ')
            + TimeSpentText::calculateTimeSpent(day.requiredSeconds, m_language);
        column.progress = TempoWeek::progress(day);
        column.holiday = day.isHoliday();
        // A holiday keeps its tint even during a drag. With column 2 hovered, that column is
        // "hovered" and the other working days are "other"; before the first hover m_hovered is -1
        // and no column matches.
        column.tint = column.holiday ? QStringLiteral("holiday")
            : !m_drag                ? QStringLiteral("normal")
            : m_hovered == index     ? QStringLiteral("hovered")
                                     : QStringLiteral("other");
        columns.append(column);
    }
    // The columns are set before the cards, because cardsAt below is asked by position among the
    // new columns.
    m_columns->setColumns(columns);
    const bool isCloud = cloud();
    for (qsizetype index = 0; index < m_days.size(); ++index)
        m_columns->cardsAt(int(index))->setCards(
            tempo_cards::cardsOf(m_days.at(index).issues, m_days.at(index).plans, m_language, isCloud));
    Q_EMIT changed();
}

void TempoTimesheetsBoardController::showToday()
{
    load(std::nullopt);
}

void TempoTimesheetsBoardController::previousWeek()
{
    // Once the configuration is known, load sets m_week before it returns, so two quick taps go
    // back two weeks even if no answer has arrived. Before the first successful load there is no
    // week to step from.
    if (m_week)
        load(TempoWeek::stepped(*m_week, -1).start);
}

void TempoTimesheetsBoardController::nextWeek()
{
    if (m_week)
        load(TempoWeek::stepped(*m_week, 1).start);
}

void TempoTimesheetsBoardController::pickDay(const QDate &day)
{
    if (day.isValid())
        load(day);
}

void TempoTimesheetsBoardController::installTempo()
{
    // The page's result is not read: the board loads again however the page was closed.
    m_tasks.run(m_services->navigator.pushForResult(
                    QStringLiteral("webView"),
                    tempo_item_forms::installPageArguments(m_services->currentUser(), m_services->translate)),
                [this](const QVariant &) { load(std::nullopt); });
}

// Maps a row on screen to an item, relying on the card order of worklogs first and plans after
// them. With 2 worklogs, row 1 is the second worklog and row 3 is the plan at index 1. A row past
// both lists gives nothing.
std::optional<TempoTimesheetsBoardController::ItemRef> TempoTimesheetsBoardController::refAt(int column, int row) const
{
    if (column < 0 || column >= m_days.size() || row < 0)
        return std::nullopt;
    const TempoTimesheetData &day = m_days.at(column);
    if (row < day.issues.size())
        return ItemRef{column, ItemKind::Worklog, day.issues.at(row).tempoWorklogId.value_or(0)};
    const qsizetype planRow = row - day.issues.size();
    if (planRow < day.plans.size())
        return ItemRef{column, ItemKind::Plan, day.plans.at(planRow).allocationId.value_or(0)};
    return std::nullopt;
}

// The pointer leads into m_days, so it must not be kept across anything that changes the days,
// such as a load or removeItem. A missing id counts as 0, just as in refAt.
const model::TempoWorkLog *TempoTimesheetsBoardController::worklogOf(const ItemRef &ref) const
{
    if (ref.kind != ItemKind::Worklog || ref.column < 0 || ref.column >= m_days.size())
        return nullptr;
    for (const model::TempoWorkLog &worklog : m_days.at(ref.column).issues)
        if (worklog.tempoWorklogId.value_or(0) == ref.id)
            return &worklog;
    return nullptr;
}

const model::TempoPlanAllocation *TempoTimesheetsBoardController::planOf(const ItemRef &ref) const
{
    if (ref.kind != ItemKind::Plan || ref.column < 0 || ref.column >= m_days.size())
        return nullptr;
    for (const model::TempoPlanAllocation &plan : m_days.at(ref.column).plans)
        if (plan.allocationId.value_or(0) == ref.id)
            return &plan;
    return nullptr;
}

void TempoTimesheetsBoardController::openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter)
{
    // The form's result is not read; with reloadAfter the shown week is loaded again even when the
    // form was left without saving.
    m_tasks.run(m_services->navigator.pushForResult(name, arguments), [this, reloadAfter](const QVariant &) {
        if (reloadAfter)
            reloadShown();
    });
}

void TempoTimesheetsBoardController::tapCard(int column, int row)
{
    const auto ref = refAt(column, row);
    if (!ref)
        return;
    if (const model::TempoWorkLog *worklog = worklogOf(*ref))
        openForm(tempo_screens::logTime, tempo_item_forms::editWorklogArguments(*worklog), true);
    else if (const model::TempoPlanAllocation *plan = planOf(*ref))
        openForm(tempo_screens::logTime, tempo_item_forms::logPlanArguments(*plan), false);
}

void TempoTimesheetsBoardController::openSheet(int column, int row)
{
    // A position without a card gives no ref, and the sheet stays closed.
    m_sheet = refAt(column, row);
    Q_EMIT changed();
}

void TempoTimesheetsBoardController::closeSheet()
{
    m_sheet.reset();
    Q_EMIT changed();
}

bool TempoTimesheetsBoardController::sheetCanMove() const
{
    return m_sheet && m_sheet->kind == ItemKind::Worklog && !cloud();
}

bool TempoTimesheetsBoardController::sheetCanEdit() const
{
    return m_sheet && m_sheet->kind == ItemKind::Plan && !cloud();
}

void TempoTimesheetsBoardController::sheetMove()
{
    // The condition behind the sheet's row is checked again, because QML can call this at any
    // time, also after a load has closed the sheet.
    const model::TempoWorkLog *worklog = sheetCanMove() ? worklogOf(*m_sheet) : nullptr;
    if (!worklog)
        return;
    // Built while the worklog pointer is still good; the form gets its own values and does not
    // depend on m_days later.
    const QVariantMap arguments = tempo_item_forms::moveWorklogArguments(*worklog, m_language);
    closeSheet();
    openForm(tempo_screens::moveWorklog, arguments, true);
}

void TempoTimesheetsBoardController::sheetEdit()
{
    const model::TempoPlanAllocation *plan = sheetCanEdit() ? planOf(*m_sheet) : nullptr;
    if (!plan)
        return;
    const QVariantMap arguments = tempo_item_forms::editPlanArguments(*plan);
    closeSheet();
    openForm(tempo_screens::planTime, arguments, true);
}

void TempoTimesheetsBoardController::sheetDelete()
{
    if (!m_sheet)
        return;
    // Copied first, because closeSheet empties m_sheet.
    const ItemRef ref = *m_sheet;
    closeSheet();
    confirmDelete(ref);
}

void TempoTimesheetsBoardController::confirmDelete(ItemRef ref)
{
    const auto kind = ref.kind == ItemKind::Plan ? tempo_item_delete::Kind::Plan : tempo_item_delete::Kind::Worklog;
    m_tasks.run(tempo_item_delete::confirmAndDelete(*m_services, kind, ref.id), [this, ref](bool deleted) {
        // Found by its id now: a load meanwhile may have moved it, or taken it away.
        if (deleted && removeItem(ref))
            showDays();
    });
}

void TempoTimesheetsBoardController::pressCard(int column, int row)
{
    if (m_drag)
        return;
    // The position is turned into an item only when the 500 ms are over, so startDrag looks it up
    // in the days held at that moment.
    m_hold = m_services->clock.schedule(500, this, [this, column, row] { startDrag(column, row); });
}

void TempoTimesheetsBoardController::releasePress()
{
    m_hold.cancel();
}

void TempoTimesheetsBoardController::startDrag(int column, int row)
{
    // QML can also start a drag directly, and a hold still waiting would then start a second one.
    m_hold.cancel();
    // If there is no card at this position, m_drag stays empty and no drag begins; m_dragAt is
    // then not reported, as its getters check m_drag first.
    m_drag = refAt(column, row);
    m_dragAt = {column, row};
    m_hovered = -1;
    showDays();
}

void TempoTimesheetsBoardController::hover(int column)
{
    // Movement within one column changes nothing, which saves rebuilding the board for every
    // pointer event.
    if (!m_drag || column == m_hovered)
        return;
    m_hovered = column;
    showDays();
}

void TempoTimesheetsBoardController::cancelDrag()
{
    if (!m_drag)
        return;
    endDrag();
}

void TempoTimesheetsBoardController::endDrag()
{
    m_drag.reset();
    m_hovered = -1;
    showDays();
}

double TempoTimesheetsBoardController::edgeScroll(double x, double left, double width) const
{
    return m_drag ? tempo_moves::edgeScrollStep(x, left, width) : 0;
}

void TempoTimesheetsBoardController::drop(int column)
{
    // A drop outside the columns ends the drag without a request. For a valid drop the drag stays
    // on until the answer comes, and moveTo ends it.
    if (!m_drag || column < 0 || column >= m_days.size())
        return cancelDrag();
    moveTo(*m_drag, column);
}

// Sends the item with the target day's date and changes m_days only after the server has accepted
// it. The ref is taken by value, since a load during the request resets m_drag.
void TempoTimesheetsBoardController::moveTo(ItemRef ref, int target)
{
    const std::optional<User> user = m_services->currentUser();
    const bool isCloud = user && user->isCloud;
    const QString userKey = user ? user->key.value_or(QString()) : QString();
    // A plan's assignee is the account id on Cloud and the user key on Server; without a user both
    // are empty and the Server form is used.
    const QString assignee = isCloud ? (user ? user->accountId.value_or(QString()) : QString()) : userKey;
    const model::TempoWorkLog *worklog = worklogOf(ref);
    const model::TempoPlanAllocation *plan = planOf(ref);
    if (!worklog && !plan)
        return endDrag();
    const TempoTimesheetData &day = m_days.at(target);
    // The body is complete before the request starts, because the pointers into m_days may no
    // longer hold when the answer arrives.
    const boost::json::object body = worklog ? tempo_moves::worklogBody(*worklog, day, isCloud, userKey)
                                             : TempoPlanData::onDay(*plan, day.calendarDate, assignee).toJson(isCloud);
    const QString id = QString::number(ref.id);
    m_services->navigator.showTransparentLoadingIndicator();
    TempoServices &services = *m_services;
    const bool isPlan = plan != nullptr;
    // Captures copies of the body and id. A worklog's id is passed on both kinds of site, a plan's
    // only on Cloud.
    auto call = [&services, body, id, isPlan, isCloud]() {
        TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
        return isPlan ? tempo.editTempoPlan(boost::json::value(body), isCloud ? id : QString())
                      : tempo.editTempoLogTime(boost::json::value(body), id);
    };
    const int generation = m_generation;
    m_tasks.run(trySend(call), [this, ref, target, isPlan, generation](const Sent &sent) {
        // Takes away the loading indicator before an alert can open, as pop removes whatever is on
        // top.
        m_services->navigator.pop();
        const std::optional<int> status = sent.answer ? sent.answer->statusCode : std::nullopt;
        std::optional<QString> alert;
        const std::optional<User> user = m_services->currentUser();
        const model::TempoShape shape{user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
        const auto kind = isPlan ? tempo_moves::Kind::Plan : tempo_moves::Kind::Worklog;
        const auto translator = [this](const QString &key, const QString &english) {
            return m_services->translate(key, english);
        };
        // No status means no usable answer. A worklog's failure is shown, with a general text when
        // there is none of its own; a plan's is only logged.
        if (!status) {
            qCDebug(board) << "the move got no answer:" << sent.failure;
            if (!isPlan)
                alert = sent.failure.isEmpty() ? translate("somethingWentWrong", "Oops! Something went wrong.")
                                               : sent.failure;
        } else if (*status == 200 && generation == m_generation) {
            // The days are those the card was dragged from: a load meanwhile would have changed the generation.
            try {
                const boost::json::value answer = sent.answer->bodyValue();
                // Looked up again by id, because the item may have been deleted while the request
                // ran; then neither branch applies and the days stay as they are.
                if (const model::TempoPlanAllocation *before = planOf(ref)) {
                    // Read before removeItem for two reasons: before points into the list that
                    // removal changes, and an unreadable answer throws here while the card is
                    // still in its old day. The moved card goes to the end of the target day's
                    // plans, even when that is the day it came from.
                    const auto moved = tempo_moves::movedPlan(answer, *before, shape);
                    removeItem(ref);
                    m_days[target].plans.append(moved);
                } else if (const model::TempoWorkLog *worklog = worklogOf(ref)) {
                    const auto moved = tempo_moves::movedWorklog(answer, *worklog, shape);
                    removeItem(ref);
                    m_days[target].issues.append(moved);
                    // Runs after the worklog has left one day and joined the other, so the counts
                    // cover both changes.
                    TempoWeekLoad::recountDays(m_days);
                }
            } catch (const std::exception &error) {
                qCDebug(board) << "the move's answer did not read:" << error.what();
                if (!isPlan)
                    alert = QString::fromUtf8(error.what());
            }
        } else {
            alert = tempo_moves::refusalOf(kind, *status, sent.answer->bodyValue(), translator);
        }
        // Reached on every outcome. It also redraws the board, which is how the changes made to
        // m_days above become visible.
        endDrag();
        if (alert)
            m_tasks.run(m_services->dialogs.alertDialog(translate("error", "Error"), *alert,
                                                        DialogButtons{QString(), QStringLiteral("ok")}),
                        [](Dialogs::Answer) {});
    });
}

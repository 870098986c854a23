/*
 * Turns the states of a LogWorkHistoryBloc into rows for the view and the view's gestures into
 * events or screen openings. componentComplete() picks the services, then start() makes the bloc,
 * and refresh() sends the event that loads the issue. viewOf() writes the rows and, in step with
 * them, m_rows, through which worklogAt() later finds the worklog behind a touched row. Adding,
 * editing and deleting go through openAndReload(), which may refresh once the opened screen
 * closes. start() needs m_services set, and the other actions need the bloc that start() makes.
 */
#include "screens/log_work_history_screen/log_work_history_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/common/site_helpers.h"
#include "screens/log_work_history_screen/log_work_history_bloc.h"
#include "screens/log_work_history_screen/log_work_history_screens.h"
#include "screens/log_work_history_screen/log_work_history_services.h"

#include <QLocale>
#include <QQmlEngine>

namespace {

// Gives an empty text when the author has no 48-pixel avatar. Otherwise the size word inside the
// address is swapped, so an address without "xsmall" comes back as getImageUrl() made it.
QString avatarOf(const model::JiraUser &author)
{
    if (!author.avatarUrls || !author.avatarUrls->x48 || author.avatarUrls->x48->isEmpty())
        return QString();
    return SiteHelpers::getImageUrl(author.avatarUrls->x48).replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge"));
}

} // namespace

LogWorkHistoryScreenAdapter::LogWorkHistoryScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

LogWorkHistoryScreenAdapter::LogWorkHistoryScreenAdapter(LogWorkHistoryServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

LogWorkHistoryScreenAdapter::~LogWorkHistoryScreenAdapter() = default;

void LogWorkHistoryScreenAdapter::componentComplete()
{
    // With a QML engine the services come from its scope and replace those given to the
    // constructor. Without one the constructor's services stay, and they must have been given,
    // since start() dereferences them.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<LogWorkHistoryServices>().get();
    start();
}

void LogWorkHistoryScreenAdapter::start()
{
    m_bloc = makeBloc<LogWorkHistoryBloc>(m_services->api, m_services->preferences);
    // Both listeners are attached before refresh() adds the first event, so they are in place for
    // the states it brings.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    follow(*m_bloc, [this](const LogWorkHistoryState &state) { return viewOf(state); });
    refresh();
}

StateView LogWorkHistoryScreenAdapter::viewOf(const LogWorkHistoryState &state)
{
    // Cleared for each state, so the error, initial and empty views leave no row pointing at a
    // worklog of an earlier list.
    m_rows.clear();
    if (const auto *error = std::get_if<LogWorkHistoryError>(&state))
        return {QStringLiteral("LogWorkHistoryError"), {{QStringLiteral("message"), error->message}}};
    const auto *loaded = std::get_if<LogWorkHistoryLoaded>(&state);
    if (!loaded)
        return {QStringLiteral("LogWorkHistoryInitial"), {}};
    if (loaded->groups.isEmpty())
        return {QStringLiteral("LogWorkHistoryEmpty"), {}};
    // The day is written in English whatever the system's locale.
    const QLocale english(QLocale::English);
    QVariantList rows;
    for (qsizetype g = 0; g < loaded->groups.size(); ++g) {
        const QList<model::WorklogItem> &group = loaded->groups.at(g);
        qint64 total = 0;
        // A worklog without a time counts as 0: entries of 3600, none and 1800 seconds make a day
        // of 5400.
        for (const model::WorklogItem &worklog : group)
            total += worklog.timeSpentSeconds.value_or(0);
        // Each append here pairs with one to rows, so a row's number in the view is its index in
        // m_rows. Days of two and one worklogs give {0,-1}, {0,0}, {0,1}, {1,-1}, {1,0}. Adding a
        // row to one list alone would make swipes act on the wrong worklog.
        m_rows.append({g, -1});
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("header")},
                                {QStringLiteral("day"), english.toString(group.first().started.date(), QStringLiteral("dddd d MMMM yyyy"))},
                                {QStringLiteral("total"), DurationText::convertSecondsToReadableTime(total, loaded->units)}});
        for (qsizetype i = 0; i < group.size(); ++i) {
            const model::WorklogItem &worklog = group.at(i);
            m_rows.append({g, i});
            rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("entry")},
                                    {QStringLiteral("name"), worklog.author.displayName.value_or(QString())},
                                    {QStringLiteral("email"), worklog.author.emailAddress.value_or(QString())},
                                    {QStringLiteral("avatar"), avatarOf(worklog.author)},
                                    {QStringLiteral("timeSpent"), worklog.timeSpent.value_or(QString())}});
        }
    }
    return {QStringLiteral("LogWorkHistoryLoaded"), {{QStringLiteral("rows"), rows}}};
}

void LogWorkHistoryScreenAdapter::react(const LogWorkHistoryState &state)
{
    // Raises the tip on a loaded state that asks for it. While the tip is up, further such states
    // neither signal nor write the preference again.
    const auto *loaded = std::get_if<LogWorkHistoryLoaded>(&state);
    if (!loaded || !loaded->showOnboardingTips || m_tipShown)
        return;
    m_tipShown = true;
    Q_EMIT tipChanged();
    // The preference is written as the tip appears, without waiting for dismissTip().
    run(m_services->preferences.setShowWorkLogOnboardingTips(), [] {});
}

void LogWorkHistoryScreenAdapter::dismissTip()
{
    if (!m_tipShown)
        return;
    m_tipShown = false;
    Q_EMIT tipChanged();
}

void LogWorkHistoryScreenAdapter::refresh()
{
    // The key is read at each call, so a reload uses the value the property has by then.
    m_bloc->add(InitializeLogWorkHistory{m_issueKey});
}

void LogWorkHistoryScreenAdapter::pulled(qreal overshoot)
{
    // Strictly beyond the distance: -61 loads again, -60 does not.
    if (overshoot < -kPullDistance)
        refresh();
}

void LogWorkHistoryScreenAdapter::openAndReload(const QString &screen, const QVariantMap &arguments)
{
    // The Log Work screen hands back time tracking rather than true, so its closing reloads
    // whatever the result. The update and delete screens reload only when they close with true.
    const bool always = screen == log_work_history_screens::logWorkScreen;
    run(m_services->navigator.openScreen(screen, arguments), [this, always](const QVariant &closed) {
        if (always || closed == QVariant(true))
            refresh();
    });
}

void LogWorkHistoryScreenAdapter::addWork()
{
    openAndReload(log_work_history_screens::logWorkScreen, {{QStringLiteral("issueKey"), m_issueKey}});
}

// Finds the worklog a row shows, or null for a header, a row out of range, a state other than
// loaded, or a worklog without an id. The pointer leads into the bloc's current state, so use it
// before that state can change and do not keep it.
const model::WorklogItem *LogWorkHistoryScreenAdapter::worklogAt(int row) const
{
    const auto *loaded = std::get_if<LogWorkHistoryLoaded>(&m_bloc->state());
    if (!loaded || row < 0 || row >= m_rows.size() || m_rows.at(row).second < 0)
        return nullptr;
    const model::WorklogItem &worklog = loaded->groups.at(m_rows.at(row).first).at(m_rows.at(row).second);
    // Without an id there is nothing to change.
    return worklog.id && !worklog.id->isEmpty() ? &worklog : nullptr;
}

void LogWorkHistoryScreenAdapter::swipeEnded(int row, double offset, double width)
{
    // A row without width would make both thresholds 0, and a swipe of 0 would then count as an
    // edit.
    if (width <= 0)
        return;
    // The threshold itself counts: on a row 200 wide, 80 or more edits, -80 or less deletes, and
    // anything between does nothing.
    if (offset >= width * kSwipeThreshold)
        editWorklog(row);
    else if (offset <= -width * kSwipeThreshold)
        deleteWorklog(row);
}

void LogWorkHistoryScreenAdapter::editWorklog(int row)
{
    const model::WorklogItem *worklog = worklogAt(row);
    if (!worklog)
        return;
    // The whole start, so that an untouched edit keeps its time of day.
    const QDateTime started = worklog->startedAt.isValid() ? worklog->startedAt : worklog->started;
    // The id can be dereferenced because worklogAt() returns only worklogs that have one. The
    // arguments are built before the screen opens, so nothing reads the worklog pointer
    // afterwards.
    openAndReload(log_work_history_screens::updateScreen,
                  {{QStringLiteral("timeSpent"), worklog->timeSpent.value_or(QString())},
                   {QStringLiteral("started"), started.toString(Qt::ISODateWithMs)},
                   {QStringLiteral("issueKey"), m_issueKey},
                   {QStringLiteral("worklogId"), *worklog->id},
                   {QStringLiteral("comment"), worklog->comment.value_or(QString())}});
}

void LogWorkHistoryScreenAdapter::deleteWorklog(int row)
{
    // Null covers the day headers too, so a swipe on one opens nothing.
    const model::WorklogItem *worklog = worklogAt(row);
    if (!worklog)
        return;
    openAndReload(log_work_history_screens::deleteScreen,
                  {{QStringLiteral("worklogId"), *worklog->id}, {QStringLiteral("issueKey"), m_issueKey}});
}

void LogWorkHistoryScreenAdapter::back()
{
    // Hands back the flag as the property holds it; adding, editing or deleting here does not
    // alter it.
    m_services->navigator.pop(QVariantMap{{QStringLiteral("result"), m_result}});
}

/*
 * Answers the calendar's events with network searches and emits whole snapshots, which copy()
 * builds from the held lists. Handlers are suspended at their waits and others may run meanwhile,
 * so two counters decide whose answers still count: m_searches for the issues, m_loads for the
 * option lists and the date fields. A handler raises m_searches before it calls search(), which
 * gathers the pages through allPages() and tells whether its result is still the current one.
 * Creating and scheduling end in a fresh getIssues() when they succeed.
 */
#include "screens/calendar/bloc/calendar_bloc.h"

#include "core/clock/clock.h"
#include "screens/calendar/calendar_issues.h"
#include "screens/calendar/calendar_month.h"
#include "screens/calendar/jql_builder.h"

#include <QDateTime>
#include <QLoggingCategory>

using namespace calendar;
using namespace model;

namespace {

Q_LOGGING_CATEGORY(lcCalendar, "trelliq.calendar")

const QStringList shownFields{QStringLiteral("reporter"), QStringLiteral("id"),       QStringLiteral("key"),
                              QStringLiteral("summary"),  QStringLiteral("assignee"), QStringLiteral("status"),
                              QStringLiteral("created"),  QStringLiteral("comment"),  QStringLiteral("issuetype"),
                              QStringLiteral("priority"), QStringLiteral("resolution")};

const QString complete = QStringLiteral("COMPLETE");
const QStringList failedStatuses{QStringLiteral("FAILED"), QStringLiteral("CANCELLED"), QStringLiteral("DEAD"),
                                 QStringLiteral("CANCEL_REQUESTED")};

template<typename T>
QStringList selectedNames(const QList<T> &list)
{
    QStringList names;
    for (const T &entry : list)
        if (entry.isSelected.value_or(false))
            names << entry.name.value_or(QString());
    return names;
}

// A made-up user whose account id is the builder's own marker, so choosing it passes through
// selectedFilter() like any other assignee.
JiraUser unassignedEntry()
{
    JiraUser user;
    user.accountId = JqlBuilder::unassignedId;
    user.name = JqlBuilder::unassignedId;
    user.displayName = QStringLiteral("Unassigned");
    return user;
}

} // namespace

// The call objects are built from m_services.api, so m_services must stay declared ahead of them.
CalendarBloc::CalendarBloc(Services services)
    : Bloc(CalendarInitial{})
    , m_services(std::move(services))
    , m_projects(m_services.api)
    , m_statusCalls(m_services.api)
    , m_listCalls(m_services.api)
    , m_search(m_services.api)
{
}

// The event is taken by value and so lives in the coroutine's frame, where the pointers taken from
// it stay valid.
QCoro::Task<> CalendarBloc::onEvent(CalendarEvent event)
{
    if (auto *load = std::get_if<GetIssues>(&event))
        co_await getIssues(std::move(*load));
    else if (std::holds_alternative<ApplyFilters>(event))
        co_await applyFilters();
    else if (auto *month = std::get_if<ShowMonth>(&event))
        co_await showMonth(*month);
    else if (auto *create = std::get_if<CreateIssue>(&event))
        co_await createIssue(std::move(*create));
    else if (auto *schedule = std::get_if<ScheduleIssues>(&event))
        co_await scheduleIssues(std::move(*schedule));
    else if (auto *query = std::get_if<SearchIssues>(&event))
        searchIssues(*query);
    else if (auto *user = std::get_if<ToggleAssignee>(&event))
        toggle(m_users, user->user);
    else if (auto *priority = std::get_if<TogglePriority>(&event))
        toggle(m_priorities, priority->priority);
    else if (auto *status = std::get_if<ToggleStatus>(&event))
        toggle(m_statuses, status->status);
    else if (auto *type = std::get_if<ToggleIssueType>(&event))
        toggle(m_issueTypes, type->issueType);
}

QStringList CalendarBloc::requestedFields() const
{
    QStringList fields = shownFields;
    // The check also covers a start and an end set to the same field: its id is added once.
    for (const QString &id : {startFieldId(), endFieldId()})
        if (!id.isEmpty() && !fields.contains(id))
            fields << id;
    return fields;
}

QString CalendarBloc::startFieldId() const
{
    return m_dates ? m_dates->startDateFieldId.value_or(QString()) : QString();
}

QString CalendarBloc::endFieldId() const
{
    return m_dates ? m_dates->endDateFieldId.value_or(QString()) : QString();
}

QDate CalendarBloc::today() const
{
    // One instant can fall on two dates: 23:30 UTC is already the next day at UTC+2.
    return QDateTime::fromMSecsSinceEpoch(m_services.clock.nowMs(), m_services.zone()).date();
}

QString CalendarBloc::projectKey() const
{
    return m_project ? m_project->key.value_or(QString()) : QString();
}

CalendarLoaded CalendarBloc::copy(bool isLoading, std::optional<QString> message)
{
    // The text query is applied here, on each copy, and m_issues keeps all the month's issues. A
    // changed query therefore needs no new search. The unscheduled issues are not narrowed by it.
    CalendarLoaded state;
    IssueList shown;
    for (const IssuePtr &issue : m_issues)
        if (calendar_issues::matches(*issue, m_query))
            shown.issues << issue;
    state.issues = std::move(shown);
    state.users = m_users;
    state.statuses = m_statuses;
    state.priorities = m_priorities;
    state.unscheduledIssues = m_unscheduled;
    state.issueTypes = m_issueTypes;
    state.isLoading = isLoading;
    state.message = std::move(message);
    state.month = m_month;
    // Two snapshots with equal lists still differ in their revision.
    state.revision = ++m_revision;
    return state;
}

QCoro::Task<> CalendarBloc::getIssues(GetIssues event)
{
    // Raising both counters before the first wait makes the searches and loads already running
    // stale.
    const quint64 mine = ++m_searches;
    const quint64 load = ++m_loads;
    // A month or filter search may overtake this load: the option lists and the
    // calendar's fields it asks for are kept all the same (unless a newer load
    // asks for them too), and the unscheduled issues are asked by whichever
    // search wins.
    const auto overtaken = [this, load] { return load != m_loads || isClosed(); };
    const auto superseded = [this, mine] { return mine != m_searches || isClosed(); };
    m_unscheduledStale = true;
    if (!std::holds_alternative<CalendarInitial>(state()))
        emit(CalendarInitial{});
    if (!m_project)
        m_project = event.project;
    // The month is invalid until the first load; a later load stays on the month the user moved
    // to.
    if (!m_month.isValid())
        m_month = calendar_month::monthOf(today()).first;
    const QString key = projectKey();
    // Set before the first wait, because showMonth() may search with this filter while the load is
    // still waiting. An empty one would leave a query that starts with " AND ".
    if (m_filter.isEmpty())
        m_filter = JqlBuilder::buildJql({}, {}, {}, key, {});

    // QCoro tasks start when called, so these five requests run side by side and the waits below
    // last about as long as the slowest.
    auto project = m_projects.getProjectUsingNewApiService(key);
    auto statuses = m_statusCalls.getProjectIssueTypesAndStatuses(*m_project);
    auto priorities = m_projects.getPriorities();
    auto users = m_projects.getAssignableUsersInProject(key);
    auto tenant = m_listCalls.getCloudId();
    Result<Project> projectAnswer = co_await std::move(project);
    Result<QList<IssueType>> statusAnswer = co_await std::move(statuses);
    Result<QList<Priority>> priorityAnswer = co_await std::move(priorities);
    Result<QList<JiraUser>> userAnswer = co_await std::move(users);
    Result<CloudTenantInfo> tenantAnswer = co_await std::move(tenant);
    if (overtaken())
        co_return;

    // A failed answer leaves its list as it was and the load goes on with the others.
    if (projectAnswer.hasValue())
        m_issueTypes = projectAnswer.value().issueTypes;
    if (statusAnswer.hasValue()) {
        // Held statuses keep their choice; only new ids are added.
        for (const IssueType &type : statusAnswer.value())
            for (const Status &status : type.statuses)
                if (!m_statuses.contains(status))
                    m_statuses << status;
    }
    if (priorityAnswer.hasValue())
        m_priorities = priorityAnswer.value();
    if (userAnswer.hasValue())
        m_users = QList<JiraUser>{unassignedEntry()} + userAnswer.value();
    if (tenantAnswer.hasValue())
        m_tenant = tenantAnswer.value();

    // The date fields are asked for separately because the request needs the cloud id from the
    // answers above.
    const QString cloudId = m_tenant ? m_tenant->cloudId.value_or(QString()) : QString();
    Result<CloudProjectCalendarDates> dates = co_await m_projects.getProjectStartEndDate(cloudId, key);
    if (overtaken())
        co_return;
    if (dates.hasValue())
        m_dates = dates.value();

    // Say this load was search 1 and showMonth() raised the count to 2: that search may have used
    // empty field ids. Counting on to 3 drops it if it still runs, and m_month and m_filter
    // already hold what it asked for. A closed bloc cannot get here, as overtaken() has just ruled
    // that out without a wait in between.
    if (superseded()) {
        // The search that won ran before the calendar's fields were known: ask again,
        // for its month and filter.
        ++m_searches;
        emit(CalendarInitial{});
        if (co_await search(m_filter, true))
            emit(copy());
        co_return;
    }
    // A load searches the project alone, whatever is chosen.
    m_filter = JqlBuilder::buildJql({}, {}, {}, key, {});
    // On false a newer search has taken over, and its handler emits the state.
    if (!co_await search(m_filter, true))
        co_return;
    std::optional<QString> message;
    // Three cases: unset for a plain load, true after a creation, false after scheduling.
    if (event.isCreated)
        message = *event.isCreated ? createdMessage : scheduledMessage;
    emit(copy(false, std::move(message)));
}

QCoro::Task<> CalendarBloc::applyFilters()
{
    // Raised before search() is called, which takes the count it finds as its own.
    ++m_searches;
    emit(CalendarInitial{});
    // The ticks become a filter here and not when toggled. The result stays in m_filter, so a
    // later change of month searches with the applied filter, not with ticks set since.
    m_filter = selectedFilter();
    if (co_await search(m_filter, false))
        emit(copy());
}

QCoro::Task<> CalendarBloc::showMonth(ShowMonth event)
{
    // Days are brought to the first of their month, so 17 May while May is shown changes nothing.
    // Before the first load there is no project to search.
    const QDate month = calendar_month::monthOf(event.month).first;
    if (month == m_month || !m_project)
        co_return;
    m_month = month;
    ++m_searches;
    emit(CalendarInitial{});
    if (co_await search(m_filter, false))
        emit(copy());
}

QString CalendarBloc::selectedFilter() const
{
    // Assignees are matched by account id, the other three lists by name.
    QStringList assignees;
    for (const JiraUser &user : m_users)
        if (user.isSelected.value_or(false))
            assignees << user.accountId.value_or(QString());
    return JqlBuilder::buildJql(assignees, selectedNames(m_issueTypes), selectedNames(m_priorities), projectKey(),
                                selectedNames(m_statuses));
}

QCoro::Task<bool> CalendarBloc::search(QString filter, bool withUnscheduled)
{
    // The count is read, not raised: the caller has to raise it first, or an older search would go
    // on as if it were current.
    const quint64 mine = m_searches;
    const auto superseded = [this, mine] { return mine != m_searches || isClosed(); };
    const calendar_month::Days shown = calendar_month::shownWeeksOf(m_month);
    const QString window = JqlBuilder::overlapping(startFieldId(), endFieldId(), shown.first, shown.last);
    const QString empty = JqlBuilder::unscheduled(startFieldId(), endFieldId());
    // The two searches run at once, each to its last page. Each search's text is named and its
    // task made before the waits: GCC 12 destroys a text built inside a co_await twice.
    using Pages = QCoro::Task<std::optional<QList<IssuePtr>>>;
    // Without a known field every issue counts as unscheduled.
    const QString unscheduledJql = empty.isEmpty() ? filter : filter + QStringLiteral(" AND ") + empty;
    const QString monthJql = filter + QStringLiteral(" AND ") + window;
    std::optional<Pages> unscheduledPages;
    // The stale flag overrides the caller. When a month change overtakes a load, it passes false
    // here but still fetches the unscheduled issues that the load did not get to.
    if (withUnscheduled || m_unscheduledStale)
        unscheduledPages.emplace(allPages(unscheduledJql));
    std::optional<Pages> monthPages;
    // Without a window monthJql ends in a bare " AND ", so it must not be sent.
    if (!window.isEmpty())
        monthPages.emplace(allPages(monthJql));
    std::optional<QList<IssuePtr>> unscheduled;
    if (unscheduledPages)
        unscheduled = co_await std::move(*unscheduledPages);
    // Starts as an empty list, not as none: without a window the month is emptied, while a failed
    // search gives none and keeps the held issues.
    std::optional<QList<IssuePtr>> issues = QList<IssuePtr>{};
    if (monthPages)
        issues = co_await std::move(*monthPages);
    if (superseded())
        co_return false;
    // After a failed search the stale flag stays set, so the next search asks for the unscheduled
    // issues again.
    if (unscheduled) {
        m_unscheduledStale = false;
        m_unscheduled.clear();
        // The query may have been the bare filter, so each issue is checked as well.
        for (const IssuePtr &issue : *unscheduled)
            if (calendar_issues::isUnscheduled(*issue))
                m_unscheduled << issue;
    }
    if (issues)
        m_issues = std::move(*issues);
    // True means that no newer search began, not that both searches succeeded.
    co_return true;
}

QCoro::Task<std::optional<QList<IssuePtr>>> CalendarBloc::allPages(QString jql)
{
    // Runs without a wait up to the first request, so this is the count of the search() that
    // called it.
    const quint64 mine = m_searches;
    QList<IssuePtr> issues;
    IssueSearchPage page;
    page.fields = requestedFields();
    page.maxResults = kPageSize;
    // Read once, so that all pages are prepared with the same fields even if m_dates changes
    // between them.
    const QString start = startFieldId();
    const QString end = endFieldId();
    for (;;) {
        Result<IssueList> answer = co_await m_search.getIssues(jql, page);
        // All or nothing: an error on the third page drops the first two as well, so a partial
        // list is never taken for the month.
        if (mine != m_searches || isClosed() || answer.isError())
            co_return std::nullopt;
        const IssueList &list = answer.value();
        for (const IssuePtr &issue : list.issues) {
            calendar_issues::prepare(*issue, start, end);
            issues << issue;
        }
        // An empty page ends the search whatever the token or total says, which keeps the loop
        // from running on without progress.
        if (list.issues.isEmpty())
            break;
        if (list.nextPageToken) {
            // Cloud pages by token; the last page has none.
            page.nextPageToken = list.nextPageToken;
            continue;
        }
        // Without a token or a total nothing tells whether more follows, so the search ends here.
        if (list.isLast.value_or(false) || !list.total)
            break;
        // Moves on by the issues received, not by the size asked for, so a server that sends
        // shorter pages skips none. With a total of 250 and full pages, startAt becomes 100, 200
        // and 250, and the third page is the last.
        page.startAt = list.startAt.value_or(page.startAt) + list.issues.size();
        if (page.startAt >= *list.total)
            break;
    }
    co_return issues;
}

void CalendarBloc::searchIssues(const SearchIssues &event)
{
    // No counter is raised, as nothing is asked of the network. A search still running goes on,
    // and its own copy() applies the new query.
    emit(CalendarInitial{});
    m_query = event.query;
    emit(copy());
}

template<typename T>
void CalendarBloc::toggle(QList<T> &list, const T &entry)
{
    emit(copy(true));
    // The entry is found by equality, and one no longer in the list changes nothing. An unset
    // choice counts as unselected, so its first toggle selects it.
    const qsizetype at = list.indexOf(entry);
    if (at >= 0)
        list[at] = list.at(at).copyWith(!list.at(at).isSelected.value_or(false));
    emit(copy());
}

QCoro::Task<> CalendarBloc::createIssue(CreateIssue event)
{
    emit(copy(true));
    Result<Nothing> created =
        co_await m_listCalls.createIssue(m_project.value_or(Project{}), event.summary, event.issueType, std::nullopt);
    // The bloc may have been closed during the wait, and must not emit after that.
    if (isClosed())
        co_return;
    // True picks the created message once the reload is done. A failure keeps the held lists and
    // just ends the loading state with its message.
    if (created.hasValue())
        co_await getIssues(GetIssues{m_project.value_or(Project{}), true});
    else
        emit(copy(false, createFailedMessage));
}

QCoro::Task<> CalendarBloc::scheduleIssues(ScheduleIssues event)
{
    // One schedule at a time: a second press while one runs is the same wish.
    if (m_scheduling || event.issues.isEmpty())
        co_return;
    // Set before the first wait, so a second press finds it.
    m_scheduling = true;
    emit(copy(true));
    // The date goes to the field the calendar ends its bars on, so the issue leaves the unscheduled ones.
    const QString field = endFieldId().isEmpty() ? QStringLiteral("duedate") : endFieldId();
    QList<Issue> issues;
    for (const IssuePtr &issue : event.issues)
        issues << *issue;
    // The answer is a task id, not a finished edit; finished() waits for the outcome.
    Result<QString> task = co_await m_projects.bulkEditDate(field, event.date, issues);
    bool done = false;
    QString outcome;
    if (task.isError()) {
        outcome = task.error().message;
    } else if (!isClosed()) {
        done = co_await finished(task.value());
        outcome = done ? QStringLiteral("Success") : QStringLiteral("The bulk edit failed");
    }
    if (!done)
        qCDebug(lcCalendar) << "error in bulk editing";
    qCDebug(lcCalendar).noquote() << "message :" << outcome;
    // Cleared ahead of the return and the reload below, so that success, failure and closing all
    // let the next schedule start.
    m_scheduling = false;
    if (isClosed())
        co_return;
    // A reload is needed because the edited issues may now belong to the month instead of the
    // unscheduled list.
    if (done)
        co_await getIssues(GetIssues{m_project.value_or(Project{}), false});
    else
        emit(copy());
}

QCoro::Task<bool> CalendarBloc::finished(QString taskId)
{
    if (taskId.isEmpty())
        co_return false;
    // The first status is asked for at once, then one per second. After 120 polls, about two
    // minutes plus the requests' own time, the task counts as failed here, though it may still be
    // running on the server.
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        Result<QString> status = co_await m_projects.getBulkOperationStatus(taskId);
        if (isClosed() || status.isError())
            co_return false;
        if (status.value() == complete)
            co_return true;
        if (failedStatuses.contains(status.value()))
            co_return false;
        // Reached for a status that is neither complete nor failed, such as one for a task still
        // under way.
        co_await m_services.clock.delay(kPollIntervalMs, this);
        // Checked again so that no further request goes out once the bloc was closed during the
        // delay.
        if (isClosed())
            co_return false;
    }
    co_return false;
}

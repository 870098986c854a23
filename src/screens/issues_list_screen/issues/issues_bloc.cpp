/*
 * Holds the state of one issue list and carries out its events: loading, paging, searching,
 * sorting, and changing single issues. Handlers work on the members and then emit a snapshot made
 * by loaded, so the members are the truth and the states are copies. Handlers wait on the network,
 * so every first page takes a new m_generation, and an answer that returns under an older number
 * is dropped. A request runs the composed m_query, narrowed to unresolved issues when the
 * account's setting asks for it.
 */
#include "screens/issues_list_screen/issues/issues_bloc.h"

#include "core/bloc/overloaded.h"
#include "core/bloc/release_off_thread.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/assignee.h"
#include "network/app_service/api_service.h"
#include "network/extensions/jql.h"
#include "network/extensions/rest_url.h"

#include <boost/json.hpp>

#include <algorithm>
#include <exception>

namespace {
QStringList idsOf(const QList<model::InstanceField> &fields)
{
    QStringList ids;
    for (const auto &field : fields)
        ids << field.id.value_or(QString());
    return ids;
}

// Clears direction, choice and order number; the empty third argument leaves the shown-on-cards
// mark alone.
void resetSort(QList<model::InstanceField> &fields)
{
    for (auto &field : fields)
        field = field.copyWith(false, false, std::nullopt, 0);
}

// A copy of the issue whose fields can change without touching the shared record.
model::IssuePtr editableCopy(const model::Issue &issue)
{
    auto copy = std::make_shared<model::Issue>(issue);
    // Copying the issue copies only the pointer to its fields, so the fields need a copy of their
    // own. Without it a change would show through in states already emitted.
    if (issue.fields)
        copy->fields = std::make_shared<model::Fields>(*issue.fields);
    return copy;
}

QList<model::Queue> queuesOfAll(const QList<model::QueueCategory> &categories)
{
    QList<model::Queue> queues;
    for (const auto &category : categories)
        queues << category.queues;
    return queues;
}

// The count answers name queues by text, so ids are compared in that form. A queue without an id
// reads "-1".
QString queueIdText(const model::Queue &queue)
{
    return QString::number(queue.id.value_or(-1));
}
} // namespace

QString IssuesBloc::defaultJql()
{
    return QStringLiteral("assignee = currentUser() order by created");
}

// The services are built from m_services.api because the parameter has been moved from by then.
// m_services must therefore stay declared before them in the class.
IssuesBloc::IssuesBloc(IssuesServices services)
    : Bloc(IssuesInitial{})
    , m_services(std::move(services))
    , m_remote(m_services.api)
    , m_fields(m_services.api)
    , m_projects(m_services.api)
    , m_queues(m_services.api)
    , m_watches(m_services.api)
    , m_votes(m_services.api)
    , m_users(m_services.api)
    , m_filters(m_services.api)
{
}

// The event lives in this coroutine's frame until the awaited handler ends, so the references
// taken by the lambdas stay valid across their waits.
QCoro::Task<> IssuesBloc::onEvent(IssuesEvent event)
{
    co_await std::visit(
        Overloaded{
            [this](GetIssues &e) { return getIssues(std::move(e)); },
            [this](SelectIssue &e) -> QCoro::Task<> {
                // No pass through the initial state: the list keeps its place.
                m_selectedIssue = e.issue;
                emit(loaded());
                co_return;
            },
            [this](UnselectIssue &) -> QCoro::Task<> {
                m_selectedIssue.reset();
                emit(loaded());
                co_return;
            },
            [this](GetMoreIssues &) { return getMoreIssues(); },
            [this](WatchIssue &e) { return watchIssue(e.issue); },
            [this](VoteForAnIssue &e) { return voteForAnIssue(e.issue); },
            [this](UpdateAssignee &e) { return updateAssignee(e.issue, e.user); },
            [this](DeleteIssue &e) { return deleteIssue(e.issue); },
            [this](EditIssue &e) { return editIssue(e.issue); },
            [this](UpdateStatus &e) -> QCoro::Task<> {
                const model::Status status = e.status;
                // The callback may use issue.fields without a check, because replaceIssue leaves
                // out issues that have none.
                replaceIssue(e.issue, [status](model::Issue &issue) { issue.fields->status = status; }, true);
                co_return;
            },
            [this](UpdateIssueDetails &e) -> QCoro::Task<> {
                const model::IssuePtr given = e.issue;
                // The given record replaces the listed one whole, and the details are not asked to
                // refresh.
                replaceIssue(given, [given](model::Issue &issue) { issue = *given; }, false);
                co_return;
            },
            [this](UpdateIssue &e) -> QCoro::Task<> {
                const model::IssuePtr given = e.issue;
                replaceIssue(given, [given](model::Issue &issue) { issue = *given; }, false);
                co_return;
            },
            [this](CreateFilter &e) { return createFilter(e.name); },
            [this](SortIssuesMulti &e) { return sortIssuesMulti(e.sorters); },
            [this](SearchForIssues &e) { return searchForIssues(e.text); },
            [this](ClearSearch &) { return clearSearch(); },
            [this](ChangeView &e) { return changeView(e.viewType); },
            [this](ToggleDisplayFields &e) { return toggleDisplayFields(e.field); },
            [this](ClearSort &) { return clearSort(); },
        },
        event);
}

bool IssuesBloc::cloud() const
{
    return m_services.api.currentEnvironment() == EnvironmentType::cloud;
}

QString IssuesBloc::currentJql() const
{
    return m_query ? m_query->compose() : QStringLiteral("assignee = currentUser()");
}

// The narrowing happens only on the way to the server. The JQL in the states and in a created
// filter comes from m_query and does not carry the resolution clause.
QString IssuesBloc::requestJql() const
{
    return m_showResolved ? currentJql() : ListJql::unresolvedOnly(currentJql());
}

IssuesLoaded IssuesBloc::loaded() const
{
    // One-time values such as message, updatingIssue and refreshSelectedIssue are not set here. A
    // handler adds them to its own snapshot, so they are gone with the next state.
    IssuesLoaded state;
    state.issues = m_issues;
    state.instanceFields = m_instanceFields;
    state.selectedIssue = m_selectedIssue;
    state.queueCategories = m_queueCategories;
    state.hasMore = m_hasMore;
    state.total = m_total;
    if (m_query)
        state.jql = m_query->compose();
    state.viewType = m_viewType;
    return state;
}

IssuesLoaded IssuesBloc::loadedFirst() const
{
    IssuesLoaded state = loaded();
    state.selectedIssue = m_issues.isEmpty() ? nullptr : m_issues.first();
    return state;
}

IssuesListLoading IssuesBloc::loading() const
{
    // Starts from what is on screen, be it a loaded or an already loading state, so the list stays
    // visible while a new first page is on its way. Other states have no list to keep, and the
    // members are used.
    if (const auto *shown = std::get_if<IssuesLoaded>(&state()))
        return IssuesListLoading::fromLoaded(*shown);
    if (const auto *shown = std::get_if<IssuesListLoading>(&state()))
        return IssuesListLoading::fromLoaded(*shown);
    return IssuesListLoading::fromLoaded(loaded());
}

bool IssuesBloc::hasMoreAfter(const model::IssueList &page, qint64 offset) const
{
    if (page.issues.isEmpty())
        return false;
    // Cloud pages by token: more follows only with a non-empty token and no last-page mark.
    if (cloud())
        return page.nextPageToken && !page.nextPageToken->isEmpty() && !page.isLast.value_or(false);
    // With a total the end is known exactly: offset 50 with 50 issues of 120 gives 100 < 120, so
    // more follows; offset 100 with 20 issues gives 120 < 120, so nothing does.
    if (page.total)
        return offset + page.issues.size() < *page.total;
    // Without a total a full page is taken as a sign of more. If it was the last one, the next
    // page comes back empty and ends the paging.
    return page.issues.size() >= pageSize;
}

void IssuesBloc::release(IssuesState previous)
{
    releaseOffThread(std::move(previous));
}

void IssuesBloc::takeFirstPage(const model::IssueList &page)
{
    // Freed on a worker, as the state that may still share them is (release).
    releaseOffThread(std::exchange(m_issues, page.issues));
    // On Cloud the total is left unknown, and getMoreIssues keeps it so.
    m_total = cloud() ? std::nullopt : page.total;
    m_nextPageToken = page.nextPageToken;
    m_hasMore = hasMoreAfter(page, 0);
}

QCoro::Task<std::optional<Result<model::IssueList>>> IssuesBloc::firstPage(IssueSearchPage page)
{
    // A closed list asks for nothing more: its services may be ending.
    if (isClosed())
        co_return std::nullopt;
    // Taking a new number makes all earlier requests stale, further pages included. An empty
    // result means that the list was closed or a newer request has taken over; the caller must
    // then stop without emitting, since the state is no longer its own to set.
    const quint64 generation = ++m_generation;
    page.startAt = 0;
    // A caller's own field selection wins over the list's.
    if (!page.fields)
        page.fields = m_pageFields;
    const QString jql = requestJql();
    auto result = co_await m_remote.getIssues(jql, std::move(page));
    if (generation != m_generation)
        co_return std::nullopt;
    co_return result;
}

QCoro::Task<> IssuesBloc::getIssues(GetIssues event)
{
    // Opening a list starts from nothing: the project is forgotten and the query is read from the
    // event. A refresh keeps both, along with the field list and the queue categories.
    if (!event.isRefresh)
        m_project.reset();
    if (!event.isRefresh)
        m_query = ListQuery::fromJql(event.jql.value_or(defaultJql()));
    const QString projectKey = ListJql::extractProject(event.jql.value_or(currentJql())).value_or(QString());
    // The queue is remembered and read under one key: the opener's project, else the JQL's.
    const QString queueKey = event.projectId.value_or(projectKey);

    std::optional<model::Queue> chosen = event.queue;
    // A picked queue is stored for next time; otherwise the stored one is read. On opening,
    // m_project has just been reset, so only an event with a project id gets that far; on a
    // refresh a known service desk project is enough.
    if (event.queue)
        co_await m_services.preferences.setQueue(queueKey, *event.queue);
    else if (event.projectId || (m_project && m_project->projectTypeKey == QStringLiteral("service_desk")))
        chosen = co_await m_services.preferences.getQueue(queueKey);

    emit(IssuesInitial{});
    const QStringList shownFields = co_await m_services.preferences.getSelectedFields();
    // Only a plain opening is stored as the home page selection; refreshes, advanced searches and
    // embedded lists leave it as it is.
    if (!event.isRefresh && !event.isAdvancedSearch && !event.isEmbedded) {
        HomePageSelectionValues home;
        home.title = event.title;
        home.jql = event.jql.value_or(QString());
        const QString kind = QStringLiteral("SingleFilter");
        co_await m_services.preferences.setHomePageSelections(kind, home);
    }
    if (!event.isRefresh)
        m_queueCategories.clear();
    // The queue's own JQL takes the place of the whole query, whatever the event asked for. This
    // must come before firstPage, which composes the request from m_query.
    if (chosen && chosen->completeJql)
        m_query = ListQuery::fromJql(*chosen->completeJql);
    if (!event.isRefresh) {
        auto fields = co_await m_fields.fetchSorters();
        // A failed call leaves the field list as it was. The saved ids are matched here because
        // the shown-on-cards mark is kept in the preferences.
        if (fields.hasValue()) {
            m_instanceFields = fields.value();
            for (auto &field : m_instanceFields) {
                if (shownFields.contains(field.id.value_or(QString())))
                    field = field.copyWith(std::nullopt, std::nullopt, true);
            }
        }
    }

    // Without the site's field list the cards still get the fields they draw.
    m_pageFields = m_instanceFields.isEmpty() ? std::nullopt : std::optional<QStringList>(idsOf(m_instanceFields));
    // A list closed while the site's fields were on their way asks nothing more: its services may be ending.
    if (isClosed())
        co_return;
    // Without an account, or unreadable, the setting is its default: resolved issues show.
    try {
        m_showResolved = co_await m_services.preferences.getAccountForShowResolvedIsses();
    } catch (const std::exception &) {
        m_showResolved = true;
    }
    // The first page and the project are asked for together; each is awaited before anything ends.
    auto pageRequest = firstPage();
    // The task starts running as soon as it is made, so firstPage has already taken its number and
    // this reads that same one. Reading it later, after an await, could pick up the number of a
    // newer request.
    const quint64 generation = m_generation;
    std::optional<QCoro::Task<Result<model::Project>>> projectRequest;
    const bool typeKnown = event.projectTypeKey.has_value();
    // The project is looked up only on opening and only when the event does not bring its type;
    // with a known type a record with key and type is made below without a call.
    if (!event.isRefresh && !projectKey.isEmpty() && !isClosed() && !typeKnown)
        projectRequest.emplace(m_projects.getProjectUsingNewApiService(projectKey));
    const auto result = co_await std::move(pageRequest);
    std::optional<Result<model::Project>> project;
    if (projectRequest)
        project.emplace(co_await std::move(*projectRequest));
    else if (!event.isRefresh && !projectKey.isEmpty() && typeKnown)
        project.emplace(model::Project{.key = projectKey, .projectTypeKey = event.projectTypeKey});
    // The project request has been awaited by now, so leaving here abandons no running call.
    if (!result)
        co_return;
    if (result->isError()) {
        emit(IssuesError{result->error().message});
        co_return;
    }
    takeFirstPage(result->value());
    m_selectedIssue = m_issues.isEmpty() ? nullptr : m_issues.first();
    // A refresh ends with the issues. Project, queues and view type stay as the opening left them.
    if (event.isRefresh) {
        emit(loaded());
        co_return;
    }

    if (project) {
        // Checked before m_project is written, so that a slow project answer does not disturb a
        // list that has moved on.
        if (generation != m_generation)
            co_return;
        // Without a readable project the list still loads; it just gets no queues.
        if (project->hasValue())
            m_project = project->value();
        if (m_project && m_project->projectTypeKey == QStringLiteral("service_desk"))
            co_await loadQueues(projectKey, chosen, event.queue.has_value());
    }
    m_viewType = co_await m_services.preferences.getIssueListView();
    m_showAppearance = co_await m_services.preferences.getShowAppearance();
    if (m_showAppearance)
        co_await m_services.preferences.setShowAppearance();
    // The waits above leave time for another request, whose own state must not be covered by this
    // one.
    if (generation == m_generation)
        emit(loaded());
}

QCoro::Task<> IssuesBloc::loadQueues(const QString &projectKey, const std::optional<model::Queue> &chosen, bool picked)
{
    // The loaders write m_queueCategories before all their answers are in. If another first page
    // was asked for meanwhile, the categories from before this load are put back.
    const quint64 generation = m_generation;
    QList<model::QueueCategory> before = m_queueCategories;
    if (cloud())
        co_await loadCloudQueues(projectKey, chosen, picked);
    else
        co_await loadDataCenterQueues(projectKey, chosen);
    if (generation != m_generation)
        m_queueCategories = before;
}

QCoro::Task<> IssuesBloc::loadCloudQueues(const QString &projectKey, const std::optional<model::Queue> &chosen,
                                          bool picked)
{
    const auto answer = co_await m_queues.getCloudQueues(projectKey);
    if (answer.isError())
        co_return;
    QList<model::QueueCategory> categories;
    for (const auto &category : answer.value().categories)
        categories << category.copyWith(true);
    // Stored before the counts are asked for, so that the queues still show when that call fails.
    // The full version replaces them at the end.
    m_queueCategories = categories;
    const QList<model::Queue> all = queuesOfAll(categories);
    if (all.isEmpty())
        co_return;
    QList<qint64> ids;
    for (const auto &queue : all)
        ids << queue.id.value_or(-1);
    const auto counts = co_await m_queues.getCloudQueuesCount(projectKey, ids);
    if (counts.isError())
        co_return;
    for (auto &category : categories) {
        for (auto &queue : category.queues) {
            // A queue the answer does not mention gets 0.
            qint64 count = 0;
            for (const auto &entry : counts.value().issueCounts) {
                if (entry.queueId == queueIdText(queue))
                    count = entry.issueCount;
            }
            queue = queue.copyWith(count);
        }
    }
    bool selected = false;
    for (auto &category : categories) {
        for (auto &queue : category.queues) {
            // A queue can stand in several categories. After a pick only its first place is
            // marked; a remembered queue is marked wherever it stands.
            if (chosen && queue.id == chosen->id && !(picked && selected)) {
                queue = queue.copyWith(std::nullopt, true);
                selected = true;
            }
        }
    }
    // With neither a pick nor a remembered queue found, the first queue of the first category gets
    // the mark.
    if (!selected && !picked && !categories.isEmpty() && !categories.first().queues.isEmpty())
        categories.first().queues.first() = categories.first().queues.first().copyWith(std::nullopt, true);
    m_queueCategories = categories;
}

QCoro::Task<> IssuesBloc::loadDataCenterQueues(const QString &projectKey, const std::optional<model::Queue> &chosen)
{
    const QString ownKey = m_project ? m_project->key.value_or(QString()) : QString();
    const auto answer = co_await m_queues.getDCQueues(ownKey);
    QList<model::Queue> queues = answer.hasValue() ? answer.value().queues : QList<model::Queue>();
    if (queues.isEmpty())
        co_return;
    const auto counts = co_await m_queues.getDCQueuesCount(ownKey);
    if (counts.hasValue() && !counts.value().sections.isEmpty()) {
        for (const auto &item : counts.value().sections.first().items) {
            for (auto &queue : queues) {
                // Counts are matched to queues by id text. Queues without an entry keep what the
                // queue call gave, and if the count call fails the whole step is skipped.
                if (queueIdText(queue) != item.params.entityId.value_or(QString()))
                    continue;
                bool ok = false;
                // A missing count reads as "-1", and text that is no number also ends as -1.
                const qint64 count = item.params.count.value_or(QStringLiteral("-1")).toLongLong(&ok);
                queue = queue.copyWith(ok ? count : -1, chosen && queue.id == chosen->id);
            }
        }
    }
    const QString allTicketsJql = QStringLiteral("project = ") + Jql::quote(projectKey);
    // The whole project counts as shown only for three exact spellings of the clause: quoted by
    // Jql::quote, bare, or in single quotes. An in-list search rules it out.
    const bool showsWholeProject = m_query && m_query->search.isEmpty()
        && (m_query->filter == allTicketsJql || m_query->filter == QStringLiteral("project = ") + projectKey
            || m_query->filter == QStringLiteral("project = '") + projectKey + QLatin1Char('\''));
    model::Queue allTickets;
    // This entry is made here and does not come from the server. The id -1 is what a remembered
    // choice of it is found by. It is added after the counts were matched, so it has no count.
    allTickets.id = -1;
    allTickets.name = QStringLiteral("allTicketsQueue");
    allTickets.completeJql = allTicketsJql;
    allTickets.isSelected = !chosen && showsWholeProject;
    queues.prepend(allTickets);
    if (chosen) {
        // The counts loop marks only queues that had an entry, and the added all-tickets queue was
        // not there yet. This pass marks the chosen queue in either case and stops at the first
        // match.
        for (auto &queue : queues) {
            if (queue.id == chosen->id) {
                queue = queue.copyWith(std::nullopt, true);
                break;
            }
        }
    }
    model::QueueCategory category;
    // Data Center queues come as one flat list; they are wrapped in a single open category so that
    // the picker can treat both kinds of site alike.
    category.name = QStringLiteral("Queues");
    category.key = QStringLiteral("default");
    category.queues = queues;
    category.isExpanded = true;
    m_queueCategories = {category};
}

QCoro::Task<> IssuesBloc::getMoreIssues()
{
    const quint64 generation = m_generation;
    // One further page at a time: a second request within the same generation is ignored while the
    // first is running. After a new first page the number differs, so the new list can page at
    // once.
    if (!m_hasMore || m_pageRequestFor == generation)
        co_return;
    m_pageRequestFor = generation;
    const qint64 next = m_issues.size();
    IssueSearchPage page;
    page.startAt = next;
    page.nextPageToken = m_nextPageToken;
    page.fields = m_pageFields;
    const QString jql = requestJql();
    const auto result = co_await m_remote.getIssues(jql, page);
    // Cleared only if it is still this request's mark; a newer generation may have set its own
    // while this one waited.
    if (m_pageRequestFor == generation)
        m_pageRequestFor.reset();
    if (generation != m_generation)
        co_return;
    if (result.isError()) {
        // The offset and token stay, so the same page is asked for again.
        emit(loaded());
        co_return;
    }
    const model::IssueList &answer = result.value();
    if (!cloud())
        m_total = answer.total;
    m_nextPageToken = answer.nextPageToken;
    // The offset is the list's length before the append: with 50 listed, a page of 50 and a total
    // of 120, 50 + 50 < 120 leaves more to load.
    m_hasMore = hasMoreAfter(answer, next);
    m_issues = m_issues + answer.issues;
    emit(loaded());
}

QCoro::Task<> IssuesBloc::searchForIssues(QString text)
{
    emit(loading());
    if (!m_query)
        m_query = ListQuery::fromJql(defaultJql());
    // Kept so that a search that fails both ways can put the earlier one back and leave the shown
    // list matching its query.
    const QString before = m_query->search;
    m_query->search = ListJql::keyClause(text);
    auto result = co_await firstPage();
    if (!result)
        co_return;
    if (result->isError()) {
        // Not a key Jira knows: search the text instead.
        m_query->search = ListJql::textClause(text);
        // The second try takes a generation of its own. If the user has searched again meanwhile,
        // it comes back empty and nothing is emitted.
        result = co_await firstPage();
        if (!result)
            co_return;
    }
    if (result->isError()) {
        m_query->search = before;
        emit(loaded());
        co_return;
    }
    takeFirstPage(result->value());
    emit(loadedFirst());
}

QCoro::Task<> IssuesBloc::clearSearch()
{
    emit(loading());
    if (m_query)
        m_query->search.clear();
    m_hasMore = true;
    const auto result = co_await firstPage();
    if (!result)
        co_return;
    if (result->isError()) {
        emit(IssuesError{result->error().message});
        co_return;
    }
    takeFirstPage(result->value());
    emit(loadedFirst());
}

QCoro::Task<> IssuesBloc::clearSort()
{
    emit(loading());
    // Sort marks and query are saved and put back together. If only one were restored, the sort
    // sheet and the JQL would disagree after a failure.
    const auto fieldsBefore = m_instanceFields;
    const auto queryBefore = m_query;
    resetSort(m_instanceFields);
    if (m_query)
        m_query->orderBy.clear();
    m_hasMore = true;
    const auto result = co_await firstPage();
    if (!result)
        co_return;
    if (result->isError()) {
        m_instanceFields = fieldsBefore;
        m_query = queryBefore;
        emit(IssuesError{result->error().message});
        co_return;
    }
    takeFirstPage(result->value());
    emit(loadedFirst());
}

QCoro::Task<> IssuesBloc::sortIssuesMulti(QList<model::InstanceField> sorters)
{
    emit(loading());
    const auto fieldsBefore = m_instanceFields;
    const auto queryBefore = m_query;
    resetSort(m_instanceFields);
    for (qsizetype i = 0; i < sorters.size(); ++i) {
        const auto &sorter = sorters[i];
        // Fields are matched by id, or by name when they have none; a sorter with neither is
        // skipped.
        const model::OptString key = sorter.id ? sorter.id : sorter.name;
        if (!key)
            continue;
        for (auto &field : m_instanceFields) {
            if ((field.id ? field.id : field.name) == key) {
                // The number is the sorter's place in the given list. If the second of three is
                // skipped, the others get 1 and 3; the gap does no harm because buildOrderByClause
                // only compares the numbers.
                field = field.copyWith(sorter.asc.value_or(false), true, std::nullopt, i + 1);
                break;
            }
        }
    }
    // No ordering is needed in this fallback, since the next step sets one.
    if (!m_query)
        m_query = ListQuery::fromJql(QStringLiteral("assignee = currentUser()"));
    // Built from the list's own fields, not from the sorters, so a sorter that matches no field
    // drops out. With none left the clause is "ORDER BY created".
    m_query->orderBy = ListJql::buildOrderByClause(m_instanceFields);
    const auto result = co_await firstPage();
    if (!result)
        co_return;
    if (result->isError()) {
        m_instanceFields = fieldsBefore;
        m_query = queryBefore;
        // Unlike the failures in clearSort and clearSearch, this one keeps the list on screen and
        // passes the error along as a message.
        IssuesLoaded failed = loaded();
        failed.message = result->error().message;
        emit(failed);
        co_return;
    }
    takeFirstPage(result->value());
    m_selectedIssue = m_issues.isEmpty() ? nullptr : m_issues.first();
    emit(loaded());
}

QCoro::Task<> IssuesBloc::changeView(stored::IssueListViewEnum viewType)
{
    m_viewType = viewType;
    co_await m_services.preferences.setIssueListView(viewType);
    emit(loadedFirst());
}

QCoro::Task<> IssuesBloc::toggleDisplayFields(model::InstanceField field)
{
    // Sent before the mark is changed, so this state still holds the old marks and only tells that
    // a change is under way. The state after saving carries the new ones.
    IssuesLoaded marked = loadedFirst();
    marked.fieldsChanged = true;
    emit(marked);
    for (auto &known : m_instanceFields) {
        if (known == field) {
            known = known.copyWith(std::nullopt, std::nullopt, !known.isSelected.value_or(false));
            break;
        }
    }
    // The preference is written as a whole, so the ids of all marked fields are gathered anew in
    // the order of the field list.
    QStringList shown;
    for (const auto &known : m_instanceFields) {
        if (known.isSelected.value_or(false))
            shown << known.id.value_or(QString());
    }
    co_await m_services.preferences.setSelectedFields(shown);
    emit(loadedFirst());
}

QCoro::Task<> IssuesBloc::createFilter(QString name)
{
    // The filter is saved from the composed query, so the current search and ordering become part
    // of it. Success and failure both end in a loaded state that differs only in its message.
    IssuesLoaded creating = loaded();
    creating.isCreatingFilter = true;
    emit(creating);
    // Arguments are named first: GCC 12 loses temporaries inside a co_await expression.
    const QString jql = m_query ? m_query->compose() : QString();
    const auto result = co_await m_filters.createFilter(name, jql);
    IssuesLoaded done = loaded();
    done.message = result.hasValue() ? QStringLiteral("filterCreatedSuccessfully") : QStringLiteral("filterFailedToBeCreated");
    emit(done);
}

qsizetype IssuesBloc::indexOf(const model::IssuePtr &issue) const
{
    if (!issue)
        return -1;
    for (qsizetype i = 0; i < m_issues.size(); ++i) {
        // Compares the records, not the pointers, so a separately read copy of an issue can be
        // found. Empty entries are skipped.
        if (m_issues[i] && *m_issues[i] == *issue)
            return i;
    }
    return -1;
}

bool IssuesBloc::isSelected(const model::IssuePtr &issue) const
{
    return issue && m_selectedIssue && *issue == *m_selectedIssue;
}

void IssuesBloc::replaceIssue(const model::IssuePtr &issue, std::function<void(model::Issue &)> change,
                              bool refreshSelected, const std::optional<QString> &message)
{
    const qsizetype at = indexOf(issue);
    // An issue that is not listed, or has no fields, is left alone, as the callbacks write to its
    // fields. The state is still emitted, so a message reaches the screen either way.
    if (at >= 0 && m_issues[at]->fields) {
        // The change goes to a copy, since emitted states share the old record. The selection is
        // moved to the copy as well; otherwise it would go on showing the old values.
        model::IssuePtr changed = editableCopy(*m_issues[at]);
        change(*changed);
        if (isSelected(changed))
            m_selectedIssue = changed;
        QList<model::IssuePtr> issues = m_issues;
        issues[at] = changed;
        m_issues = issues;
    }
    IssuesLoaded state = loaded();
    state.refreshSelectedIssue = refreshSelected && isSelected(issue);
    state.message = message;
    emit(state);
}

bool IssuesBloc::isSignedInUser(const model::JiraUser &user) const
{
    const auto me = m_services.currentUser ? m_services.currentUser() : std::nullopt;
    if (!me)
        return false;
    // Two missing or empty values do not count as the same, or a user without an id would match
    // every other such user.
    const auto same = [](const model::OptString &a, const model::OptString &b) { return a && !a->isEmpty() && a == b; };
    if (cloud())
        return same(me->accountId, user.accountId);
    // On Data Center either the user name or the key is enough to match.
    return same(me->username, user.name) || same(me->key, user.key);
}

// Builds the signed-in user in the shape of a Jira user record, so that the fromJson of watchers
// and voters can read it. Values that are missing, or a missing user, become empty strings.
boost::json::object IssuesBloc::signedInUserJson(bool withEmail) const
{
    const auto me = m_services.currentUser ? m_services.currentUser() : std::nullopt;
    const User user = me.value_or(User{});
    const auto text = [](const model::OptString &value) { return JsonBody::string(value.value_or(QString())); };
    const QString base = user.baseUrl.value_or(QString());
    // A user name may hold "&", "+" or blanks: encoded, it names the user and nothing more.
    RestUrl selfUrl(base);
    selfUrl.path(u"/rest/api/2/user");
    if (cloud())
        selfUrl.query(u"accountId", user.accountId.value_or(QString()));
    else
        selfUrl.query(u"username", user.username.value_or(QString()));
    const QString self = selfUrl;
    boost::json::object record{{"self", JsonBody::string(self)},
                               {"key", text(user.key)},
                               {"name", text(user.username)},
                               {"accountId", text(user.accountId)},
                               {"displayName", text(user.displayName)},
                               {"avatarUrls", boost::json::object{{"48x48", text(user.avatarURL)}}}};
    if (withEmail)
        record["emailAddress"] = text(user.emailAddress);
    return record;
}

// The shared course of watching and voting: show the issue as being updated, send the request, and
// change the listed issue only after it succeeded. An error therefore needs no undoing; it is
// emitted as a message over unchanged data.
QCoro::Task<> IssuesBloc::markIssue(model::IssuePtr issue, std::function<QCoro::Task<Result<Nothing>>()> request,
                                    std::function<void(model::Fields &)> change, QString doneMessage)
{
    IssuesLoaded started = loaded();
    started.updatingIssue = issue;
    emit(started);
    const Result<Nothing> result = co_await request();
    if (result.isError()) {
        IssuesLoaded failed = loaded();
        failed.message = result.error().message;
        emit(failed);
        co_return;
    }
    // The callback is taken by reference, which holds because replaceIssue runs it before
    // returning.
    replaceIssue(issue, [&change](model::Issue &listed) { change(*listed.fields); }, true, doneMessage);
}

QCoro::Task<> IssuesBloc::watchIssue(model::IssuePtr issue)
{
    // Read once, before the request. The call, the local change and the message all follow this
    // one value, so they cannot disagree if the issue is replaced during the wait.
    const bool watching = issue->fields && issue->fields->watches && issue->fields->watches->isWatching.value_or(false);
    const auto me = m_services.currentUser ? m_services.currentUser() : std::nullopt;
    const QString user = me ? (cloud() ? me->accountId : me->username).value_or(QString()) : QString();
    const QString key = issue->key.value_or(QString());
    const auto request = [this, watching, key, user] {
        return watching ? m_watches.removeWatcher(key, user) : m_watches.addWatcher(key, user);
    };
    const auto change = [this, watching](model::Fields &fields) {
        // An issue loaded without watch data stays without it, instead of getting a count made up
        // from nothing.
        if (!fields.watches)
            return;
        model::Watches watches = *fields.watches;
        if (watching) {
            watches.watchers.removeIf([this](const model::Watcher &w) { return isSignedInUser(w); });
            // Never below zero: a missing count is taken as 0, and 0 - 1 is held at 0.
            watches.watchCount = std::max<qint64>(0, watches.watchCount.value_or(0) - 1);
        } else {
            // The list is not read again after the request, so the new watcher's record is made
            // from the signed-in user.
            watches.watchers << model::Watcher::fromJson(signedInUserJson(true));
            watches.watchCount = watches.watchCount.value_or(0) + 1;
        }
        watches.isWatching = !watching;
        fields.watches = watches;
    };
    const QString done = watching ? QStringLiteral("removedSuccessfully") : QStringLiteral("addedSuccessfully");
    co_await markIssue(issue, request, change, done);
}

QCoro::Task<> IssuesBloc::voteForAnIssue(model::IssuePtr issue)
{
    // As with watching, the state before the request decides the call, the local change and the
    // message.
    const bool voted = issue->fields && issue->fields->votes && issue->fields->votes->hasVoted.value_or(false);
    const QString key = issue->key.value_or(QString());
    const auto request = [this, voted, key] { return m_votes.voteUnvoteForAnIssue(voted, key); };
    const auto change = [this, voted](model::Fields &fields) {
        if (!fields.votes)
            return;
        model::Votes votes = *fields.votes;
        if (voted) {
            votes.voters.removeIf([this](const model::Voter &v) { return isSignedInUser(v); });
            // The count is lowered by one whether or not the user was found among the voters,
            // since the voter list may be empty while the count is not.
            votes.votes = std::max<qint64>(0, votes.votes.value_or(0) - 1);
        } else {
            votes.voters << model::Voter::fromJson(signedInUserJson(false));
            votes.votes = votes.votes.value_or(0) + 1;
        }
        votes.hasVoted = !voted;
        fields.votes = votes;
    };
    const QString done = voted ? QStringLiteral("voteRemovedToast") : QStringLiteral("successfulVoteToast");
    co_await markIssue(issue, request, change, done);
}

QCoro::Task<> IssuesBloc::updateAssignee(model::IssuePtr issue, model::JiraUser user)
{
    IssuesLoaded started = loaded();
    started.updatingIssue = issue;
    emit(started);
    const QString key = issue->key.value_or(QString());
    const auto result = co_await m_users.setIssueAssignee(user, key);
    if (result.isError()) {
        IssuesLoaded failed = loaded();
        failed.message = user.displayName.value_or(QString()) + QStringLiteral(" failed to be assigned to ") + key;
        emit(failed);
        co_return;
    }
    // The assignee is a type of its own, so the user is carried over through its JSON form.
    const model::Assignee assignee = model::Assignee::fromJson(user.toJson());
    replaceIssue(issue, [assignee](model::Issue &listed) { listed.fields->assignee = assignee; }, true);
}

QCoro::Task<> IssuesBloc::deleteIssue(model::IssuePtr issue)
{
    IssuesLoaded started = loaded();
    started.updatingIssue = issue;
    emit(started);
    const QString key = issue->key.value_or(QString());
    const auto result = co_await m_remote.deleteIssue(key);
    if (result.isError()) {
        IssuesLoaded failed = loaded();
        failed.message = result.error().message;
        emit(failed);
        co_return;
    }
    // Looked up only after the wait, because the list may have changed in the meantime and an
    // earlier index could point to another issue.
    const qsizetype at = indexOf(issue);
    if (at >= 0) {
        QList<model::IssuePtr> issues = m_issues;
        issues.removeAt(at);
        // When the last of three is deleted, at is 2 and two issues remain, so min(2, 1) = 1
        // selects the new last one. An emptied list selects nothing.
        if (isSelected(issue)) {
            // The selection moves to the issue that took the deleted one's place.
            m_selectedIssue = issues.isEmpty() ? nullptr : issues[std::min(at, issues.size() - 1)];
        }
        m_issues = issues;
        // An unknown total, as on Cloud, stays unknown.
        if (m_total)
            m_total = std::max<qint64>(0, *m_total - 1);
    }
    IssuesLoaded done = loaded();
    done.message = QStringLiteral("deleted");
    emit(done);
}

QCoro::Task<> IssuesBloc::editIssue(model::IssuePtr issue)
{
    IssuesLoaded started = loaded();
    started.updatingIssue = issue;
    emit(started);
    // Reads just this issue again, with the same fields as the list pages, so that the fresh
    // record can draw the same card.
    IssueSearchPage page;
    page.maxResults = 1;
    page.fields = m_pageFields;
    const QString jql = QStringLiteral("key in (") + Jql::quote(issue->key.value_or(QString())) + QLatin1Char(')');
    const auto result = co_await m_remote.getIssues(jql, page);
    // Asked after the wait and before the list is changed, so it reflects the selection as it is
    // now.
    const bool selected = isSelected(issue);
    if (result.hasValue() && !result.value().issues.isEmpty()) {
        const model::IssuePtr fresh = result.value().issues.first();
        const qsizetype at = indexOf(issue);
        // The answer is used only if it is the same issue and that issue is still listed. On a
        // failure the old record stays, and the details are still told to refresh when the issue
        // is selected.
        if (at >= 0 && *fresh == *issue) {
            QList<model::IssuePtr> issues = m_issues;
            issues[at] = fresh;
            m_issues = issues;
            if (selected)
                m_selectedIssue = fresh;
        }
    }
    IssuesLoaded done = loaded();
    done.refreshSelectedIssue = selected;
    emit(done);
}

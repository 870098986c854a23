/*
 * Fetches and changes what a Jira board shows. A public method fills a BoardsRevampValues with
 * what its endpoint reads, and url() turns that into an address for the ApiService, which gets a
 * reader for the JSON answer along with it. Issues, epics and boards go through allIssues or
 * allPages, which repeat the request with a new offset until PageWalk ends the walk; the rest is
 * one request each. Those two coroutines use m_api after each wait, so this object and the
 * ApiService it refers to must outlive the tasks.
 */
#include "network/extensions/boards/boards_revamp_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/boards/boards_revamp_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/page_walk.h"

#include <boost/json.hpp>

#include <QUrl>

#include <stdexcept>

namespace json = boost::json;
using namespace model;

namespace {

// Jira answers a rank of several issues with 207 and one entry per issue: an entry whose status is
// not 2xx is a failed rank, not a success.
Nothing rankAnswer(const json::value &body)
{
    const auto *object = body.if_object();
    const auto *entries = object && object->contains("entries") ? object->at("entries").if_array() : nullptr;
    // An answer without a list of entries counts as a success, and so does an empty list, for
    // which the loop does not run.
    if (!entries)
        return {};
    for (const json::value &entry : *entries) {
        const auto *fields = entry.if_object();
        const json::value *status = fields ? fields->if_contains("status") : nullptr;
        // Integer division keeps the hundreds: 204 / 100 is 2 and passes, 400 / 100 is 4 and
        // fails. A missing or non-integer status fails too.
        if (status && status->is_int64() && status->get_int64() / 100 == 2)
            continue;
        const json::value *errors = fields ? fields->if_contains("errors") : nullptr;
        // The order of the checks matters: as_array() needs an array and front() a non-empty one.
        // Without a usable text the general message below is thrown.
        if (errors && errors->is_array() && !errors->as_array().empty() && errors->as_array().front().is_string())
            throw std::runtime_error(std::string(errors->as_array().front().as_string()));
        throw std::runtime_error("The issue could not be ranked");
    }
    return {};
}

// The body arrives as an rvalue, so fromJson can take over its parts.
IssueList readIssues(json::value &&body)
{
    return IssueList::fromJson(std::move(body));
}

// The base address is read again on every call, so a walk over pages asks for it once per page.
QString url(const ApiService &api, BoardsRevampEndpoints endpoint, const BoardsRevampValues &values)
{
    return getStringRepresentation(endpoint, api.currentBaseUrl(), values);
}

// The other values keep their defaults, among them offset 0, which means the first page.
BoardsRevampValues ofBoard(qint64 boardId)
{
    BoardsRevampValues values;
    values.boardId = boardId;
    return values;
}

// Transitions name the issue by id, while the rank and flag bodies use keyOf.
BoardsRevampValues ofIssue(const Issue &issue)
{
    BoardsRevampValues values;
    values.issueId = issue.id;
    return values;
}

// An issue without a key becomes an empty string, not a missing entry.
json::string keyOf(const Issue &issue)
{
    return json::string(issue.key.value_or(QString()).toStdString());
}

} // namespace

BoardsRevampApiCalls::BoardsRevampApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<IssueList>> BoardsRevampApiCalls::getBoardIssues(Board board, QString jql)
{
    BoardsRevampValues values;
    values.boardId = board.id;
    // The address builder chooses the base JQL by this type; unset, a scrum board would not be
    // narrowed to its open sprints.
    values.boardType = board.type;
    values.jql = jql;
    return allIssues(BoardsRevampEndpoints::getBoardIssues, std::move(values));
}

QCoro::Task<Result<IssueList>> BoardsRevampApiCalls::getBoardIssuesForSprint(qint64 boardId, QString jql,
                                                                              qint64 sprintId)
{
    auto values = ofBoard(boardId);
    values.jql = jql;
    values.sprintId = sprintId;
    return allIssues(BoardsRevampEndpoints::getBoardIssuesForSprint, std::move(values));
}

QCoro::Task<Result<IssueList>> BoardsRevampApiCalls::getBacklogIssues(qint64 boardId, QString jql)
{
    auto values = ofBoard(boardId);
    values.jql = jql;
    return allIssues(BoardsRevampEndpoints::getBacklogIssues, std::move(values));
}

QCoro::Task<Result<BoardQuickFiltersResponse>> BoardsRevampApiCalls::getBoardQuickFilters(qint64 boardId)
{
    auto values = ofBoard(boardId);
    // Decides between two different resources for the quick filters.
    values.environmentType = m_api.currentEnvironment();
    return m_api.getRequest<BoardQuickFiltersResponse>(url(m_api, BoardsRevampEndpoints::getAllQuickFilters, values),
                                                       &BoardQuickFiltersResponse::fromJson);
}

QCoro::Task<Result<SprintsResponse>> BoardsRevampApiCalls::getBoardSprints(qint64 boardId, bool isBacklog)
{
    auto values = ofBoard(boardId);
    values.isBacklog = isBacklog;
    return m_api.getRequest<SprintsResponse>(url(m_api, BoardsRevampEndpoints::getSprints, values),
                                             &SprintsResponse::fromJson);
}

// Sends no state filter, unlike getBoardSprints, and hands the error side on untouched, as the
// caller reads its answer from it.
QCoro::Task<Result<SprintsResponse>> BoardsRevampApiCalls::checkIfBoardIsScrum(qint64 boardId)
{
    return m_api.getRequest<SprintsResponse>(url(m_api, BoardsRevampEndpoints::checkIfBoardIsScrum, ofBoard(boardId)),
                                             &SprintsResponse::fromJson);
}

QCoro::Task<Result<EpicsResponse>> BoardsRevampApiCalls::getBoardEpics(qint64 boardId)
{
    return allPages<EpicsResponse>(BoardsRevampEndpoints::getEpics, ofBoard(boardId));
}

// Takes the values by copy: a coroutine's parameters live in its frame, while a reference to a
// caller's local would dangle after the first wait.
template<typename Page>
QCoro::Task<Result<Page>> BoardsRevampApiCalls::allPages(BoardsRevampEndpoints endpoint, BoardsRevampValues values)
{
    PageWalk walk(QUrl(url(m_api, endpoint, values)).path());
    // Only the items are gathered from the pages; other fields, save isLast, stay as
    // default-constructed.
    Page all;
    bool more = true;
    while (more) {
        // Must be set before the address is built, or the same page would be asked for again.
        values.startAt = walk.offset();
        auto next = co_await m_api.getRequest<Page>(url(m_api, endpoint, values), &Page::fromJson);
        // Returns the failed page's error and drops the items gathered so far.
        if (next.isError())
            co_return next;
        const Page &page = next.value();
        more = walk.take(all.values, page.values, {page.startAt, page.total, page.isLast},
                         [](const auto &item) { return PageWalk::key(item.id); });
    }
    // Describes the whole walk, not the last page: false only if the walk reports that it was cut.
    all.isLast = !walk.cut();
    co_return all;
}

QCoro::Task<Result<BoardConfiguration>> BoardsRevampApiCalls::getBoardConfiguration(qint64 boardId)
{
    return m_api.getRequest<BoardConfiguration>(
        url(m_api, BoardsRevampEndpoints::getBoardConfiguration, ofBoard(boardId)), &BoardConfiguration::fromJson);
}

QCoro::Task<Result<BoardsResponse>> BoardsRevampApiCalls::getBoardsForProject(Project project)
{
    BoardsRevampValues values;
    values.projectKey = project.key;
    return allPages<BoardsResponse>(BoardsRevampEndpoints::getBoardsForProject, std::move(values));
}

// Names the issue in the query, where getTransitionsIssueDestinations puts it in the path; both
// answers are read into the same model.
QCoro::Task<Result<TransitionDestinationResponse>> BoardsRevampApiCalls::getBoardIssueTransitions(Issue issue)
{
    const AnswerReader<TransitionDestinationResponse> reader = [](json::value &&body) {
        return TransitionDestinationResponse::fromJson(std::move(body));
    };
    return m_api.getRequest<TransitionDestinationResponse>(url(m_api, BoardsRevampEndpoints::issueTransitions, ofIssue(issue)),
                                                           reader);
}

QCoro::Task<Result<TransitionDestinationResponse>> BoardsRevampApiCalls::getTransitionsIssueDestinations(Issue issue)
{
    const AnswerReader<TransitionDestinationResponse> reader = [](json::value &&body) {
        return TransitionDestinationResponse::fromJson(std::move(body));
    };
    return m_api.getRequest<TransitionDestinationResponse>(
        url(m_api, BoardsRevampEndpoints::getTransitionsIssueDestinations, ofIssue(issue)), reader);
}

QCoro::Task<Result<Nothing>> BoardsRevampApiCalls::addFlag(Issue issue)
{
    return setFlag(std::move(issue), true);
}

QCoro::Task<Result<Nothing>> BoardsRevampApiCalls::removeFlag(Issue issue)
{
    return setFlag(std::move(issue), false);
}

QCoro::Task<Result<Nothing>> BoardsRevampApiCalls::rankIssue(QList<Issue> issues, std::optional<Issue> rankAfter,
                                                             std::optional<Issue> rankBefore,
                                                             std::optional<qint64> rankCustomFieldId)
{
    // Issues A-1 and A-2 after B-3 give issues ["A-1","A-2"], rankCustomFieldId null and
    // rankAfterIssue "B-3".
    json::array keys;
    for (const Issue &issue : issues)
        keys.push_back(keyOf(issue));
    json::object body{{"issues", std::move(keys)},
                      {"rankCustomFieldId", rankCustomFieldId ? json::value(*rankCustomFieldId) : json::value()}};
    // With both neighbours given only the first is sent; with neither, the request goes out
    // without a position.
    if (rankAfter)
        body["rankAfterIssue"] = keyOf(*rankAfter);
    else if (rankBefore)
        body["rankBeforeIssue"] = keyOf(*rankBefore);
    return m_api.putRequest<Nothing>(url(m_api, BoardsRevampEndpoints::rankIssue, {}), &rankAnswer, json::value(body));
}

QCoro::Task<Result<IssueList>> BoardsRevampApiCalls::allIssues(BoardsRevampEndpoints endpoint,
                                                                BoardsRevampValues values)
{
    // The agile lists answer a page at a time; a failing later page fails the
    // whole list rather than cutting it short.
    PageWalk walk(QUrl(url(m_api, endpoint, values)).path());
    // Keeps the first page whole, as the source of the list's fields other than its issues.
    std::optional<IssueList> first;
    QList<IssuePtr> issues;
    bool more = true;
    while (more) {
        values.startAt = walk.offset();
        auto next = co_await getIssues(url(m_api, endpoint, values));
        if (next.isError())
            co_return next;
        const IssueList &page = next.value();
        if (!first)
            first = page;
        // A null entry yields no key instead of being dereferenced.
        more = walk.take(issues, page.issues, {page.startAt, page.total, page.isLast},
                         [](const IssuePtr &issue) { return issue ? PageWalk::key(issue->id) : std::nullopt; });
    }
    // The loop runs at least once and leaves early on an error, so the first page is set here.
    IssueList all = first->copyWith(issues);
    all.isLast = !walk.cut();
    co_return all;
}

QCoro::Task<Result<IssueList>> BoardsRevampApiCalls::getIssues(QString address)
{
    return m_api.getRequest<IssueList>(address, &readIssues);
}

// Both flag endpoints share one address, so the flag in the body is what tells setting from
// clearing.
QCoro::Task<Result<Nothing>> BoardsRevampApiCalls::setFlag(Issue issue, bool flag)
{
    TypedOptions options;
    options.bodyData = json::object{{"issueKeys", json::array{keyOf(issue)}}, {"flag", flag}};
    return m_api.postRequest<Nothing>(
        url(m_api, flag ? BoardsRevampEndpoints::addFlag : BoardsRevampEndpoints::removeFlag, {}), &ignoreBody,
        std::move(options));
}

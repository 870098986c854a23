/*
 * Builds the requests behind a project's issue list, sends them through the ApiService and turns
 * the answers into records or errors. The three GraphQL calls use a reader that yields a
 * GatewayAnswer, holding either a reported error or a parsed record; resultOf or the paging loop
 * then folds that into one Result. Reading the rows is the one call that can send several
 * requests, each answer's cursor going into the next body. The changes to issues go to REST paths
 * instead and give back no data. No results are kept between calls: the object holds just a
 * reference to the ApiService, which must outlive it.
 */
#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/business_projects/business_project_queries.h"
#include "network/extensions/business_projects/cloud_issue_list_project_mode_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/graphql/graphql_request.h"
#include "network/extensions/jql.h"

#include <boost/json.hpp>

#include <QSet>

namespace json = boost::json;
using namespace model;

namespace {

// The base URL is read at the moment of the call, so a URL built earlier keeps pointing at the
// site that was current then.
QString url(const ApiService &api, CloudIssueListProjectModeEndpoints endpoint,
            const std::optional<QString> &issueKey = std::nullopt)
{
    return api.currentBaseUrl() + getStringPresentation(endpoint, issueKey);
}

// Keeps the order and any duplicates of the input; an empty list gives an empty array, not null.
json::array texts(const QStringList &values)
{
    json::array array;
    for (const QString &value : values)
        array.push_back(JsonBody::string(value));
    return array;
}

/// A gateway answer read into its record, or the error it reports instead.
template<typename T>
struct GatewayAnswer
{
    // Both readers fill exactly one of `error` and `value`. Code that has ruled out an error
    // dereferences `value` without a further check, so a new reader must keep to this.
    std::optional<ErrorDataModel> error;
    std::optional<T> value;
    /// The cursor of the next page of rows, when the answer says there is one.
    std::optional<QString> endCursor;
};

// The reader for answers that come as a single page: it leaves `endCursor` empty. Errors are
// looked for before parsing, because a GraphQL answer can report errors in its body although the
// HTTP request itself succeeded.
template<typename T>
AnswerReader<GatewayAnswer<T>> gatewayReader()
{
    return [](json::value &&body) {
        if (auto error = GraphQl::reportedError(body))
            return GatewayAnswer<T>{std::move(error), std::nullopt, std::nullopt};
        return GatewayAnswer<T>{std::nullopt, T::fromJson(body), std::nullopt};
    };
}

// Walks down nested members, one key per level, and gives nullptr as soon as one is absent. The
// result points into `body`, so it is valid only while that value lives unchanged.
const json::value *path(const json::value &body, std::initializer_list<std::string_view> keys)
{
    const json::value *value = &body;
    for (const std::string_view key : keys) {
        value = JsonBody::member(*value, key);
        if (!value)
            return nullptr;
    }
    return value;
}

// Reads one page of rows. Two kinds of error come first: those reported for the whole answer, then
// a list object that has a "message" but no "edges". Only after both is the body parsed as rows.
GatewayAnswer<JiraIssueList> readListPage(json::value &&body)
{
    if (auto error = GraphQl::reportedError(body))
        return {std::move(error), std::nullopt, std::nullopt};
    const json::value *list = path(body, {"data", "jira", "list"});
    // The list is a union: a QueryError carries a message where the rows would be.
    if (list && !JsonBody::member(*list, "edges") && JsonBody::member(*list, "message"))
        return {GraphQl::errorOf(*list), std::nullopt, std::nullopt};
    // `list` still points into `body` here, so the body is parsed in place and must not be moved
    // away before the page info below has been read.
    GatewayAnswer<JiraIssueList> page{std::nullopt, JiraIssueList::fromJson(body), std::nullopt};
    const json::value *more = list ? path(*list, {"pageInfo", "hasNextPage"}) : nullptr;
    const json::value *cursor = list ? path(*list, {"pageInfo", "endCursor"}) : nullptr;
    // A next page needs both hasNextPage set to true and a string cursor. If either is missing or
    // of another type, `endCursor` stays empty and the paging loop treats this page as the last.
    if (more && more->is_bool() && more->as_bool() && cursor && cursor->is_string())
        page.endCursor = JsonBody::text(*cursor);
    return page;
}

// Flattens two layers of failure into one: the request's own error first, then the error the
// gateway reported in its body. Only when neither is there is the record moved out, which relies
// on the reader having set `value`.
template<typename T>
Result<T> resultOf(Result<GatewayAnswer<T>> &&answer)
{
    if (answer.isError())
        return answer.error();
    if (answer.value().error)
        return *answer.value().error;
    return std::move(*answer.value().value);
}

} // namespace

CloudIssueListProjectModeApiCalls::CloudIssueListProjectModeApiCalls(ApiService &api)
    : m_api(api)
{
}

// The first occurrence of an id decides its place. Columns {summary, rank, summary} give {summary,
// rank, issuekey}: the second summary is dropped, and rank stays where the caller put it.
QStringList CloudIssueListProjectModeApiCalls::listFieldIds(const QStringList &columns)
{
    QStringList ids;
    for (const QStringList &part : {columns, QStringList{QStringLiteral("rank"), QStringLiteral("issuekey")}})
        for (const QString &id : part)
            if (!ids.contains(id))
                ids.append(id);
    return ids;
}

// Picks items at hierarchy level 1, items without a parent, and items whose parent belongs to
// another project. A lower-level item whose parent is in this same project is therefore left out.
QString CloudIssueListProjectModeApiCalls::defaultListJql(const QString &projectKey)
{
    const QString key = Jql::quote(projectKey);
    // The single arg() call fills both %1 places with the quoted key.
    return QStringLiteral("project = %1 AND (hierarchyLevel = 1 OR parent IS EMPTY OR (parent IS NOT EMPTY AND "
                          "parentProject != %1)) AND type in standardIssueTypes() ORDER BY Rank ASC")
        .arg(key);
}

// Apart from the cloud id, JQL, field ids and cursor, the variables are fixed, so the pages of one
// listing differ in nothing but `after`.
json::value CloudIssueListProjectModeApiCalls::listItemsBody(const QString &cloudId, const QString &jql,
                                                             const QStringList &fieldIds,
                                                             const std::optional<QString> &after)
{
    json::object variables{{"isUnreadCommentsEnabled", true},
                           {"cloudId", JsonBody::string(cloudId)},
                           {"jql", JsonBody::string(jql)},
                           {"first", kRowsPerPage}};
    // The variable is left out for the first page rather than sent as null.
    if (after)
        variables["after"] = JsonBody::string(*after);
    variables["fieldIds"] = texts(fieldIds);
    variables["withConfluenceLinks"] = false;
    variables["includeDoneItems"] = true;
    variables["isParentFieldVisible"] = true;
    variables["isDevSummaryFieldVisible"] = true;
    variables["includeIsVerifiedInTeamFragment"] = true;
    return json::object{{"operationName", "JWMListViewItems"},
                        {"variables", std::move(variables)},
                        {"query", BusinessProjectQueries::listViewItems()}};
}

// Chooses the shape of the edit by field id. With labels and the value ["a","b"] the body is
// {"update":{"labels":[{"set":["a","b"]}]}}; with priority and "High" it is
// {"fields":{"priority":{"name":"High"}}}. Other ids put the value directly under their own name
// in "fields".
json::value CloudIssueListProjectModeApiCalls::editBody(const QString &fieldId, const json::value &value)
{
    // Here the value becomes the whole "fields" object, so the caller must pass an object already
    // keyed by field name, not a bare estimate.
    if (fieldId == u"timeoriginalestimate")
        return json::object{{"fields", value}};
    if (fieldId == u"labels")
        return json::object{{"update", {{"labels", json::array{json::object{{"set", value}}}}}}};
    if (fieldId == u"priority")
        return json::object{{"fields", {{"priority", {{"name", value}}}}}};
    // The key is known only at run time, so it is set by index instead of in a braced list.
    json::object fields;
    fields[fieldId.toStdString()] = value;
    return json::object{{"fields", std::move(fields)}};
}

QCoro::Task<Result<CloudTenantInfo>> CloudIssueListProjectModeApiCalls::getCloudId()
{
    return m_api.getRequest<CloudTenantInfo>(url(m_api, CloudIssueListProjectModeEndpoints::tenantInfo),
                                             [](json::value &&body) { return CloudTenantInfo::fromJson(body); });
}

// Requests pages one after another until there is no further cursor, the sink declines or
// something fails. A failure on a later page returns just the error: the rows gathered so far are
// dropped from the result, though the sink has already been given them.
QCoro::Task<Result<JiraIssueList>> CloudIssueListProjectModeApiCalls::getCloudIssueList(QString cloudId,
                                                                                        QStringList fieldIds,
                                                                                        std::optional<QString> jql,
                                                                                        Project project,
                                                                                        PageSink onPage)
{
    // The default query is used only when no JQL is given at all; an empty string that is present
    // is sent as it is.
    const QString query = jql ? *jql : defaultListJql(project.key.value_or(QString()));
    const QStringList ids = listFieldIds(fieldIds);
    // Built once before the loop, so all pages come from the same site even if the current base
    // URL changes between requests.
    const QString target = url(m_api, CloudIssueListProjectModeEndpoints::listItems);
    // Only the edges are gathered here; other members of the returned list keep their defaults
    // instead of taking a page's values.
    JiraIssueList rows;
    std::optional<QString> after;
    QSet<QString> cursors;
    for (;;) {
        // Options and reader are moved into the request, so each round builds fresh ones.
        TypedOptions options;
        options.bodyData = listItemsBody(cloudId, query, ids, after);
        AnswerReader<GatewayAnswer<JiraIssueList>> reader = &readListPage;
        auto answer = co_await m_api.postRequest<GatewayAnswer<JiraIssueList>>(target, std::move(reader),
                                                                                std::move(options));
        if (answer.isError())
            co_return answer.error();
        GatewayAnswer<JiraIssueList> &page = answer.value();
        if (page.error)
            co_return *page.error;
        // The rows are added before the sink is asked, so a page the sink answers with false is
        // still part of the result. With full pages, 60 rows arrive as 25, 25 and 10, and a sink
        // that declines after the second page leaves 50.
        rows.edges.append(page.value->edges);
        if (onPage && !onPage(*page.value))
            co_return rows;
        if (!page.endCursor)
            co_return rows;
        // A cursor seen before would repeat pages without end.
        if (cursors.contains(*page.endCursor))
            co_return ErrorDataModel{500, QStringLiteral("The site repeated the page cursor %1").arg(*page.endCursor)};
        // The cursor is recorded before it is used for the next request, so even a page that names
        // its own cursor as the next one is caught.
        cursors.insert(*page.endCursor);
        after = page.endCursor;
    }
}

// Sends a single request for the first 100 entries and follows no cursor. The operation is named
// both in the URL and in the body.
QCoro::Task<Result<JiraAvailableFieldsResponse>> CloudIssueListProjectModeApiCalls::getAvailableFields(Project project)
{
    TypedOptions options;
    options.bodyData = json::object{
        {"operationName", "JiraBusinessAvailableFieldsListView"},
        {"variables",
         {{"projectKey", jsonText(project.key)}, {"issueOperation", "VIEW"}, {"first", 100}}},
        {"query", BusinessProjectQueries::availableFields()}};
    const QString target = url(m_api, CloudIssueListProjectModeEndpoints::availableFields);
    AnswerReader<GatewayAnswer<JiraAvailableFieldsResponse>> reader = gatewayReader<JiraAvailableFieldsResponse>();
    auto answer = co_await m_api.postRequest<GatewayAnswer<JiraAvailableFieldsResponse>>(target, std::move(reader),
                                                                                           std::move(options));
    co_return resultOf(std::move(answer));
}

QCoro::Task<Result<FilterData>> CloudIssueListProjectModeApiCalls::getCloudProjectListFilters(QString cloudId,
                                                                                              Project project)
{
    // The key is quoted once and then used in both JQL texts below, the project filter and the
    // sprint context.
    const QString key = Jql::quote(project.key.value_or(QString()));
    json::object variables{
        {"cloudId", JsonBody::string(cloudId)},
        {"first", 50},
        {"jql", JsonBody::string(QStringLiteral("project = ") + key)},
        {"shouldFetchSoftwareFields", true},
        {"shouldFetchGoalsField", false},
        {"goalsJqlTerm", ""},
        {"sprintsJqlContext",
         JsonBody::string(QStringLiteral("project = %1 AND (sprint in openSprints() OR sprint in futureSprints())")
                              .arg(key))}};
    TypedOptions options;
    options.bodyData =
        json::object{{"query", BusinessProjectQueries::initialFilterValues()}, {"variables", std::move(variables)}};
    const QString target = url(m_api, CloudIssueListProjectModeEndpoints::initialFilterValues);
    AnswerReader<GatewayAnswer<FilterData>> reader = gatewayReader<FilterData>();
    auto answer = co_await m_api.postRequest<GatewayAnswer<FilterData>>(target, std::move(reader), std::move(options));
    co_return resultOf(std::move(answer));
}

// `issueType` wins when both types are given. With neither, the error is made here and no request
// is sent; its 500 is not a status from the site.
QCoro::Task<Result<Nothing>> CloudIssueListProjectModeApiCalls::createIssue(Project project, QString summary,
                                                                           std::optional<IssueType> issueType,
                                                                           std::optional<FilterIssueType> issuetype)
{
    if (!issueType && !issuetype)
        co_return ErrorDataModel{500, QStringLiteral("A quick create needs an issue type")};
    // The check above guarantees that `issuetype` holds a value whenever `issueType` does not.
    const OptString typeName = issueType ? issueType->name : issuetype->jqlTerm;
    TypedOptions options;
    options.bodyData = json::object{{"fields",
                                     {{"project", {{"key", jsonText(project.key)}}},
                                      {"summary", JsonBody::string(summary)},
                                      {"issuetype", {{"name", jsonText(typeName)}}}}}};
    const QString target = url(m_api, CloudIssueListProjectModeEndpoints::createIssue);
    AnswerReader<Nothing> reader = &ignoreBody;
    co_return co_await m_api.postRequest<Nothing>(target, std::move(reader), std::move(options));
}

QCoro::Task<Result<Nothing>> CloudIssueListProjectModeApiCalls::editCloudIssueAssignee(std::optional<QString> accountId,
                                                                                      QString issueKey)
{
    return m_api.putRequest<Nothing>(url(m_api, CloudIssueListProjectModeEndpoints::editAssignee, issueKey), &ignoreBody,
                                     json::value(json::object{{"accountId", jsonText(accountId)}}));
}

// Only the body depends on the field, through editBody; the address is the same for all fields of
// an issue.
QCoro::Task<Result<Nothing>> CloudIssueListProjectModeApiCalls::editCloudIssue(QString fieldId, QString issueKey,
                                                                              json::value value)
{
    return m_api.putRequest<Nothing>(url(m_api, CloudIssueListProjectModeEndpoints::editIssue, issueKey), &ignoreBody,
                                     editBody(fieldId, value));
}

/*
 * Sends the REST and GraphQL requests for ideas, views, view sets and insights. REST calls mostly
 * go through getResponse and postResponse, GraphQL calls through gateway, which adds the
 * experimental header and uses one address for queries and mutations alike. Methods that give a
 * Response pass the answer on for the caller to judge; those that give a Body reduce it with
 * AnswerKinds::bodyOf first. Projects and ideas are named to GraphQL by ARIs, which are built from
 * a site prefix that callers make with sitePrefix and pass in.
 */
#include "network/extensions/jpd/jpd_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/answer_kinds.h"
#include "network/extensions/graphql/graphql_request.h"
#include "network/extensions/jpd/jpd_documents.h"
#include "network/extensions/jpd/jpd_endpoints.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

// The caller name given with most requests here; getJPDIssueDetails passes its caller's name
// instead.
const QString className = QStringLiteral("JpdApiCalls");

// Keeps the order and any duplicates of the list; an empty list gives an empty array, not null.
json::array idTexts(const QStringList &values)
{
    json::array array;
    for (const QString &value : values)
        array.push_back(JsonBody::string(value));
    return array;
}

// The view mutations ask for the views' uuids and descriptions.
json::object withViewFlags(json::object variables)
{
    // Assigning by key adds the flag or overwrites one already there, so these two values win over
    // whatever the caller put in.
    variables["isShareViewDialogEnabled"] = true;
    variables["skipDescription"] = false;
    return variables;
}

} // namespace

JpdApiCalls::JpdApiCalls(ApiService &api)
    : m_api(api)
{
}

// The stem that projectAri and ideaAri extend. A cloud id of "c1" gives "ari:cloud:jira:c1".
QString JpdApiCalls::sitePrefix(const QString &cloudId)
{
    return QStringLiteral("ari:cloud:jira:") + cloudId;
}

// With the prefix "ari:cloud:jira:c1" and project 10001 this gives
// "ari:cloud:jira:c1:project/10001". The argument must be the result of sitePrefix, not the bare
// cloud id.
QString JpdApiCalls::projectAri(const QString &sitePrefix, qint64 projectId)
{
    return sitePrefix + QStringLiteral(":project/") + QString::number(projectId);
}

// Ideas are addressed as issues: id "10042" gives a text ending in ":issue/10042". The id is
// appended as it stands, without a check.
QString JpdApiCalls::ideaAri(const QString &sitePrefix, const QString &ideaId)
{
    return sitePrefix + QStringLiteral(":issue/") + ideaId;
}

// The full settings createJPDView sends as "update" for a new view: no grouping, filter or sort,
// and just the summary and key fields. A nullptr is written as JSON null, so those keys are
// present in the body rather than left out.
json::object JpdApiCalls::newViewSettings()
{
    return json::object{{"name", "New View"},
                        {"description", nullptr},
                        {"fields", json::array{"summary", "key"}},
                        {"hidden", json::array{}},
                        {"groupBy", nullptr},
                        {"verticalGroupBy", nullptr},
                        {"groupValues", json::array{}},
                        {"verticalGroupValues", json::array{}},
                        {"hideEmptyGroups", false},
                        {"hideEmptyColumns", false},
                        {"filter", json::array{}},
                        {"sort", json::array{}},
                        {"fieldRollups", json::array{}},
                        {"tableColumnSizes", json::array{}},
                        {"enabledAutoSave", true},
                        {"layoutType", "DETAILED"}};
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getResponse(QString url)
{
    return AnswerKinds::get(m_api, std::move(url), className);
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::postResponse(QString url, json::value body)
{
    return AnswerKinds::post(m_api, std::move(url), std::move(body), {}, className);
}

// The address is the same for each operation, whatever the endpoint's name suggests; the operation
// name, variables and document decide what happens. Awaiting here, instead of returning the inner
// task, keeps the local url alive until the request is done.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::gateway(QString operationName, json::object variables,
                                                        QString document)
{
    const QString url = getStrinRepresentation(JpdEndpoints::getPolarisProjectConfiguration, m_api.currentBaseUrl());
    GraphQlRequest request{std::move(operationName), std::move(variables), std::move(document)};
    co_return co_await GraphQl::post(m_api, url, std::move(request),
                                     HeaderMap{{QStringLiteral("X-Experimentalapi"), QStringLiteral("polaris-v0,Townsquare")}},
                                     className);
}

// The same request as gateway, for callers that need just the body and not the status or failure
// details.
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::gatewayBody(QString operationName, json::object variables,
                                                        QString document)
{
    auto response = co_await gateway(std::move(operationName), std::move(variables), std::move(document));
    co_return AnswerKinds::bodyOf(std::move(response));
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getJiraCloudInstanceTenantInfo()
{
    return getResponse(getStrinRepresentation(JpdEndpoints::getTenantInfo, m_api.currentBaseUrl()));
}

// The empty third argument is the issue key's place, which this address doesn't need; the project
// id comes fourth, as text.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getProjectFields(qint64 projectId)
{
    return getResponse(getStrinRepresentation(JpdEndpoints::getProjectFields, m_api.currentBaseUrl(), std::nullopt,
                                              QString::number(projectId)));
}

// The project id is sent as a JSON string here, while getPolarisDeliveryData and getJPDIssue send
// it as a number.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getJiraProductDiscoveryIssues(qint64 projectId)
{
    return postResponse(getStrinRepresentation(JpdEndpoints::getIssues, m_api.currentBaseUrl()),
                        json::object{{"projectId", QString::number(projectId).toStdString()}});
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getPolarisDeliveryData(qint64 projectId,
                                                                       std::optional<QStringList> issueIds)
{
    json::object body{{"projectId", projectId}};
    // Having a list, not its length, picks the type. Ids "10" and "11" give type "default" with
    // both ids, an empty list gives "default" with an empty array, and no list gives "simple"
    // without the issueIds key.
    if (issueIds) {
        body["issueIds"] = idTexts(*issueIds);
        body["type"] = "default";
    } else {
        body["type"] = "simple";
    }
    body["calculationMode"] = "issue_count";
    body["dateFieldConfigurations"] = json::array{};
    return postResponse(getStrinRepresentation(JpdEndpoints::getDeliveryData, m_api.currentBaseUrl()),
                        std::move(body));
}

// Asks for three named fields plus the project data; includeAllFields is false, so a caller that
// needs another field must have it added to this list.
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::getJPDIssue(QString ideaKey, qint64 projectId)
{
    auto response = co_await postResponse(
        getStrinRepresentation(JpdEndpoints::getIssueDetails, m_api.currentBaseUrl()),
        json::object{{"projectId", projectId},
                     {"issueIdOrKey", JsonBody::string(ideaKey)},
                     {"fields", json::array{"description", "comment", "issuelinks"}},
                     {"includeAllFields", false},
                     {"includeProjectData", true}});
    co_return AnswerKinds::bodyOf(std::move(response));
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getJPDIssueDetails(QString issueKey, QString callerName)
{
    auto response = co_await AnswerKinds::get(
        m_api, getStrinRepresentation(JpdEndpoints::getJPDIssueDetails, m_api.currentBaseUrl(), issueKey),
        std::move(callerName));
    // An answer without a body status becomes none, so the caller can't tell a refusal from a
    // missing answer.
    if (!AnswerKinds::isBodyStatus(response))
        co_return std::nullopt;
    co_return response;
}

QCoro::Task<std::shared_ptr<model::Issue>> JpdApiCalls::getJPDTicket(QString issueKey)
{
    auto response = co_await getResponse(getStrinRepresentation(JpdEndpoints::getIssue, m_api.currentBaseUrl(), issueKey));
    // This check has to come before response is dereferenced below.
    if (!AnswerKinds::isBodyStatus(response))
        co_return std::shared_ptr<model::Issue>();
    try {
        co_return model::Issue::fromJson(response->bodyValue());
    } catch (const std::exception &) {
        // An answer that can't be parsed gives the same null pointer as a refused request, so
        // callers have one case to test and see no parsing exception derived from std::exception.
        co_return std::shared_ptr<model::Issue>();
    }
}

// Asks for one page of at most 100 entries, starting at 0 and sorted by "-created". No further
// page is requested, so a longer history is cut off.
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::getJPDIssueHistory(QString issueKey)
{
    GraphQlRequest request{QString(),
                           json::object{{"issueKey", JsonBody::string(issueKey)},
                                        {"startAt", 0},
                                        {"maxResults", 100},
                                        {"orderBy", "-created"}},
                           JpdDocuments::issueHistory()};
    // The internal endpoint takes no operation name and no experimental header.
    auto response = co_await GraphQl::post(
        m_api, getStrinRepresentation(JpdEndpoints::getIssueHistory, m_api.currentBaseUrl()), std::move(request), {},
        className);
    co_return AnswerKinds::bodyOf(std::move(response));
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::createNewJPDIdea(qint64 issueTypeId, qint64 projectId,
                                                                 QString summary)
{
    // The two ids differ in JSON type: issue type 10005 and project 10000 give
    // {"issuetype":{"id":10005},"project":{"id":"10000"}}. The doubled inner braces are what makes
    // each of them a one-key object.
    json::object fields{{"issuetype", {{"id", issueTypeId}}},
                        {"project", {{"id", QString::number(projectId).toStdString()}}},
                        {"summary", JsonBody::string(summary)}};
    return postResponse(getStrinRepresentation(JpdEndpoints::createIdea, m_api.currentBaseUrl()),
                        json::object{{"fields", std::move(fields)}});
}

// Moves all the given issues in front of beforeKey with a single PUT. The keys are sent in list
// order, and the answer's body is ignored.
QCoro::Task<Result<Nothing>> JpdApiCalls::rankIssue(QStringList issueKeys, QString beforeKey,
                                                    QString rankCustomFieldId)
{
    json::object body{{"issues", idTexts(issueKeys)},
                      {"rankCustomFieldId", JsonBody::string(rankCustomFieldId)},
                      {"rankBeforeIssue", JsonBody::string(beforeKey)}};
    return m_api.putRequest<Nothing>(getStrinRepresentation(JpdEndpoints::rankIssue, m_api.currentBaseUrl()),
                                     &ignoreBody, json::value(std::move(body)));
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getJiraPolarisProjectConfiguration(QString sitePrefix,
                                                                                   qint64 projectId)
{
    // The flags are written out because withViewFlags would set isShareViewDialogEnabled to true,
    // and this query sends false.
    return gateway(QStringLiteral("jira_polaris_ProjectQuery_reduced"),
                   json::object{{"ari", JsonBody::string(projectAri(sitePrefix, projectId))},
                                {"isShareViewDialogEnabled", false},
                                {"skipDescription", false}},
                   JpdDocuments::projectConfiguration());
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getPolarisPlays(QString sitePrefix, qint64 projectId)
{
    return gateway(QStringLiteral("jira_polaris_GetPlaysDataQuery"),
                   json::object{{"project", JsonBody::string(projectAri(sitePrefix, projectId))}},
                   JpdDocuments::plays());
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::getPolarisInsightData(QString sitePrefix, qint64 projectId)
{
    return gateway(QStringLiteral("jira_polaris_GetProjectConfigInsightsQuery"),
                   json::object{{"project", JsonBody::string(projectAri(sitePrefix, projectId))}},
                   JpdDocuments::projectInsights());
}

// Narrows the insights to one idea by sending its ARI as "container". ideaId becomes part of that
// ARI, so it is the id and not a key such as "ABC-1".
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::getIssueInsights(QString ideaId, QString sitePrefix, qint64 projectId)
{
    return gatewayBody(QStringLiteral("jira_polaris_ReadInsights"),
                       json::object{{"project", JsonBody::string(projectAri(sitePrefix, projectId))},
                                    {"container", JsonBody::string(ideaAri(sitePrefix, ideaId))}},
                       JpdDocuments::ideaInsights());
}

// The view set's id is sent under the name "projectAri", and createJPDViewSet does the same. The
// new view gets the settings of newViewSettings, with the visualization type sent beside them.
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::createJPDView(QString visualizationType, QString viewSetId)
{
    return gatewayBody(QStringLiteral("jira_polaris_CreateView"),
                       withViewFlags(json::object{{"projectAri", JsonBody::string(viewSetId)},
                                                  {"type", JsonBody::string(visualizationType)},
                                                  {"update", newViewSettings()}}),
                       JpdDocuments::createView());
}

// The name is fixed at creation; a different one takes a later updateJPDViewSet call with the new
// set's id.
QCoro::Task<JpdApiCalls::Body> JpdApiCalls::createJPDViewSet(QString viewSetId)
{
    return gatewayBody(QStringLiteral("jira_polaris_CreateViewSet"),
                       json::object{{"projectAri", JsonBody::string(viewSetId)}, {"name", "New Section"}},
                       JpdDocuments::createViewSet());
}

// The update object is passed on unchanged, so its keys must be ones the mutation knows;
// newViewSettings shows those used at creation.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::updateJPDView(json::object update, QString viewId)
{
    return gateway(QStringLiteral("jira_polaris_UpdateView"),
                   withViewFlags(json::object{{"id", JsonBody::string(viewId)}, {"update", std::move(update)}}),
                   JpdDocuments::updateView());
}

QCoro::Task<JpdApiCalls::Response> JpdApiCalls::updateJPDViewSet(QString name, QString viewSetId)
{
    return gateway(QStringLiteral("jira_polaris_UpdateViewSet"),
                   withViewFlags(json::object{{"viewSetId", JsonBody::string(viewSetId)},
                                              {"name", JsonBody::string(name)}}),
                   JpdDocuments::updateViewSet());
}

QCoro::Task<JpdApiCalls::Body> JpdApiCalls::deleteJPDView(QString viewId)
{
    return gatewayBody(QStringLiteral("jira_polaris_DeleteView"), json::object{{"id", JsonBody::string(viewId)}},
                       JpdDocuments::deleteView());
}

QCoro::Task<JpdApiCalls::Body> JpdApiCalls::deleteJPDViewSet(QString viewSetId)
{
    return gatewayBody(QStringLiteral("jira_polaris_DeleteViewSet"), json::object{{"id", JsonBody::string(viewSetId)}},
                       JpdDocuments::deleteViewSet());
}

// "containers" is an array even though one idea is sent. The idea and project ARIs share one site
// prefix, so both ids must belong to the same site.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::archiveJPDIssue(QString ideaId, QString sitePrefix, qint64 projectId)
{
    return gateway(QStringLiteral("jira_polaris_ArchivePolarisInsights"),
                   json::object{{"containers", json::array{JsonBody::string(ideaAri(sitePrefix, ideaId))}},
                                {"project", JsonBody::string(projectAri(sitePrefix, projectId))}},
                   JpdDocuments::archiveInsights());
}

// The counterpart of archiveJPDIssue: the same variables, with a different operation name and
// document. A change to the shape of one usually has to be made in the other.
QCoro::Task<JpdApiCalls::Response> JpdApiCalls::unArchiveJPDIssue(QString ideaId, QString sitePrefix,
                                                                  qint64 projectId)
{
    return gateway(QStringLiteral("jira_polaris_UnarchivePolarisInsights"),
                   json::object{{"containers", json::array{JsonBody::string(ideaAri(sitePrefix, ideaId))}},
                                {"project", JsonBody::string(projectAri(sitePrefix, projectId))}},
                   JpdDocuments::unarchiveInsights());
}

#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include "model/issue.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <memory>
#include <optional>

class ApiService;

/// The product-discovery calls of a Cloud site. Callback-style calls hand back one of three
/// kinds: the answer (for the statuses a caller reads: 200, 201, 204, 307, 400, 401, 403, 404,
/// 500), the decoded body (200, 201, 204) or a parsed record (the same statuses, and a body
/// that reads); nothing otherwise. The status policy has run before. Only the rank call is typed.
/// Values go into the GraphQL "variables" and percent-encoded into paths, never into a document.
class JpdApiCalls
{
public:
    using Response = std::optional<ApiResponse>;
    using Body = std::optional<boost::json::value>;

    explicit JpdApiCalls(ApiService &api);

    /// "ari:cloud:jira:" followed by the cloud id.
    static QString sitePrefix(const QString &cloudId);
    static QString projectAri(const QString &sitePrefix, qint64 projectId);
    static QString ideaAri(const QString &sitePrefix, const QString &ideaId);

    /// Its body's "cloudId" names the site.
    QCoro::Task<Response> getJiraCloudInstanceTenantInfo();
    QCoro::Task<Response> getProjectFields(qint64 projectId);
    /// Every idea of the project with the users, statuses and issue types they name.
    QCoro::Task<Response> getJiraProductDiscoveryIssues(qint64 projectId);
    /// Without ids the project's simple aggregation; with them the default one for those ideas.
    QCoro::Task<Response> getPolarisDeliveryData(qint64 projectId, std::optional<QStringList> issueIds = std::nullopt);
    /// One idea with its description, comments and links and the project's issue types and statuses.
    QCoro::Task<Body> getJPDIssue(QString ideaKey, qint64 projectId);
    /// The answer on 200, 201 or 204 only.
    QCoro::Task<Response> getJPDIssueDetails(QString issueKey, QString className);
    /// The issue of an inline card; null when it cannot be had or read.
    QCoro::Task<std::shared_ptr<model::Issue>> getJPDTicket(QString issueKey);
    /// The idea's last 100 changes, newest first.
    QCoro::Task<Body> getJPDIssueHistory(QString issueKey);
    /// Its body's "key" names the new idea.
    QCoro::Task<Response> createNewJPDIdea(qint64 issueTypeId, qint64 projectId, QString summary);
    /// Ranks the issues before `beforeKey` by the rank field's number.
    QCoro::Task<Result<Nothing>> rankIssue(QStringList issueKeys, QString beforeKey, QString rankCustomFieldId);

    QCoro::Task<Response> getJiraPolarisProjectConfiguration(QString sitePrefix, qint64 projectId);
    QCoro::Task<Response> getPolarisPlays(QString sitePrefix, qint64 projectId);
    QCoro::Task<Response> getPolarisInsightData(QString sitePrefix, qint64 projectId);
    /// One idea's insights and the project's insight labels.
    QCoro::Task<Body> getIssueInsights(QString ideaId, QString sitePrefix, qint64 projectId);
    /// A new view of the visualisation type ("TABLE", "BOARD", ...) in the view set.
    QCoro::Task<Body> createJPDView(QString visualizationType, QString viewSetId);
    /// A new section named "New Section" in the view set.
    QCoro::Task<Body> createJPDViewSet(QString viewSetId);
    QCoro::Task<Response> updateJPDView(boost::json::object update, QString viewId);
    QCoro::Task<Response> updateJPDViewSet(QString name, QString viewSetId);
    QCoro::Task<Body> deleteJPDView(QString viewId);
    QCoro::Task<Body> deleteJPDViewSet(QString viewSetId);
    QCoro::Task<Response> archiveJPDIssue(QString ideaId, QString sitePrefix, qint64 projectId);
    QCoro::Task<Response> unArchiveJPDIssue(QString ideaId, QString sitePrefix, qint64 projectId);

    /// The settings every created view starts with.
    static boost::json::object newViewSettings();

private:
    QCoro::Task<Response> gateway(QString operationName, boost::json::object variables, QString document);
    QCoro::Task<Body> gatewayBody(QString operationName, boost::json::object variables, QString document);
    QCoro::Task<Response> getResponse(QString url);
    QCoro::Task<Response> postResponse(QString url, boost::json::value body);

    ApiService &m_api;
};

#pragma once

#include "model/issue_link_type.h"
#include "model/issue_link_type_response.h"
#include "model/issue_link_types_response.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <optional>

class ApiService;

/// Reads the site's link types, links two issues and removes a link.
class IssueLinksApiCalls
{
public:
    explicit IssueLinksApiCalls(ApiService &api);

    /// The direction entries of every link type; empty on failure.
    QCoro::Task<std::optional<QList<model::IssueLinkTypeResponse>>> fetchIssueLinkTypes();
    QCoro::Task<Result<model::IssueLinkTypesResponse>> getIssueLinkTypes();
    /// Links by a direction entry ({"id", "inward"}); gives the status code,
    /// or the server's first error message.
    QCoro::Task<std::optional<QVariant>> linkIssues(boost::json::object linkType, QString otherIssueKey,
                                                    QString thisIssueKey, QString className);
    QCoro::Task<Result<Nothing>> linkIssue(model::IssueLinkType linkType, QString otherIssueKey,
                                           QString thisIssueKey);
    QCoro::Task<Result<Nothing>> deleteIssueLink(QString linkId);

    /// The link request body; an inward link puts the other issue under "inwardIssue".
    static boost::json::object linkBody(const boost::json::value &typeId, bool inward, const QString &otherIssueKey,
                                        const QString &thisIssueKey);

private:
    ApiService &m_api;
};

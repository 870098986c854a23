#pragma once

#include "model/assets/insight/insight_details_response.h"
#include "model/element_connect/configuration_model.h"
#include "network/app_service/result.h"
#include "network/extensions/response_or_failure.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// The add-ons behind issue fields: Assets objects, the field configuration
/// of an issue from the server's GraphQL endpoint, and the options and edit
/// configuration of Elements Connect external-data fields.
class ElementConnectApiCalls
{
public:
    explicit ElementConnectApiCalls(ApiService &api);

    /// One Assets object: by its key on Data Center, by workspace and id on Cloud.
    QCoro::Task<Result<model::assets::insight::InsightDetailsResponse>> getInsightNew(QString id, QString insightKey,
                                                                              QString workspaceId);
    /// The answer of the field configuration query, or the failure, for the caller to look at.
    QCoro::Task<std::optional<ResponseOrFailure>> getInsightFieldsData(QString issueKey);
    /// The options of an external-data field; an empty map on failure.
    QCoro::Task<std::optional<boost::json::object>> getOptions(boost::json::object body, QString className);
    /// The edit configuration of the fields, one entry per field.
    QCoro::Task<std::optional<QList<model::element_connect::ConfigurationModel>>> getConfiguration(
        QStringList fieldIds);

    /// The GraphQL request of getInsightFieldsData.
    static boost::json::object fieldConfigurationQuery(const QString &issueKey);

private:
    ApiService &m_api;
};

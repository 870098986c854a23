#pragma once

#include "model/field_meta/screen_meta_response.h"
#include "model/service_desk/customer_request_type.h"
#include "model/service_desk/request_types_response.h"
#include "network/app_service/result.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// The request types of a service desk, the fields of a request type, the
/// creation of a customer request and the change of an issue's request type.
class RequestTypesApiCalls
{
public:
    explicit RequestTypesApiCalls(ApiService &api);

    /// The "values" list of the Cloud request types; none on failure.
    QCoro::Task<std::optional<boost::json::value>> getCloudRequestTypes();
    /// The request types (Cloud's paged answer or a bare list).
    QCoro::Task<Result<QList<model::RequestType>>> getCloudRequestTypesNew();
    /// The request types of one service desk, every page (Cloud).
    QCoro::Task<Result<QList<model::RequestType>>> getServiceDeskRequestTypes(QString serviceDeskId);
    /// The request types an issue can be moved to (Data Center).
    QCoro::Task<Result<model::RequestTypesResponse>> getDCRequestTypes(QString issueId);
    /// The request type's fields as a create-meta record, the raise-on-behalf-of
    /// field first when the user may raise for others.
    QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> getRequestFields(QString projectKey,
                                                                                         QString issueTypeId,
                                                                                         QString serviceDeskId,
                                                                                         QString requestTypeId);
    QCoro::Task<std::optional<boost::json::value>> createRequest(boost::json::object body);
    /// The answer's body, of success or failure; none without an answer.
    QCoro::Task<std::optional<boost::json::value>> addRequestType(QString issueId, QString requestTypeId,
                                                                  QString className);
    /// Switches the issue (-1 or none when it has no numeric id) to the request type; gives the
    /// issue's customer request as it is afterwards.
    QCoro::Task<Result<model::CustomerRequestType>> setRequestTpeNew(std::optional<qint64> issueId,
                                                                     QString requestTypeId);

    /// The fields map of a request type answer, keyed by field id.
    static boost::json::object requestFieldsMap(const boost::json::value &body, const QString &baseUrl);

private:
    /// Every page of a request-type list at the address.
    QCoro::Task<Result<QList<model::RequestType>>> everyRequestType(QString target);

    ApiService &m_api;
};

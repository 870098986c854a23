#include "network/extensions/create/request_types_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/create/create_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace {
const QString requestTypesClass = QStringLiteral("CreateScreenBloc");
const QString experimentalHeader = QStringLiteral("X-ExperimentalApi");

QString url(const ApiService &api, RequestTypesEndpoints endpoint, const RequestTypesEndpointValues &values = {})
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), values);
}

RequestTypesEndpointValues requestTypesOfIssue(QString issueId)
{
    RequestTypesEndpointValues values;
    values.issueId = std::move(issueId);
    return values;
}

boost::json::object raiseOnBehalfOfField(const QString &baseUrl)
{
    boost::json::object field;
    field["fieldId"] = "raiseOnBehalfOf";
    field["name"] = "Raise this request on behalf of";
    field["label"] = "Raise this request on behalf of";
    field["description"] = "";
    field["required"] = true;
    field["autoCompleteUrl"] = JsonBody::string(baseUrl + QStringLiteral("/rest/api/2/user/search?query="));
    field["validValues"] = boost::json::array();
    field["visible"] = true;
    field["schema"] = boost::json::object{{"type", "raiseOnBehalfOf"}, {"system", "raiseOnBehalfOf"}};
    return field;
}
} // namespace

RequestTypesApiCalls::RequestTypesApiCalls(ApiService &api)
    : m_api(api)
{
}

boost::json::object RequestTypesApiCalls::requestFieldsMap(const boost::json::value &body, const QString &baseUrl)
{
    auto fields = JsonBody::array(body, "requestTypeFields");
    const auto *onBehalf = JsonBody::member(body, "canRaiseOnBehalfOf");
    if (onBehalf && onBehalf->is_bool() && onBehalf->get_bool())
        fields.insert(fields.begin(), raiseOnBehalfOfField(baseUrl));
    boost::json::object map;
    for (const auto &field : fields) {
        const auto *id = JsonBody::member(field, "fieldId");
        if (!id)
            throw std::runtime_error("a request type field has no id");
        const QByteArray key = JsonBody::text(*id).toUtf8();
        map[std::string_view(key.constData(), size_t(key.size()))] = field;
    }
    return map;
}

QCoro::Task<std::optional<boost::json::value>> RequestTypesApiCalls::getCloudRequestTypes()
{
    CallOptions<boost::json::value> options;
    options.className = requestTypesClass;
    options.headers.set(QStringLiteral("x-experimentalapi"), QStringLiteral("opt-in"));
    options.onErrorCallbackFunction = [](const ApiFailure &) { return boost::json::value(nullptr); };
    const SuccessCallback<boost::json::value> onSuccess = [](const ApiResponse &response) {
        return boost::json::value(JsonBody::array(response.bodyValue(), "values"));
    };
    const QString target = url(m_api, RequestTypesEndpoints::getCloudRequestTypes);
    auto types = co_await m_api.get<boost::json::value>(target, onSuccess, std::move(options));
    co_return types && !types->is_null() ? types : std::nullopt;
}

QCoro::Task<Result<QList<model::RequestType>>> RequestTypesApiCalls::getCloudRequestTypesNew()
{
    TypedOptions options;
    if (m_api.currentEnvironment() == EnvironmentType::cloud)
        options.extraHeaders.set(experimentalHeader, QStringLiteral("opt-in"));
    // Cloud pages its answer ("values"); a bare list is read as it is.
    AnswerReader<QList<model::RequestType>> reader = [](boost::json::value &&body) {
        const auto *values = JsonBody::member(body, "values");
        const auto *list = values ? values->if_array() : body.if_array();
        if (!list)
            throw std::runtime_error("the answer holds no list of request types");
        QList<model::RequestType> types;
        types.reserve(qsizetype(list->size()));
        for (const auto &type : *list)
            types.append(model::RequestType::fromJson(type));
        return types;
    };
    return m_api.getRequest<QList<model::RequestType>>(url(m_api, RequestTypesEndpoints::getRequestTypes), std::move(reader),
                                                       std::move(options));
}

QCoro::Task<Result<model::RequestTypesResponse>> RequestTypesApiCalls::getDCRequestTypes(QString issueId)
{
    return m_api.getRequest<model::RequestTypesResponse>(
        url(m_api, RequestTypesEndpoints::getRequestTypes, requestTypesOfIssue(std::move(issueId))),
        [](boost::json::value &&body) { return model::RequestTypesResponse::fromJson(body); });
}

QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> RequestTypesApiCalls::getRequestFields(
    QString projectKey, QString issueTypeId, QString serviceDeskId, QString requestTypeId)
{
    using Meta = model::field_meta::ScreenMetaResponsePtr;
    CallOptions<Meta> options;
    options.className = requestTypesClass;
    options.onErrorCallbackFunction = ErrorCallbacks::builtTextError<Meta>();
    const QString baseUrl = m_api.currentBaseUrl();
    const SuccessCallback<Meta> onSuccess = [projectKey, issueTypeId, baseUrl](const ApiResponse &response) {
        return CreateApiCalls::wrappedMeta(projectKey, issueTypeId, requestFieldsMap(response.bodyValue(), baseUrl));
    };
    RequestTypesEndpointValues values;
    values.serviceDeskId = std::move(serviceDeskId);
    values.requestTypeId = std::move(requestTypeId);
    const QString target = url(m_api, RequestTypesEndpoints::getRequestTypeFields, values);
    co_return co_await m_api.get<Meta>(target, onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> RequestTypesApiCalls::createRequest(boost::json::object body)
{
    CallOptions<boost::json::value> options;
    options.className = requestTypesClass;
    options.data = boost::json::value(std::move(body));
    const auto onError = ErrorCallbacks::builtTextError<boost::json::value>();
    const SuccessCallback<boost::json::value> onSuccess = &CreateApiCalls::createdBody;
    const QString target = url(m_api, RequestTypesEndpoints::createRequestType);
    co_return co_await m_api.post<boost::json::value>(target, onError, onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> RequestTypesApiCalls::addRequestType(QString issueId,
                                                                                    QString requestTypeId,
                                                                                    QString className)
{
    CallOptions<boost::json::value> options;
    options.className = std::move(className);
    options.data = boost::json::value(boost::json::object{{"rtId", JsonBody::string(requestTypeId)}});
    options.headers.set(experimentalHeader, QStringLiteral("opt-in"));
    const ErrorCallback<boost::json::value> onError = [](const ApiFailure &failure) {
        return failure.response ? failure.response->bodyValue() : boost::json::value(nullptr);
    };
    const SuccessCallback<boost::json::value> onSuccess = [](const ApiResponse &response) {
        return response.bodyValue();
    };
    const QString target = url(m_api, RequestTypesEndpoints::addRequestType, requestTypesOfIssue(std::move(issueId)));
    auto answer = co_await m_api.post<boost::json::value>(target, onError, onSuccess, std::move(options));
    co_return answer && !answer->is_null() ? answer : std::nullopt;
}

QCoro::Task<Result<model::CustomerRequestType>> RequestTypesApiCalls::setRequestTpeNew(std::optional<qint64> issueId,
                                                                                     QString requestTypeId)
{
    RequestTypesEndpointValues values;
    if (issueId)
        values.issueId = QString::number(*issueId);
    TypedOptions options;
    options.bodyData = boost::json::object{{"rtId", JsonBody::string(requestTypeId)}};
    options.extraHeaders.set(experimentalHeader, QStringLiteral("opt-in"));
    return m_api.postRequest<model::CustomerRequestType>(
        url(m_api, RequestTypesEndpoints::addRequestType, values),
        [](boost::json::value &&body) { return model::CustomerRequestType::fromJson(body); }, std::move(options));
}

/*
 * Reads request types and their fields, creates customer requests and sets the request type of an
 * issue. The list calls walk the pages with serviceDeskPage and appendServiceDeskPage, using the
 * number of entries read so far as the next start. Field answers are keyed by requestFieldsMap and
 * wrapped by CreateApiCalls::wrappedMeta, so they arrive as the same record as ordinary create
 * metadata. Some calls give an optional and use error callbacks, the others a Result that carries
 * the error. The ApiService is held by reference and must outlive running calls.
 */
#include "network/extensions/create/request_types_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/create/create_endpoints.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/json_body.h"

#include <QUrl>
#include <QUrlQuery>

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

// The answer announces this field only by a flag, so a whole entry is made here, with the same
// "fieldId" member that requestFieldsMap looks for in the server's own fields. Its autoCompleteUrl
// is absolute and ends in an empty query value.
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
// Service-desk lists come a page at a time ("start", "isLastPage", "values");
// the first page is asked for without a start.
QString serviceDeskPage(const QString &target, qint64 start)
{
    if (start == 0)
        return target;
    // Query items already in the address are kept: /requesttype with start 50 becomes
    // /requesttype?start=50.
    QUrl address(target);
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("start"), QString::number(start));
    address.setQuery(query);
    return address.toString();
}

// Adds a page's entries to those read so far; false once no further page
// should be asked for. A page that does not start where it was asked to
// (a server that ignores the start) adds nothing and ends the reading.
bool appendServiceDeskPage(boost::json::array &read, const boost::json::value &page, qint64 askedStart)
{
    // The first page passes without this check, and so does a page whose start is missing or not
    // an integer.
    const auto *start = JsonBody::member(page, "start");
    if (askedStart > 0 && start && start->is_int64() && start->get_int64() != askedStart)
        return false;
    const auto values = JsonBody::array(page, "values");
    for (const auto &entry : values)
        read.push_back(entry);
    const auto *last = JsonBody::member(page, "isLastPage");
    // Reading goes on only after at least one entry and an explicit isLastPage of false. An empty
    // page would leave the next start unchanged, and the same page would be asked for again.
    return !values.empty() && last && last->is_bool() && !last->get_bool();
}
} // namespace

RequestTypesApiCalls::RequestTypesApiCalls(ApiService &api)
    : m_api(api)
{
}

// Collects the fields in an array first, so that the made-up one can go in front, then keys them.
// boost::json::object keeps the order of insertion, so the map follows the array. If two fields
// share an id, one entry remains, with the later value in the earlier place.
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
        // The bytes need a named owner, as the string_view only points at them; the map makes its
        // own copy of a new key.
        const QByteArray key = JsonBody::text(*id).toUtf8();
        map[std::string_view(key.constData(), size_t(key.size()))] = field;
    }
    return map;
}

QCoro::Task<std::optional<boost::json::value>> RequestTypesApiCalls::getCloudRequestTypes()
{
    const SuccessCallback<boost::json::value> onSuccess = [](const ApiResponse &response) {
        return response.bodyValue();
    };
    const QString target = url(m_api, RequestTypesEndpoints::getCloudRequestTypes);
    boost::json::array types;
    bool more = true;
    while (more) {
        // Built anew for each page, because the call takes the options by move.
        CallOptions<boost::json::value> options;
        options.className = requestTypesClass;
        // HTTP header names ignore case, so this is the same header as experimentalHeader.
        options.headers.set(QStringLiteral("x-experimentalapi"), QStringLiteral("opt-in"));
        // Null marks a failed page; the test after the await turns it into an empty result.
        options.onErrorCallbackFunction = [](const ApiFailure &) { return boost::json::value(nullptr); };
        const auto start = qint64(types.size());
        auto page = co_await m_api.get<boost::json::value>(serviceDeskPage(target, start), onSuccess,
                                                           std::move(options));
        // A lost page loses the list rather than cutting it short.
        if (!page || page->is_null())
            co_return std::nullopt;
        more = appendServiceDeskPage(types, *page, start);
    }
    co_return boost::json::value(std::move(types));
}

QCoro::Task<Result<QList<model::RequestType>>> RequestTypesApiCalls::getCloudRequestTypesNew()
{
    // No issue id is given, as the cloud address has no place for one.
    return everyRequestType(url(m_api, RequestTypesEndpoints::getRequestTypes));
}

QCoro::Task<Result<QList<model::RequestType>>> RequestTypesApiCalls::getServiceDeskRequestTypes(QString serviceDeskId)
{
    RequestTypesEndpointValues values;
    values.serviceDeskId = std::move(serviceDeskId);
    return everyRequestType(url(m_api, RequestTypesEndpoints::getServiceDeskRequestTypes, values));
}

// The target is taken by value because callers pass a temporary and return at once; the coroutine
// must own the string while it waits for pages.
QCoro::Task<Result<QList<model::RequestType>>> RequestTypesApiCalls::everyRequestType(QString target)
{
    // Cloud pages its answer ("values"); a bare list is read as it is.
    const AnswerReader<boost::json::value> listOf = [](boost::json::value &&body) {
        // An object without a "values" array, such as an error body, throws here instead of
        // passing for an empty list.
        const auto *values = JsonBody::member(body, "values");
        if (!body.is_array() && !(values && values->is_array()))
            throw std::runtime_error("the answer holds no list of request types");
        // The answer's memory goes with the reply: a copy of its own outlives it.
        return boost::json::value(body, boost::json::storage_ptr());
    };
    boost::json::array read;
    bool more = true;
    while (more) {
        TypedOptions options;
        if (m_api.currentEnvironment() == EnvironmentType::cloud)
            options.extraHeaders.set(experimentalHeader, QStringLiteral("opt-in"));
        const auto start = qint64(read.size());
        auto page = co_await m_api.getRequest<boost::json::value>(serviceDeskPage(target, start), listOf,
                                                                  std::move(options));
        // One failed page fails the whole call with that page's error, and the entries read before
        // it are dropped.
        if (page.isError())
            co_return page.error();
        // A bare array has no paging members, so it is taken as the complete list and ends the
        // loop.
        if (const auto *list = page.value().if_array()) {
            read = *list;
            break;
        }
        more = appendServiceDeskPage(read, page.value(), start);
    }
    QList<model::RequestType> types;
    types.reserve(qsizetype(read.size()));
    for (const auto &type : read)
        types.append(model::RequestType::fromJson(type));
    co_return types;
}

QCoro::Task<Result<model::RequestTypesResponse>> RequestTypesApiCalls::getDCRequestTypes(QString issueId)
{
    // The issue id gets into the address only when the current environment is not cloud; see the
    // endpoint's case.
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
    // Read before the request, so the address inside the raise-on-behalf-of field stays with the
    // server that was asked, even if the current one changes meanwhile.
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
    // Shares the status check of issue creation: an answer outside 200 to 299 throws even if it
    // reaches the success reader.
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
    // Does not throw: a refusal comes back as the body the server sent with it, in the same form
    // as a success. The caller has to look into the body to tell the two apart. Null stands for a
    // failure without a response.
    const ErrorCallback<boost::json::value> onError = [](const ApiFailure &failure) {
        return failure.response ? failure.response->bodyValue() : boost::json::value(nullptr);
    };
    const SuccessCallback<boost::json::value> onSuccess = [](const ApiResponse &response) {
        return response.bodyValue();
    };
    const QString target = url(m_api, RequestTypesEndpoints::addRequestType, requestTypesOfIssue(std::move(issueId)));
    auto answer = co_await m_api.post<boost::json::value>(target, onError, onSuccess, std::move(options));
    // A body that is itself JSON null also ends up as an empty result.
    co_return answer && !answer->is_null() ? answer : std::nullopt;
}

// Posts the same body and header to the same resource as addRequestType, but reads the answer into
// a typed record and reports failure through the Result instead of a body.
QCoro::Task<Result<model::CustomerRequestType>> RequestTypesApiCalls::setRequestTpeNew(std::optional<qint64> issueId,
                                                                                     QString requestTypeId)
{
    RequestTypesEndpointValues values;
    // A number is written out as it is, so -1 becomes the path segment "-1"; without a number the
    // value stays unset.
    if (issueId)
        values.issueId = QString::number(*issueId);
    TypedOptions options;
    options.bodyData = boost::json::object{{"rtId", JsonBody::string(requestTypeId)}};
    options.extraHeaders.set(experimentalHeader, QStringLiteral("opt-in"));
    return m_api.postRequest<model::CustomerRequestType>(
        url(m_api, RequestTypesEndpoints::addRequestType, values),
        [](boost::json::value &&body) { return model::CustomerRequestType::fromJson(body); }, std::move(options));
}

// The Assets reads of the browse screens and the object page's writes: the account decides the
// deployment, the endpoint table the URL, the answer readers the records.
#include "network/extensions/assets/asset_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/assets/aql.h"
#include "network/extensions/assets/asset_read.h"

#include <exception>


// Without a current account the answer is false, so such calls take the Data Center route. The
// account is read afresh each time, so a method that needs one answer across a co_await must keep
// it in a local.
bool AssetApiCalls::isCloud() const
{
    const std::optional<ApiAccount> account = m_api.currentAccount();
    return account && account->isCloud;
}

// Leaves authenticationType at its default, which is what the Cloud prefix looks at to choose the
// gateway.
AssetEndpointValues AssetApiCalls::valuesFor(QString workspaceId) const
{
    AssetEndpointValues values;
    values.workspaceId = std::move(workspaceId);
    values.environmentType = isCloud() ? EnvironmentType::cloud : EnvironmentType::dataCenter;
    return values;
}

// None means that the deployment lacks the endpoint. Methods that dereference the result unchecked
// rely on having chosen an endpoint that has a URL on the current deployment; the others must test
// it before sending.
std::optional<QString> AssetApiCalls::urlOf(AssetEndpoints endpoint, const AssetEndpointValues &values) const
{
    return getStringRepresentation(endpoint, m_api.currentBaseUrl(), values, m_origins);
}

HeaderMap AssetApiCalls::originHeaders() const
{
    return HeaderMap{{QStringLiteral("Origin"), m_api.currentBaseUrl()},
                     {QStringLiteral("Sec-Fetch-Mode"), QStringLiteral("cors")},
                     {QStringLiteral("Sec-Fetch-Site"), QStringLiteral("cross-site")}};
}

// Starts from a copy of the shared accept header, so the merge changes this request only. Data
// Center accounts and Cloud accounts with another authentication type get the accept header alone.
HeaderMap AssetApiCalls::navlistHeaders() const
{
    HeaderMap headers = kJsonAccept;
    const std::optional<ApiAccount> account = m_api.currentAccount();
    if (account && account->isCloud && account->authenticationType == QLatin1String("Cookie"))
        headers.merge(originHeaders());
    return headers;
}

// Brings the four HTTP methods to one kind of outcome. A 404 normally becomes an error with status
// 404 and the body text; with anyStatus it comes back as a plain answer. A failure without a
// status becomes an error with kNotAnswered, whatever anyStatus says.
QCoro::Task<Result<ApiResponse>> AssetApiCalls::send(Request request, bool anyStatus)
{
    using Outcome = Result<ApiResponse>;
    CallOptions<Outcome> options;
    options.className = request.logLabel;
    options.headers = std::move(request.headers);
    options.data = std::move(request.body);
    const auto answered = [](ApiResponse &&response) { return Outcome(std::move(response)); };
    const auto failed = [anyStatus](const ApiFailure &failure) {
        // All three must hold before the status is read: a failure can be of another kind, carry
        // no response, or have a response without a status code.
        if (failure.kind == ApiFailure::Kind::Response && failure.response && failure.response->statusCode) {
            if (anyStatus)
                return Outcome(*failure.response);
            return Outcome(ErrorDataModel{*failure.response->statusCode, failure.response->bodyText()});
        }
        return Outcome(ErrorDataModel{kNotAnswered, failure.description});
    };
    std::optional<Outcome> outcome;
    // The methods differ in where they take the callbacks: GET takes the error one through the
    // options, POST takes both as arguments, PUT and DELETE take both through the options.
    if (request.method == "GET") {
        options.onErrorCallbackFunction = failed;
        outcome = co_await m_api.get<Outcome>(request.url, answered, std::move(options));
    } else if (request.method == "POST") {
        outcome = co_await m_api.post<Outcome>(request.url, failed, answered, std::move(options));
    } else if (request.method == "PUT") {
        options.onErrorCallbackFunction = failed;
        options.onSuccessCallbackFunction = answered;
        outcome = co_await m_api.put<Outcome>(request.url, std::move(options));
    } else {
        // Every method name other than the three above goes out as a DELETE, so a new one needs
        // its own branch before this.
        options.onErrorCallbackFunction = failed;
        options.onSuccessCallbackFunction = answered;
        outcome = co_await m_api.deleteRequest<Outcome>(request.url, std::move(options));
    }
    // Empty when the call came back without a result from either callback. Turning it into an
    // error keeps callers from having to handle a third state.
    if (!outcome)
        co_return ErrorDataModel{kNotAnswered, QStringLiteral("The Assets request got no answer")};
    co_return std::move(*outcome);
}

QCoro::Task<Result<boost::json::object>> AssetApiCalls::getAssetsWorkspace()
{
    if (!isCloud())
        co_return boost::json::object{{"values", boost::json::array{boost::json::object{{"workspaceId", ""}}}}};
    // The dereference relies on the check above, since getWorkspace has a URL only for Cloud. The
    // lookup takes an empty workspace id because its URL does not contain one.
    const QString url = *urlOf(AssetEndpoints::getWorkspace, valuesFor(QString()));
    co_return co_await read<boost::json::object>({"GET", url, std::nullopt, {}, QStringLiteral("ObjectSchemasListBloc")},
                                                 [](const boost::json::value &answer) {
                                                     // Throwing is how a reader reports an answer it
                                                     // cannot use; read turns it into the error side.
                                                     if (!answer.is_object())
                                                         throw model::ReadError("workspace: not an object");
                                                     return answer.get_object();
                                                 });
}

QCoro::Task<Result<QList<model::assets::ObjectSchema>>> AssetApiCalls::getListOfObjectSchemas(QString logLabel,
                                                                                            QString workspaceId)
{
    // Taken once and captured by the reader, so the URL and the expected shape of the answer stay
    // matched even if the current account changes while the request is under way.
    const bool cloud = isCloud();
    const QString url = *urlOf(cloud ? AssetEndpoints::getObjectSchema : AssetEndpoints::getListOfObjectSchemasDc,
                               valuesFor(std::move(workspaceId)));
    co_return co_await read<QList<model::assets::ObjectSchema>>(
        {"GET", url, std::nullopt, {}, std::move(logLabel)},
        [cloud](const boost::json::value &answer) { return AssetAnswers::schemas(answer, cloud); });
}

// The caller fixes both the endpoint and the shape to read, as the two do not always follow the
// deployment: getObjectTypesExecludesAbstracts asks for the Cloud shape on a server too. Without a
// URL the result is none, and nothing is sent.
QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
AssetApiCalls::typesOf(AssetEndpoints endpoint, AssetEndpointValues values, bool cloudShape)
{
    const std::optional<QString> url = urlOf(endpoint, values);
    if (!url)
        co_return std::optional<QList<model::assets::SchemaObjecttype>>();
    co_return co_await read<std::optional<QList<model::assets::SchemaObjecttype>>>(
        {"GET", *url, std::nullopt, kJsonAccept, QString()},
        [cloudShape](const boost::json::value &answer) { return AssetAnswers::objectTypes(answer, cloudShape); });
}

QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
AssetApiCalls::getListOfObjecttypes(QString schemaId, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.schemaId = std::move(schemaId);
    const bool cloud = isCloud();
    // Hands back the task of typesOf without being a coroutine itself. That works because the
    // values are passed on by value and nothing local has to outlive this call.
    return typesOf(cloud ? AssetEndpoints::getObjectTypes : AssetEndpoints::getObjectTypesDc, std::move(values), cloud);
}

// On Cloud the URL already asks for the exclusion. On Data Center the endpoint shares the flat
// list path of getObjectTypesDc, so the filter below is what removes the abstract types. An error
// or a none passes through unchanged.
QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
AssetApiCalls::getObjectTypesExecludesAbstracts(QString schemaId, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.schemaId = std::move(schemaId);
    // Only a list is an answer here, on either deployment.
    auto types = co_await typesOf(AssetEndpoints::getObjectTypesExecludesAbstracts, std::move(values), true);
    // A server lists every type, and no object of an abstract one can be made.
    if (!types.isError() && types.value())
        types.value()->removeIf([](const model::assets::SchemaObjecttype &type) { return type.abstractObjectType; });
    co_return types;
}

// Only the Cloud table has this search, so on Data Center it ends with none before any request.
QCoro::Task<Result<std::optional<QList<model::assets::SchemaObjecttype>>>>
AssetApiCalls::rapidSearchObjecttypes(QString term, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.query = std::move(term);
    const std::optional<QString> url = urlOf(AssetEndpoints::rapidSearchObjectTypes, values);
    if (!url)
        co_return std::optional<QList<model::assets::SchemaObjecttype>>();
    co_return co_await read<std::optional<QList<model::assets::SchemaObjecttype>>>(
        {"GET", *url, std::nullopt, {}, QString()}, &AssetAnswers::values<model::assets::SchemaObjecttype>);
}

QCoro::Task<Result<std::optional<QList<model::assets::AssetObject>>>>
AssetApiCalls::rapidSearchObjects(QString term, QString workspaceId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    values.query = std::move(term);
    // None on Data Center as well, which callers must keep apart from an empty list of matches.
    const std::optional<QString> url = urlOf(AssetEndpoints::rapidSearchObjects, values);
    if (!url)
        co_return std::optional<QList<model::assets::AssetObject>>();
    co_return co_await read<std::optional<QList<model::assets::AssetObject>>>(
        {"GET", *url, std::nullopt, {}, QString()}, &AssetAnswers::values<model::assets::AssetObject>);
}

// Shared by both paged lists. Callers must pass an endpoint from each deployment's own table,
// since the URL is dereferenced unchecked. The body is built by the caller and is the same for
// either deployment.
QCoro::Task<Result<NavlistPage>> AssetApiCalls::navlist(AssetEndpoints cloud, AssetEndpoints dataCenter,
                                                        boost::json::object body, bool countRequired,
                                                        QString logLabel, QString workspaceId)
{
    const QString url = *urlOf(isCloud() ? cloud : dataCenter, valuesFor(std::move(workspaceId)));
    co_return co_await read<NavlistPage>(
        {"POST", url, boost::json::value(std::move(body)), navlistHeaders(), std::move(logLabel)},
        [countRequired](const boost::json::value &answer) { return AssetAnswers::navlistPage(answer, countRequired); });
}

QCoro::Task<Result<NavlistPage>> AssetApiCalls::getObjectsByNavlist(boost::json::array filters, QString objectTypeId,
                                                                    qint64 page, QString workspaceId,
                                                                    std::optional<QString> objectSchemaId)
{
    // Passes countRequired as true, while getObjectsByAqlNavlist passes false; otherwise the two
    // differ in endpoints, body and log label.
    return navlist(AssetEndpoints::getObjectsByNavlist, AssetEndpoints::getObjectsByNavlistDc,
                   AssetAnswers::navlistBody(filters, page, objectSchemaId, objectTypeId), true,
                   QStringLiteral("ObjectsListBloc"), std::move(workspaceId));
}

QCoro::Task<Result<NavlistPage>> AssetApiCalls::getObjectsByAqlNavlist(QString aql, std::optional<QString> schemaId,
                                                                       QString objectTypeId, qint64 page,
                                                                       QString workspaceId)
{
    return navlist(AssetEndpoints::getObjectsByAqlNavlist, AssetEndpoints::getObjectsByAqlNavlistDc,
                   AssetAnswers::aqlNavlistBody(aql, schemaId, objectTypeId, page), false, QString(),
                   std::move(workspaceId));
}

QCoro::Task<Result<std::optional<QList<model::assets::AssetObject>>>>
AssetApiCalls::getObjectsByAql(QString aql, std::optional<QString> schemaId, QString workspaceId)
{
    // The server table has no entry for this endpoint, so Data Center gets none here. A paged AQL
    // query through getObjectsByAqlNavlist works on both.
    const std::optional<QString> url = urlOf(AssetEndpoints::getObjectsByAql, valuesFor(std::move(workspaceId)));
    if (!url)
        co_return std::optional<QList<model::assets::AssetObject>>();
    // The schema limit is put into the query text itself, as the body has no separate field for
    // it.
    const boost::json::object body{{"qlQuery", Aql::inSchema(schemaId, aql).toStdString()}};
    co_return co_await read<std::optional<QList<model::assets::AssetObject>>>(
        {"POST", *url, boost::json::value(body), navlistHeaders(), QString()},
        &AssetAnswers::values<model::assets::AssetObject>);
}

// Only Cloud has this endpoint, so a Data Center account gets false and nothing is deleted.
QCoro::Task<Result<bool>> AssetApiCalls::deleteAssetAttachment(QString workspaceId, QString objectId,
                                                               qint64 attachmentId)
{
    AssetEndpointValues values = valuesFor(std::move(workspaceId));
    const std::optional<QString> url = urlOf(AssetEndpoints::deleteAssetAttachment, values);
    if (!url)
        co_return false;
    // The URL names neither the object nor the attachment, so both travel in the body. Object 12
    // and attachment 7 give objectId "12" as text and attachmentIds [7] as numbers.
    const boost::json::object body{{"objectId", objectId.toStdString()},
                                   {"attachmentIds", boost::json::array{attachmentId}}};
    HeaderMap headers = navlistHeaders();
    // navlistHeaders is used here for the site-origin headers it adds for a Cloud cookie account;
    // the accept header that comes with them is taken out again.
    headers.remove(QStringLiteral("Accept"));
    const Result<ApiResponse> answer =
        co_await send({"DELETE", *url, boost::json::value(body), std::move(headers), QStringLiteral("ObjectDetailsBloc")});
    // send has already turned a refusing status into an error, so any answer that gets past this
    // check counts as deleted and its body is not read.
    if (answer.isError())
        co_return answer.error();
    co_return true;
}

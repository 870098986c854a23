/*
 * Sends HTTP requests for the account active at their start and turns the outcome into a value, an
 * error or a callback's input. Callback-style calls go through run, which sends, applies the
 * status-code policy and hands a Step to finish. Typed calls go through runTyped, which maps the
 * answer to a Result, and readTyped, which feeds its body to a parser. Downloads and uploads build
 * their own requests for the same shared client. A coroutine can outlast the service, so run and
 * runTyped test m_alive before they touch a member after their await.
 */
#include "network/app_service/api_service.h"

#include "network/app_service/logger/log_redaction.h"
#include "network/certificates_manager/client_transport.h"
#include "network/common/auth_headers.h"
#include "network/extensions/rest_url.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QUrl>

#include <boost/json.hpp>


Q_LOGGING_CATEGORY(lcCertManager, "CERT MANAGER")

namespace {
// Letter case and parameters after the semicolon do not count: "Application/X-WWW-Form-Urlencoded;
// charset=UTF-8" is a form type too.
bool isFormType(const QString &contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().compare(
               QLatin1String("application/x-www-form-urlencoded"), Qt::CaseInsensitive)
        == 0;
}

/// An object body sent as a form: each member one fully encoded pair, text
/// values as they are and other values in their JSON form.
QByteArray formEncoded(const boost::json::object &form)
{
    QString text;
    for (const auto &member : form) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        const auto &value = member.value();
        // Text skips serialize, which would put quotes around it. {"n":5,"ok":true,"t":"x"}
        // becomes n=5&ok=true&t=x.
        const std::string plain = value.is_string() ? std::string(value.get_string()) : boost::json::serialize(value);
        text += RestUrl::encode(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())))
            + QLatin1Char('=') + RestUrl::encode(QString::fromStdString(plain));
    }
    return text.toLatin1();
}

/// The bytes of a body in the form its content type names.
QByteArray serialized(const std::optional<boost::json::value> &body, const QString &contentType)
{
    // No body gives empty bytes, whereas a JSON null is sent as the word null. An array or a plain
    // value under a form content type has no pairs to encode and falls through to the JSON form.
    if (!body)
        return {};
    if (isFormType(contentType) && body->is_object())
        return formEncoded(body->get_object());
    return QByteArray::fromStdString(boost::json::serialize(*body));
}

QUrl withQuery(const QString &url, const QueryParameters &query)
{
    QUrl target(url);
    if (query.isEmpty())
        return target;
    // Every key and value fully encoded: "+" would otherwise read as a blank.
    QString text = target.query(QUrl::FullyEncoded);
    // A query already in the URL stays in front: a=1 in the URL and b=2 in the parameters give
    // a=1&b=2. A repeated key is appended again, not replaced.
    for (const auto &[key, value] : query.items()) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        text += RestUrl::encode(key) + QLatin1Char('=') + RestUrl::encode(value);
    }
    target.setQuery(text, QUrl::StrictMode);
    return target;
}

QString mimeTypeOf(const QString &path)
{
    // Matches by name alone, so the file is not opened; an unknown suffix yields an empty list and
    // the generic binary type.
    const auto types = QMimeDatabase().mimeTypesForFileName(path);
    return types.isEmpty() ? QStringLiteral("application/octet-stream") : types.first().name();
}

/// Only a Cloud account's features use the trusted peers, so only its
/// credential may go to them.
bool credentialsToPeers(const std::optional<ApiAccount> &account)
{
    return account && account->isCloud;
}

/// The peers get credentials, so only over https.
ClientTrust httpsOnlyTrust(ClientTrust trust)
{
    for (const QUrl &peer : trust.trustedPeers)
        Q_ASSERT(peer.scheme() == QLatin1String("https"));
    return trust;
}

/// A file name as a form-data header value carries it (RFC 7578, as browsers
/// send it): UTF-8, with the quote and the line breaks percent-encoded, so
/// that no name can end the value or start a header of its own.
QByteArray formDataFileName(const QString &name)
{
    // The name a"b.txt becomes a%22b.txt. Percent signs already in the name stay as they are.
    QByteArray encoded = name.toUtf8();
    encoded.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return encoded;
}

QString statusFailure(int status)
{
    return QStringLiteral("The request failed with status code %1").arg(status);
}
} // namespace

// Members are initialised in the order the class declares them, and newClient reads m_trust and
// m_clock. Both must therefore stay declared before m_sharedClient and m_loginClient, or the two
// clients would be built from uninitialised members.
ApiService::ApiService(ApiServiceSettings settings)
    : m_account(std::move(settings.account))
    , m_trust(httpsOnlyTrust(std::move(settings.trust)))
    , m_logOutput(std::move(settings.log))
    , m_clock(settings.clock)
    , m_sharedClient(newClient({}))
    , m_loginClient(makeLoginClient(ClientTransport::plain()))
{
}

// Destroying m_alive is what tells a suspended run or runTyped that the service has gone; they
// hold only a weak pointer to it, so that a request in flight does not keep it alive.
ApiService::~ApiService() = default;

// Asks the source anew at each call, so two calls around an await can give different accounts.
// Code that must stay with one account keeps the result in a local.
std::optional<ApiAccount> ApiService::currentAccount() const
{
    return m_account ? m_account() : std::nullopt;
}

QString ApiService::currentBaseUrl() const
{
    const auto account = currentAccount();
    return account ? account->baseUrl : QString();
}

EnvironmentType ApiService::currentEnvironment() const
{
    const auto account = currentAccount();
    return account && account->isCloud ? EnvironmentType::cloud : EnvironmentType::dataCenter;
}

ApplicationLogger ApiService::getLogger(const QString &functionName, const QString &endpoint,
                                        std::optional<boost::json::value> payload, int statusCode,
                                        std::optional<ApiResponse> response) const
{
    return ApplicationLogger::getLogger(m_logOutput, currentAccount(), functionName, endpoint, std::move(payload),
                                        statusCode, std::move(response));
}

// Existing clients are not touched: newClient reads m_trust while it builds. For the shared client
// the new trust counts from the next resetSharedClient, for the login-time one from the next
// client made and set.
void ApiService::setTrust(ClientTrust trust)
{
    m_trust = httpsOnlyTrust(std::move(trust));
}

std::shared_ptr<HttpClient> ApiService::newClient(HttpClientOptions options) const
{
    // Overwrites whatever the caller put into these two fields, so each client built by this
    // service gets its trust and its clock.
    options.trust = m_trust;
    options.clock = m_clock;
    return std::make_shared<HttpClient>(std::move(options));
}

void ApiService::resetSharedClient(std::optional<QString> baseUrl)
{
    const auto account = currentAccount();
    HttpClientOptions options;
    // A given base URL wins over the account's, but the header and the secrets below still come
    // from the active account. With neither, the URL is empty.
    options.baseUrl = QUrl(baseUrl ? *baseUrl : account ? account->baseUrl : QString());
    options.defaultHeaders = AuthHeaders::createAuthHeader(account);
    options.timeout = timeout;
    options.withInterceptors = true;
    options.logSecrets = LogRedaction::secretsOf(account);
    // Registered before the client exists, so the console already masks these secrets when its
    // first request is sent.
    m_console.addSecrets(options.logSecrets);
    m_sharedClient = newClient(std::move(options));
}

// Acts on the present shared client only. The next resetSharedClient replaces that client together
// with its transport, so an adapter has to be set again afterwards.
std::shared_ptr<const ClientTransport> ApiService::setHttpClientAdapter(std::shared_ptr<const ClientTransport> adapter)
{
    return m_sharedClient->setTransport(std::move(adapter));
}

// Only builds the client; it becomes the service's login-time client once it is passed to
// setLoginClient. The constructor does this directly for the first one.
std::shared_ptr<HttpClient> ApiService::makeLoginClient(std::shared_ptr<const ClientTransport> transport) const
{
    HttpClientOptions options;
    options.timeout = timeout;
    auto client = newClient(std::move(options));
    client->setTransport(std::move(transport));
    return client;
}

// Rethrows the exception to find its type. Handlers are tried from top to bottom, so the general
// std::exception one must stay below the two specific ones. The pointer must hold an exception, as
// it does when taken from std::current_exception() inside a handler.
QString ApiService::describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &exception) {
        return exception.text();
    } catch (const ApiFailureException &exception) {
        return exception.failure().text();
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// Does one callback-style request up to, but not including, the callbacks: the Step it returns
// tells finish which of them to call. The call is taken by value because it has to live in the
// coroutine across the await.
QCoro::Task<ApiService::Step> ApiService::run(Call call)
{
    // The account the request is made for, whichever is active when the answer comes.
    const auto account = currentAccount();
    HeaderMap headers;
    if (call.sendAuthHeader)
        headers.merge(AuthHeaders::createAuthHeader(account));
    headers.merge(call.headers);
    // An empty content type leaves this header to whatever the caller's own headers say.
    if (!call.contentType.isEmpty())
        headers.set(QStringLiteral("Content-Type"), call.contentType);
    // Must come before the headers are moved into the request below.
    const QStringList secrets = LogRedaction::secretsOfHeaders(headers.values(QStringLiteral("Authorization"))
                                                               + headers.values(QStringLiteral("Cookie")));
    // A credential a login tries is no account's yet; what the site echoes of it stays off the console too.
    m_console.addSecrets(secrets);
    // Each failure this method returns passes through here, so that whoever prints it later knows
    // which texts to mask.
    const auto carrying = [&secrets](ApiFailure failure) {
        failure.secrets = secrets;
        return failure;
    };

    HttpRequest request;
    request.method = call.method;
    request.url = QUrl(call.url);
    request.headers = std::move(headers);
    // Without the account's header the client's default (the same header) stays off too.
    request.withDefaultHeaders = call.sendAuthHeader;
    if (call.body)
        request.body = serialized(call.body, call.contentType);
    request.credentialSite = call.credentialSite;
    // A client of its own (the login-time one) belongs to no account.
    request.credentialsToPeers = !call.client && credentialsToPeers(account);
    request.serviceToken = call.serviceToken;
    request.tokenHosts = m_tokenHosts;

    // The local pointer keeps this client alive across the await, even when resetSharedClient puts
    // another one in m_sharedClient meanwhile.
    const auto client = call.client ? call.client : m_sharedClient;
    // The service can end while the answer is awaited (its scope closing with
    // requests in flight): then nothing of it is touched and the call stops.
    const std::weak_ptr<const bool> alive = m_alive;
    HttpExchange exchange = co_await client->send(std::move(request));
    if (alive.expired()) {
        Step stopped;
        // finish answers Stop with no value and calls neither callback. It is static, so the
        // coroutine waiting in called needs nothing of the ended service either.
        stopped.kind = Step::Kind::Stop;
        co_return stopped;
    }
    call.policy.account = account;
    // False when the user changed accounts while the answer was awaited: a request begun for one
    // account and answered under another still carries the first one, marked as no longer active.
    call.policy.accountActive = account == currentAccount();

    Step step;
    if (exchange.completed()) {
        // The outcome is not looked at here: a completed exchange counts as a success whichever
        // one the policy returns.
        m_policy.apply(*exchange.response, call.policy);
        step.kind = Step::Kind::Success;
        step.response = std::move(exchange.response);
        // Moved: GCC 12 copies a named local in co_return, and an answer may be megabytes.
        co_return std::move(step);
    }
    // Only get without an error callback comes this way. The policy is skipped and policyRan stays
    // false, which makes finish complete with no value instead of throwing.
    if (!call.policyOnFailure) {
        step.kind = Step::Kind::Failure;
        step.failure = carrying(exchange.response ? ApiFailure::fromResponse(*exchange.response)
                                                  : ApiFailure{ApiFailure::Kind::Transport, std::nullopt, exchange.failure, {}});
        co_return step;
    }
    // Set before the paths split, so each Step returned below carries it. When there is no error
    // callback, finish then throws ApiFailureException, except for Stop.
    step.policyRan = true;
    // Only deleteRequest fills this. Its data is kept out of postData until now, so the policy
    // sees it for a failed delete but not for a successful one.
    if (call.failurePayload)
        call.policy.postData = call.failurePayload;

    // A demanded client certificate counts for each method, a rejected server certificate only for
    // get and post. A put whose server certificate is rejected therefore stays a transport failure
    // and goes on to the missing-response branch.
    if (!exchange.response
        && (exchange.clientCertificateDemanded || (exchange.serverCertificateRejected && call.certificateFailureAsDemand))) {
        // A handshake the server ended for want of a client certificate is
        // told the way a server answers that over HTTP; a rejected server
        // certificate leads to the same prompt.
        ApiResponse made;
        made.statusCode = 400;
        made.statusMessage = QStringLiteral("No required SSL certificate was sent");
        made.body = "No required SSL certificate was sent";
        // From here on the made answer is treated like a received one: it goes through the policy,
        // which may stop the call or leave an error response with status 400.
        exchange.response = std::move(made);
        if (call.method == "POST")
            qCDebug(lcCertManager) << "No required SSL certificate was sent";
    }
    if (!exchange.response) {
        // The policy's apply needs a response to judge; without one only the record is written,
        // and the failure carries the transport's own text.
        m_policy.logMissingResponse(call.policy);
        step.kind = Step::Kind::Failure;
        step.failure = carrying(ApiFailure{ApiFailure::Kind::Transport, std::nullopt, exchange.failure, {}});
        co_return step;
    }
    try {
        if (m_policy.apply(*exchange.response, call.policy) == StatusCodePolicy::Outcome::Stop) {
            step.kind = Step::Kind::Stop;
            co_return step;
        }
        step.kind = Step::Kind::ErrorResponse;
        step.failure = carrying(ApiFailure::fromResponse(*exchange.response));
    } catch (const ApiException &error) {
        // Only an ApiException is turned into a failure here; any other exception leaves the
        // coroutine and reaches the caller who awaits it.
        step.kind = Step::Kind::Failure;
        step.failure = carrying(ApiFailure::thrown(error.text()));
        // Copied, not moved, because the step takes the same response after the try block.
        step.failure.response = exchange.response;
    }
    step.response = std::move(exchange.response);
    co_return std::move(step);
}

std::optional<boost::json::value> ApiService::bodyFor(const ApiResponse &response, bool objectOnly)
{
    boost::json::value body = response.bodyValue();
    // A body {"a":1} sent as plain text ends up as an object. The text oops does not parse and
    // stays a JSON string, which objectOnly then turns into none, as it does the null of an empty
    // body.
    if (!response.json && !response.body.isEmpty()) {
        // A JSON body sent without a JSON content type is still JSON.
        if (auto parsed = ApiResponse::parseJson(response.body))
            body = std::move(*parsed);
    }
    if (objectOnly && !body.is_object())
        return std::nullopt;
    return body;
}

// Sends a typed request and sorts the answer: a 2xx status gives the whole response, anything else
// an ErrorDataModel. Nothing is decoded on success; that is left to readTyped, or not done at all
// for getFileRequest.
QCoro::Task<Result<ApiResponse>> ApiService::runTyped(QByteArray method, QString url, TypedOptions options,
                                                      TypedKind kind)
{
    const auto account = currentAccount();
    HeaderMap headers = AuthHeaders::createAuthHeader(account);
    QString contentType = QStringLiteral("application/json");
    // POST and PUT share one kind, hence the look at the method. For PUT and DELETE the extra
    // headers are not read and the content type stays JSON.
    if (kind == TypedKind::Get || kind == TypedKind::List || method == "POST") {
        headers.merge(options.extraHeaders);
        if (const auto given = options.extraHeaders.value(QStringLiteral("contentType")))
            contentType = *given;
    }
    headers.set(QStringLiteral("Content-Type"), contentType);

    HttpRequest request;
    request.method = method;
    request.url = withQuery(url, options.queryParameters);
    request.headers = std::move(headers);
    if (options.bodyData)
        request.body = serialized(options.bodyData, contentType);
    // The caller's parser decodes a successful body, off the UI thread for a large one.
    request.decodeSuccessJson = false;
    request.credentialsToPeers = credentialsToPeers(account);

    const std::weak_ptr<const bool> alive = m_alive;
    const HttpExchange exchange = co_await m_sharedClient->send(std::move(request));
    if (method == "PUT" && exchange.response)
        qDebug().noquote() << "put request :"
                           << LogRedaction::capped(LogRedaction::masked(LogRedaction::body(exchange.response->body),
                                                                        LogRedaction::secretsOf(account)));
    if (!exchange.response)
        co_return ErrorDataModel{500, exchange.failure};
    const ApiResponse &response = *exchange.response;
    if (!response.statusCode)
        co_return ErrorDataModel{500, QStringLiteral("Invalid response format")};
    const int status = *response.statusCode;
    if (status >= 200 && status <= 299)
        co_return response;
    // The service may have ended while the answer was awaited: then no prompt is left to open.
    if (!alive.expired()) {
        // Only the URL and the account are filled in; the other fields keep their defaults, as a
        // typed call has no class name or logged data to give.
        PolicyRequest answered;
        answered.url = url;
        answered.account = account;
        answered.accountActive = account == currentAccount();
        m_policy.applyToTyped(status, answered);
    }

    // For these statuses the server's own error body is read; the rest become a general 500. A
    // POST answered with 404 gives the error from its body, while a GET answered with 404 gives
    // code 500 and "The request failed with status code 404".
    const bool errorBodyStatus = (kind == TypedKind::PostPut && (status == 400 || status == 401 || status == 404))
        || (kind == TypedKind::Delete && status == 403);
    if (!errorBodyStatus)
        co_return ErrorDataModel{500, statusFailure(status)};
    try {
        const auto body = bodyFor(response, true);
        if (!body)
            co_return ErrorDataModel{500, statusFailure(status) + QStringLiteral(": the body is not a JSON object")};
        // The body may be an object and still lack what fromJson expects. The catch turns such a
        // throw into an error value, because typed calls report failures through their Result.
        co_return ErrorDataModel::fromJson(*body);
    } catch (...) {
        co_return ErrorDataModel{500, describe(std::current_exception())};
    }
}

// Runs the request and lets the reader consume its body. No error returned means that the reader
// ran to its end, and typed relies on this when it dereferences its record unchecked. A path that
// skips the reader must therefore set the failure.
QCoro::Task<std::optional<ErrorDataModel>> ApiService::readTyped(QByteArray method, QString url, TypedOptions options,
                                                                 TypedKind kind,
                                                                 std::function<void(boost::json::value &&)> reader,
                                                                 bool objectOnly)
{
    Result<ApiResponse> answer = co_await runTyped(std::move(method), std::move(url), std::move(options), kind);
    if (answer.isError())
        co_return answer.error();
    // Shared with the worker that may read the body.
    auto failure = std::make_shared<std::optional<ErrorDataModel>>();
    std::function<void(boost::json::value &&)> guarded = [reader = std::move(reader), objectOnly,
                                                          failure](boost::json::value &&body) {
        // This may run on a worker thread, so a throw is caught here and kept as a value for the
        // waiting coroutine.
        try {
            if (objectOnly && !body.is_object()) {
                *failure = ErrorDataModel{500, QStringLiteral("The response is not a JSON object")};
                return;
            }
            reader(std::move(body));
        } catch (...) {
            *failure = ErrorDataModel{500, describe(std::current_exception())};
        }
    };
    // Only the body goes on; status and headers have done their work in runTyped. The failure may
    // be read after this await and not before, since the worker writes to it.
    co_await AnswerParser::read(std::move(answer.value().body), std::move(guarded));
    co_return std::move(*failure);
}

QCoro::Task<Result<QByteArray>> ApiService::getFileRequest(QString url, TypedOptions options)
{
    // Takes the bytes straight from runTyped, past readTyped and its parser, so a file that
    // happens to hold JSON arrives unchanged.
    auto answer = co_await runTyped("GET", url, std::move(options), TypedKind::Get);
    if (answer.isError())
        co_return answer.error();
    co_return answer.value().body;
}

QCoro::Task<Result<QString>> ApiService::downloadRequest(QString url, HeaderMap extraHeaders, QString targetPath,
                                                         std::function<void(qint64, qint64)> onProgress,
                                                         DownloadScope scope)
{
    const auto account = currentAccount();
    HeaderMap headers = scope.serviceHeadersOnly ? HeaderMap() : AuthHeaders::createAuthHeader(account);
    headers.merge(extraHeaders);
    if (const auto type = extraHeaders.value(QStringLiteral("contentType")))
        headers.set(QStringLiteral("Content-Type"), *type);

    HttpRequest request;
    request.url = QUrl(url);
    request.headers = std::move(headers);
    request.downloadPath = targetPath;
    request.onProgress = std::move(onProgress);
    request.isTransfer = true;
    request.stopWith = scope.stopWith;
    if (scope.serviceHeadersOnly) {
        request.withDefaultHeaders = false;
        // Dropping path and query leaves the scheme, host and port as the one site that may
        // receive the service's credential. The client's default headers are off as well, since
        // they hold the account's.
        request.credentialSite = request.url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery);
    } else {
        request.credentialsToPeers = credentialsToPeers(account);
    }
    // Nothing below this await uses a member. A change that does needs the m_alive check that
    // runTyped makes.
    const HttpExchange exchange = co_await m_sharedClient->send(std::move(request));
    if (!exchange.response || !exchange.response->statusCode)
        co_return ErrorDataModel{500, exchange.failure};
    const int status = *exchange.response->statusCode;
    if (status >= 200 && status <= 299)
        co_return targetPath;
    // A redirect status that remains as the final answer keeps its number, so 304 gives an error
    // with code 304, while 404 gives code 500 with 404 in the text.
    if (status >= 300 && status <= 399)
        co_return ErrorDataModel{status, QStringLiteral("Download failed (%1)").arg(status)};
    co_return ErrorDataModel{500, statusFailure(status)};
}

QString ApiService::ensureExists(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;
    // A leading slash makes an empty first part: /a/b/c/d.txt splits into five parts and gives
    // c/d.txt, relative to the working directory. The path a/b/c has just three and comes back
    // unchanged. The result is not checked for existence.
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 3)
        return parts.mid(3).join(QLatin1Char('/'));
    return path;
}

// Gives the status and body of any answer, a 404 included, and leaves it to upload to choose the
// callback. The error side is for a file that cannot be opened or a request that got no status.
QCoro::Task<Result<std::pair<int, QString>>> ApiService::sendUpload(QString filePath, HeaderMap extraHeaders,
                                                                    QString url, bool isMultipart,
                                                                    bool sendLoginHeaders)
{
    const QString resolved = ensureExists(filePath);
    auto file = std::make_shared<QFile>(resolved);
    if (!file->open(QIODevice::ReadOnly))
        co_return ErrorDataModel{500, QStringLiteral("FileSystemException: cannot open ") + resolved};

    const auto account = currentAccount();
    HeaderMap headers;
    if (sendLoginHeaders)
        headers.merge(AuthHeaders::createAuthHeader(account));
    headers.merge(extraHeaders);

    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(url);
    // Without login headers nothing of the account goes along, not even the
    // client's default header.
    request.withDefaultHeaders = sendLoginHeaders;
    const QString fileName = QFileInfo(resolved).fileName();
    if (isMultipart) {
        auto multipart = std::make_shared<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, mimeTypeOf(fileName));
        part.setRawHeader("Content-Disposition",
                          "form-data; name=\"file\"; filename=\"" + formDataFileName(fileName) + '"');
        // The part does not take ownership of the device. The shared pointer in this coroutine
        // keeps the file alive until the send is over.
        part.setBodyDevice(file.get());
        multipart->append(part);
        // The receiver splits the body at this boundary, so the header has to name the one this
        // multipart object uses.
        headers.set(QStringLiteral("Content-Type"),
                    QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(multipart->boundary()));
        request.body = multipart;
    } else {
        headers.set(QStringLiteral("Content-Type"), mimeTypeOf(fileName));
        // Streams the file as the whole body, with the request sharing its ownership.
        request.body = std::static_pointer_cast<QIODevice>(file);
    }
    request.headers = std::move(headers);
    request.isTransfer = true;
    // Without login headers the caller's own headers (a token of another
    // service) are meant for the addressed host alone.
    if (!sendLoginHeaders)
        request.credentialSite = request.url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery);
    request.credentialsToPeers = sendLoginHeaders && credentialsToPeers(account);

    const HttpExchange exchange = co_await m_sharedClient->send(std::move(request));
    // Keeps the file open until the body has been sent.
    file->close();
    if (!exchange.response || !exchange.response->statusCode)
        co_return ErrorDataModel{500, exchange.failure};
    co_return std::pair<int, QString>{*exchange.response->statusCode, exchange.response->bodyText()};
}

#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/answer_parser.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_response.h"
#include "network/app_service/header_map.h"
#include "network/app_service/http_client.h"
#include "network/app_service/logger/application_logger.h"
#include "network/app_service/logger/console_redaction.h"
#include "network/app_service/logger/file_output.h"
#include "network/app_service/query_parameters.h"
#include "network/app_service/result.h"
#include "network/app_service/status_code_policy.h"
#include "network/extensions/environment_type.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>

class ClientTransport;
class Clock;

/// Reads a successful answer; it is handed over, so a callback may take its JSON
/// instead of copying it (one taking `const ApiResponse &` reads it as it is).
template<typename R>
using SuccessCallback = std::function<R(ApiResponse &&)>;
template<typename R>
using ErrorCallback = std::function<R(const ApiFailure &)>;

/// The named arguments of the callback-style operations; each operation
/// reads the ones it takes.
template<typename R>
struct CallOptions
{
    QString className;
    QString contentType = QStringLiteral("application/json");
    std::optional<boost::json::value> data;
    HeaderMap headers;
    /// Another client (the login-time one); the shared client when empty.
    std::shared_ptr<HttpClient> httpClient;
    /// The site that may receive credentials through httpClient.
    QUrl credentialSite;
    bool isLogin = false;
    bool isTempo = false;
    bool isPostDataRequired = true;
    bool sendAuthHeader = true;
    /// The headers carry a service's own token (Tempo Cloud's): no account
    /// credential goes along, and the token only to a token host.
    bool serviceToken = false;
    ErrorCallback<R> onErrorCallbackFunction;
    SuccessCallback<R> onSuccessCallbackFunction;
};

/// The named arguments of the typed operations.
struct TypedOptions
{
    /// Extra headers; a "contentType" entry also sets the content type.
    HeaderMap extraHeaders;
    std::optional<boost::json::value> bodyData;
    QueryParameters queryParameters;
};

/// What one HTTP service works for: its account, whom its clients trust,
/// and where its log file is.
struct ApiServiceSettings
{
    /// The active account; none (or an empty source) while nobody is signed in.
    AccountSource account;
    ClientTrust trust;
    LogFileSettings log;
    /// What the clients' deadlines are measured by; none means the device clock.
    Clock *clock = nullptr;
};

/// How a download goes beyond its URL and headers.
struct DownloadScope
{
    /// The headers are another service's credential (a media token): they go alone,
    /// without the account's, and only to the URL's own site.
    bool serviceHeadersOnly = false;
    /// The download is aborted once this object is gone.
    QPointer<QObject> stopWith;
};

/// The HTTP service of one account source: its shared client, the login-time
/// client, the status-code policy with its session-expiry flag, the log file,
/// and the two call styles over them.
class ApiService
{
public:
    explicit ApiService(ApiServiceSettings settings = {});
    ~ApiService();

    ApiService(const ApiService &) = delete;
    ApiService &operator=(const ApiService &) = delete;

    /// The active account right now, or none while nobody is signed in.
    std::optional<ApiAccount> currentAccount() const;
    /// The active account's base URL, or the empty text.
    QString currentBaseUrl() const;
    /// The active account's kind, from its stored Cloud flag (Data Center
    /// when nobody is signed in).
    EnvironmentType currentEnvironment() const;
    const ClientTrust &trust() const { return m_trust; }
    /// Whom the clients built from now on trust; the app names its peers
    /// once the brand is known, before the first account is set.
    void setTrust(ClientTrust trust);
    /// The hosts of services reached with a token of their own (Tempo Cloud):
    /// they take that token, over https, and never the account's credentials.
    void setTokenHosts(QList<QUrl> hosts) { m_tokenHosts = std::move(hosts); }

    StatusCodePolicy &policy() { return m_policy; }
    const FileOutput &logOutput() const { return m_logOutput; }
    /// A logger for one record of the log file, naming the active account.
    ApplicationLogger getLogger(const QString &functionName, const QString &endpoint,
                                std::optional<boost::json::value> payload, int statusCode,
                                std::optional<ApiResponse> response = std::nullopt) const;

    /// Builds a new shared client for the active account (or for the given
    /// base URL): its base URL, authentication header, 60-second time-outs,
    /// the default deadline and interceptors, with the plain transport.
    /// Requests in flight finish on the client they started on.
    void resetSharedClient(std::optional<QString> baseUrl = std::nullopt);
    std::shared_ptr<HttpClient> sharedClient() const { return m_sharedClient; }
    /// Installs the TLS transport on the shared client and returns it.
    std::shared_ptr<const ClientTransport> setHttpClientAdapter(std::shared_ptr<const ClientTransport> adapter);

    /// The login-time client last set; the plain one at first.
    std::shared_ptr<HttpClient> loginClient() const { return m_loginClient; }
    void setLoginClient(std::shared_ptr<HttpClient> client) { m_loginClient = std::move(client); }
    /// A new login-time client over the transport: no base URL, no default
    /// headers, no interceptors, the time-out and this service's trust.
    std::shared_ptr<HttpClient> makeLoginClient(std::shared_ptr<const ClientTransport> transport) const;

    static constexpr std::chrono::seconds timeout{60};

    // The callback style: the status-code policy, a log record, then one callback.

    template<typename R>
    QCoro::Task<std::optional<R>> get(QString url, SuccessCallback<R> onSuccess, CallOptions<R> options = {})
    {
        const bool policyOnFailure = bool(options.onErrorCallbackFunction);
        auto call = callOf("GET", url, options, std::nullopt, true, policyOnFailure);
        return called(std::move(call), std::move(onSuccess), std::move(options.onErrorCallbackFunction));
    }

    template<typename R>
    QCoro::Task<std::optional<R>> post(QString url, ErrorCallback<R> onError, SuccessCallback<R> onSuccess,
                                       CallOptions<R> options = {})
    {
        options.isLogin = false;
        auto call = callOf("POST", url, options, options.data, true, true);
        return called(std::move(call), std::move(onSuccess), std::move(onError));
    }

    template<typename R>
    QCoro::Task<std::optional<R>> put(QString url, CallOptions<R> options = {})
    {
        options.isLogin = false;
        options.httpClient.reset();
        options.contentType = QStringLiteral("application/json");
        auto call = callOf("PUT", url, options, std::nullopt, false, true);
        call.body = options.data;
        return called(std::move(call), std::move(options.onSuccessCallbackFunction),
                      std::move(options.onErrorCallbackFunction));
    }

    template<typename R>
    QCoro::Task<std::optional<R>> deleteRequest(QString url, CallOptions<R> options = {})
    {
        options.isLogin = false;
        options.httpClient.reset();
        options.contentType = QStringLiteral("application/json");
        auto call = callOf("DELETE", url, options, std::nullopt, false, true);
        call.body = options.data;
        call.failurePayload = options.data;
        return called(std::move(call), std::move(options.onSuccessCallbackFunction),
                      std::move(options.onErrorCallbackFunction));
    }

    /// Sends a file: multipart with one part "file", or streamed as the body.
    /// 200 and 201 call onSuccess (with the status as text for multipart, the
    /// body otherwise), other statuses onError with the body. A failed send
    /// calls neither and gives the error side.
    template<typename R>
    QCoro::Task<Result<R>> upload(QString filePath, HeaderMap headers, std::function<R(const QString &)> onError,
                                  std::function<R(const QString &)> onSuccess, QString url,
                                  bool isMultipart = true, bool sendLoginHeaders = true)
    {
        auto outcome = co_await sendUpload(filePath, headers, url, isMultipart, sendLoginHeaders);
        if (outcome.isError())
            co_return outcome.error();
        const auto &[status, body] = outcome.value();
        if (status == 200 || status == 201)
            co_return onSuccess(isMultipart ? QString::number(status) : body);
        co_return onError(body);
    }

    // The typed style: no log record, never throws; of the policy only the re-login
    // after a 401 of the account's own site. The parsers read the
    // answer on a worker thread for large bodies (see AnswerParser).

    template<typename T>
    QCoro::Task<Result<T>> getRequest(QString url, AnswerReader<T> parser, TypedOptions options = {})
    {
        return typed<T>("GET", std::move(url), std::move(options), TypedKind::Get, std::move(parser), true);
    }

    /// The file form of getRequest: the body as received.
    QCoro::Task<Result<QByteArray>> getFileRequest(QString url, TypedOptions options = {});

    template<typename T>
    QCoro::Task<Result<T>> postRequest(QString url, AnswerReader<T> parser, TypedOptions options = {})
    {
        return typed<T>("POST", std::move(url), std::move(options), TypedKind::PostPut, std::move(parser), false);
    }

    template<typename T>
    QCoro::Task<Result<T>> putRequest(QString url, AnswerReader<T> parser,
                                             std::optional<boost::json::value> bodyData = std::nullopt)
    {
        TypedOptions options;
        options.bodyData = std::move(bodyData);
        return typed<T>("PUT", std::move(url), std::move(options), TypedKind::PostPut, std::move(parser), false);
    }

    template<typename T>
    QCoro::Task<Result<T>> deleteRequest(QString url, AnswerReader<T> parser)
    {
        return typed<T>("DELETE", std::move(url), {}, TypedKind::Delete, std::move(parser), false);
    }

    template<typename T>
    QCoro::Task<Result<QList<T>>> getList(QString url, AnswerReader<T> itemParser, TypedOptions options = {})
    {
        return typed<QList<T>>("GET", std::move(url), std::move(options), TypedKind::List,
                               listOf<T>(std::move(itemParser)), false);
    }

    /// Writes the body to the target path; gives the path.
    QCoro::Task<Result<QString>> downloadRequest(QString url, HeaderMap extraHeaders, QString targetPath,
                                                 std::function<void(qint64, qint64)> onProgress = {},
                                                 DownloadScope scope = {});

    /// The file an upload sends: the path itself, or when no such file exists
    /// and the path has more than three parts, the path from its fourth part on.
    static QString ensureExists(const QString &path);

private:
    struct Call
    {
        QByteArray method;
        QString url;
        std::optional<boost::json::value> body;
        QString contentType;
        HeaderMap headers;
        std::shared_ptr<HttpClient> client;
        QUrl credentialSite;
        bool sendAuthHeader = true;
        bool serviceToken = false;
        bool certificateFailureAsDemand = false;
        bool policyOnFailure = true;
        PolicyRequest policy;
        /// Logged for failed requests only (delete's data).
        std::optional<boost::json::value> failurePayload;
    };

    struct Step
    {
        enum class Kind { Success, ErrorResponse, Failure, Stop };
        Kind kind = Kind::Stop;
        std::optional<ApiResponse> response;
        ApiFailure failure;
        /// The policy (or the missing-answer record) ran for this failure.
        bool policyRan = false;
    };

    enum class TypedKind { Get, PostPut, Delete, List };

    template<typename R>
    static Call callOf(QByteArray method, const QString &url, const CallOptions<R> &options,
                       std::optional<boost::json::value> data, bool certificateFailureAsDemand, bool policyOnFailure)
    {
        Call call;
        call.method = std::move(method);
        call.url = url;
        call.body = data;
        call.contentType = options.contentType;
        call.headers = options.headers;
        call.client = options.httpClient;
        call.credentialSite = options.credentialSite;
        call.sendAuthHeader = options.sendAuthHeader && !options.serviceToken;
        call.serviceToken = options.serviceToken;
        call.certificateFailureAsDemand = certificateFailureAsDemand;
        call.policyOnFailure = policyOnFailure;
        call.policy.className = options.className;
        call.policy.url = url;
        call.policy.isLogin = options.isLogin;
        call.policy.isTempo = options.isTempo;
        call.policy.isPostDataRequired = options.isPostDataRequired;
        call.policy.postData = std::move(data);
        return call;
    }

    QCoro::Task<Step> run(Call call);
    static QString describe(std::exception_ptr error);

    template<typename R>
    static std::optional<R> finish(Step step, const SuccessCallback<R> &onSuccess, const ErrorCallback<R> &onError)
    {
        switch (step.kind) {
        case Step::Kind::Stop:
            return std::nullopt;
        case Step::Kind::Success:
            try {
                if (!onSuccess)
                    return std::nullopt;
                return onSuccess(std::move(*step.response));
            } catch (...) {
                if (!onError)
                    throw;
                return onError(ApiFailure::thrown(describe(std::current_exception())));
            }
        case Step::Kind::ErrorResponse:
        case Step::Kind::Failure:
            if (!onError) {
                // get without an error callback completes with no value;
                // put and delete without one fail after the policy ran.
                if (step.policyRan)
                    throw ApiFailureException(step.failure);
                return std::nullopt;
            }
            return onError(step.failure);
        }
        return std::nullopt;
    }

    QCoro::Task<Result<ApiResponse>> runTyped(QByteArray method, QString url, TypedOptions options,
                                              TypedKind kind);
    QCoro::Task<Result<std::pair<int, QString>>> sendUpload(QString filePath, HeaderMap headers, QString url,
                                                            bool isMultipart, bool sendLoginHeaders);
    /// The decoded body for a parser, or none when it must be an object and is not.
    static std::optional<boost::json::value> bodyFor(const ApiResponse &response, bool objectOnly);

    /// Reads a typed answer's body: an error answer passes through, a body that is not an object
    /// (when it must be one) or a reader that throws gives a 500 error. The reader keeps its record
    /// where its caller waits for it; none is kept when an error is given.
    QCoro::Task<std::optional<ErrorDataModel>> readTyped(QByteArray method, QString url, TypedOptions options,
                                                         TypedKind kind,
                                                         std::function<void(boost::json::value &&)> reader,
                                                         bool objectOnly);

    /// The one coroutine of a typed request for each record type; the request and the reading are
    /// readTyped's, built once for all types.
    template<typename T>
    QCoro::Task<Result<T>> typed(QByteArray method, QString url, TypedOptions options, TypedKind kind,
                                 AnswerReader<T> parser, bool objectOnly)
    {
        // Shared with the reader, which may run on a worker.
        auto record = std::make_shared<std::optional<T>>();
        std::function<void(boost::json::value &&)> reader = [record, parser = std::move(parser)](
                                                                boost::json::value &&body) {
            record->emplace(parser(std::move(body)));
        };
        std::optional<ErrorDataModel> failure = co_await readTyped(std::move(method), std::move(url),
                                                                   std::move(options), kind, std::move(reader),
                                                                   objectOnly);
        // Made as a Result here: QCoro keeps a task's value in a variant whose empty state is a
        // std::monostate, and a bare Nothing (one) handed to co_return would become that state.
        if (failure)
            co_return Result<T>(std::move(*failure));
        co_return Result<T>(std::move(**record));
    }

    /// The one coroutine of a callback-style call for each result type.
    template<typename R>
    QCoro::Task<std::optional<R>> called(Call call, SuccessCallback<R> onSuccess, ErrorCallback<R> onError)
    {
        auto step = co_await run(std::move(call));
        co_return finish(std::move(step), onSuccess, onError);
    }

    /// A parser of a JSON array whose elements must be objects, each read by the item parser.
    template<typename T>
    static AnswerReader<QList<T>> listOf(AnswerReader<T> itemParser)
    {
        return [itemParser = std::move(itemParser)](boost::json::value &&body) -> QList<T> {
            if (!body.is_array())
                throw ApiException(QStringLiteral("The response is not a JSON list"));
            QList<T> items;
            items.reserve(qsizetype(body.get_array().size()));
            for (auto &item : body.get_array()) {
                if (!item.is_object())
                    throw ApiException(QStringLiteral("The response list holds a value that is not an object"));
                items.append(itemParser(std::move(item)));
            }
            return items;
        };
    }

    std::shared_ptr<HttpClient> newClient(HttpClientOptions options) const;

    AccountSource m_account;
    ClientTrust m_trust;
    QList<QUrl> m_tokenHosts;
    FileOutput m_logOutput;
    /// The account's secrets stay off the console, whoever prints them.
    ConsoleRedaction m_console;
    Clock *m_clock = nullptr;
    /// Plain defaults until the first account is set.
    std::shared_ptr<HttpClient> m_sharedClient;
    /// Gone with the service; a call resumed after that touches none of it.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::shared_ptr<HttpClient> m_loginClient;
    StatusCodePolicy m_policy{*this};
};

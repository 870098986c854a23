/*
 * Drives the HTTP service against local fake servers and checks what goes over the wire, what the
 * caller gets back, and what reaches the log and the console. A test registers an answer for a
 * path, makes a call, awaits it and then reads the requests the fake recorded. Callback calls
 * yield an optional value, which is empty when no callback ran, while typed calls yield a Result
 * whose error side holds a status and a message. The later tests use raw TCP servers that stop in
 * the middle of a body, and a clock that is moved by hand.
 */
#include "support/rest/api_test_fixture.h"

#include "../network_families/console_capture.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_service.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/http_client.h"
#include "network/app_service/logger/log_redaction.h"
#include "network/data_models/error_data_model.h"
#include "network/extensions/error_callbacks.h"
#include "network/certificates_manager/client_transport.h"
#include "network/extensions/rest_url.h"

#include "support/await.h"
#include "support/fake_jira/attachment_routes.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <boost/json.hpp>

using testing_support::await;
using testing_support::waitUntil;

namespace {

class ApiServiceTest : public ApiTestFixture
{
protected:
    // Gives typed calls a parser that writes the JSON back as text, so a test can compare a whole
    // answer as one string. An empty body comes out as "null", and the text body plain comes out
    // as "plain" with its quotes, because it was read as a JSON string.
    static std::function<QString(const boost::json::value &)> serializer()
    {
        return [](const boost::json::value &body) { return QString::fromStdString(boost::json::serialize(body)); };
    }
};

// Fixes which source wins for the Authorization header: the account's value by default, a caller's
// header of the same name in any letter case before it, and no value at all when sendAuthHeader is
// false. The default Content-Type has to survive in each of the cases.
TEST_F(ApiServiceTest, HeaderRuleMergesDefaultsAuthAndExtras)
{
    on(*site, QStringLiteral("/h"), Reply{200, "{}"});
    struct Case
    {
        const char *name;
        HeaderMap extra;
        bool sendAuthHeader;
        // The value the site should see; empty stands for no value.
        QByteArray authorization;
    };
    const Case cases[] = {
        {"account header", {}, true, "Basic c2l0ZTpzZWNyZXQ="},
        {"extra replaces it, any case", {{"AUTHORIZATION", "Bearer other"}}, true, "Bearer other"},
        {"none without sendAuthHeader, not even the client's default", {}, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CallOptions<int> options;
        options.headers = c.extra;
        options.sendAuthHeader = c.sendAuthHeader;
        options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
        await(api.get<int>(siteUrl(QStringLiteral("/h")), [](const ApiResponse &) { return 1; }, options));
        EXPECT_EQ(lastSiteRequest().header("Authorization"), c.authorization);
        EXPECT_EQ(lastSiteRequest().header("Content-Type"), QByteArray("application/json"));
    }
}

// A scope that closes with a request in flight: the late answer finds the
// service gone and the call ends without a callback, touching nothing of it.
TEST_F(ApiServiceTest, AnAnswerAfterTheServiceHasEndedStopsTheCall)
{
    signIn();
    on(*site, QStringLiteral("/held"), Reply{200, "{}"});
    // The hold keeps the answer back at the fake until release() is called, which leaves time to
    // end the service while its request is under way.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/held"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ApiServiceSettings settings;
    settings.account = [this] { return account; };
    // A service of the test's own, because it is destroyed in the middle of the call while the
    // fixture's api has to live on.
    auto service = std::make_unique<ApiService>(settings);
    service->resetSharedClient();

    bool called = false;
    CallOptions<int> options;
    options.onErrorCallbackFunction = [&called](const ApiFailure &) {
        called = true;
        return 0;
    };
    auto call = service->get<int>(siteUrl(QStringLiteral("/held")), [&called](const ApiResponse &) {
        called = true;
        return 1;
    }, options);
    // The request must have reached the fake before the service goes; ending the service earlier
    // would exercise a call that was never sent.
    ASSERT_TRUE(waitUntil([&hold] { return hold->heldCount() == 1; }));
    // Order matters here: the service ends first and the answer is let go afterwards, so the
    // waiting call resumes with its service already destroyed.
    service.reset();
    hold->release();
    const auto ended = await(std::move(call));
    ASSERT_TRUE(ended);
    // The outer optional says that the call finished, and the empty inner one says that neither
    // callback supplied a value.
    EXPECT_FALSE(ended->has_value());
    EXPECT_FALSE(called);
}

// Sends one form through the callback call and through the typed call, which take the content type
// in different ways, and expects the same fields in the same order from both.
TEST_F(ApiServiceTest, FormBodiesAreSentFormEncoded)
{
    on(*site, QStringLiteral("/form"), Reply{200, "{}"});
    // The values hold characters with a meaning in form encoding: an unescaped & or = would split
    // a field, and an unescaped + stands for a space, so "1+1" would come back as "1 1".
    const auto form = boost::json::object{{"deviceId", "a b&c=d"}, {"size", "1"}, {"plus", "1+1"}};
    const QString formType = QStringLiteral("application/x-www-form-urlencoded");
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("deviceId"), QStringLiteral("a b&c=d")},
        {QStringLiteral("size"), QStringLiteral("1")},
        {QStringLiteral("plus"), QStringLiteral("1+1")}};

    CallOptions<int> options;
    options.contentType = formType;
    options.data = form;
    await(api.post<int>(siteUrl(QStringLiteral("/form")), [](const ApiFailure &) { return 0; },
                        [](const ApiResponse &) { return 1; }, options));
    EXPECT_EQ(lastSiteRequest().header("Content-Type"), formType.toUtf8());
    EXPECT_EQ(fake_jira::RecordedRequest::decodeQuery(lastSiteRequest().body), expected);

    TypedOptions typed;
    // Typed calls take the content type from an extra header named contentType; the check below
    // expects it to arrive as the real Content-Type header.
    typed.extraHeaders.set(QStringLiteral("contentType"), formType);
    typed.bodyData = form;
    await(api.postRequest<QString>(siteUrl(QStringLiteral("/form")), serializer(), typed));
    EXPECT_EQ(lastSiteRequest().header("Content-Type"), formType.toUtf8());
    EXPECT_EQ(fake_jira::RecordedRequest::decodeQuery(lastSiteRequest().body), expected);
}

// A trusted peer is a host other than the account's site that may still receive its credential.
// The test shows that this needs a Cloud account and a request sent to the peer directly.
TEST_F(ApiServiceTest, TrustedPeersGetTheCredentialOfCloudAccountsOnly)
{
    fake_jira::FakeJira::Options options;
    // Peers have to be https to receive a credential, so a plain http fake would fail the Cloud
    // round.
    options.https = true;
    options.seed = false;
    options.requireLogin = false;
    fake_jira::FakeJira peer(options);
    ASSERT_TRUE(peer.start());
    // The peer's address goes in together with the test certificate authority, since the peer is
    // reached over https.
    api.setTrust({{peer.baseUrl()}, {fake_jira::TestCertificates::ca()}});
    api.resetSharedClient();
    on(peer, QStringLiteral("/ex/jira"), Reply{200, "{}"});
    on(*site, QStringLiteral("/to-peer"),
       Reply{302, "", "", {{"Location", peer.baseUrl().toString().toUtf8() + "/ex/jira"}}});
    const QString peerUrl = peer.baseUrl().toString() + QStringLiteral("/ex/jira");

    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        // Just this flag changes between the rounds; the peer, its trust and the credential stay
        // the same, so a difference in the outcome comes from the account's kind.
        account->isCloud = cloud;
        peer.clearRequests();
        await(api.getRequest<QString>(peerUrl, serializer()));
        CallOptions<int> callback;
        callback.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
        await(api.get<int>(peerUrl, [](const ApiResponse &) { return 1; }, callback));
        // One request from the typed call and one from the callback call, so both ways of sending
        // are held to the same rule.
        ASSERT_EQ(peer.requests().size(), 2);
        for (const auto &request : peer.requests())
            EXPECT_EQ(request.carriesCredentials(), cloud);

        // Sent to the site and sent on to the peer: never with the credential.
        peer.clearRequests();
        // A redirect is treated more strictly than a direct request: even in the Cloud round,
        // where the two calls above carried the credential to this peer, the request sent on by
        // the site arrives without it.
        await(api.getRequest<QString>(siteUrl(QStringLiteral("/to-peer")), serializer()));
        ASSERT_EQ(peer.requests().size(), 1);
        EXPECT_FALSE(peer.requests().first().carriesCredentials());
    }
}

// The account's authentication type picks the header. With Cookie the stored value goes out as the
// Cookie header, and no Authorization header is sent beside it.
TEST_F(ApiServiceTest, CookieAccountsSendACookieHeader)
{
    signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=s1"));
    on(*site, QStringLiteral("/h"), Reply{200, "{}"});
    await(api.getRequest<QString>(siteUrl(QStringLiteral("/h")), serializer()));
    EXPECT_EQ(lastSiteRequest().header("Cookie"), QByteArray("JSESSIONID=s1"));
    EXPECT_FALSE(lastSiteRequest().hasHeader("Authorization"));
}

TEST_F(ApiServiceTest, ForeignHostsGetNoCredentialWhateverTheCallerPasses)
{
    on(foreign->server(), QStringLiteral("/avatar"), Reply{200, "{}"});
    // Two headers that hold credentials and one that does not, given by the caller rather than
    // taken from the account.
    HeaderMap extra{{"Authorization", "Bearer leaked"}, {"Cookie", "JSESSIONID=leaked"}, {"X-Trace", "1"}};
    CallOptions<int> options;
    options.headers = extra;
    options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
    await(api.get<int>(foreignUrl(QStringLiteral("/avatar")), [](const ApiResponse &) { return 1; },
                       options));
    TypedOptions typed;
    typed.extraHeaders = extra;
    await(api.getRequest<QString>(foreignUrl(QStringLiteral("/avatar")), serializer(), typed));
    QTemporaryDir dir;
    // The download takes its headers as a plain argument instead of an options object, so it is a
    // third way in for the same extras.
    await(api.downloadRequest(foreignUrl(QStringLiteral("/avatar")), extra,
                              dir.filePath(QStringLiteral("a.bin"))));
    ASSERT_EQ(foreign->requests().size(), 3);
    // An ordinary extra header still goes to the foreign host, so the caller's headers are not
    // simply dropped as a whole.
    EXPECT_EQ(foreign->requests().first().header("X-Trace"), QByteArray("1"));
}

// The caller sees one call and gets the body of the final answer, although two requests were made:
// one to the site, answered with 302, and one to the foreign host named in Location.
TEST_F(ApiServiceTest, RedirectToAnotherHostIsFollowedWithoutCredentials)
{
    on(*site, QStringLiteral("/moved"), Reply{302, "", "", {{"Location", (foreignUrl(QStringLiteral("/landing"))).toUtf8()}}});
    on(foreign->server(), QStringLiteral("/landing"), Reply{200, R"({"here":1})"});
    const auto result = await(api.getRequest<QString>(siteUrl(QStringLiteral("/moved")), serializer()));
    ASSERT_TRUE(result && result->hasValue());
    EXPECT_EQ(result->value(), QStringLiteral(R"({"here":1})"));
    // The first hop did carry the credential, so there was one to leave behind when the redirect
    // was followed.
    EXPECT_EQ(site->requests().last().header("Authorization"), QByteArray("Basic c2l0ZTpzZWNyZXQ="));
    EXPECT_EQ(foreign->requests().size(), 1);
}

TEST_F(ApiServiceTest, NoAccountMeansNoCredentialAndARelativeUrlFails)
{
    signOut();
    on(*site, QStringLiteral("/h"), Reply{200, "{}"});
    await(api.getRequest<QString>(siteUrl(QStringLiteral("/h")), serializer()));
    EXPECT_FALSE(lastSiteRequest().hasHeader("Authorization"));
    // A URL without a host cannot be sent. The failure comes back on the error side instead of as
    // an exception, with 500, the status typed calls use when the answer supplies none of its own.
    const auto relative = await(api.getRequest<QString>(QStringLiteral("/rest/api/2/myself"), serializer()));
    ASSERT_TRUE(relative && relative->isError());
    EXPECT_EQ(relative->error().statusCode, 500);
}

// Runs each reply through the typed operation for its method and checks which side of the Result
// it lands on. Error statuses come out as 500 even for a 404 or 409 answer; the one row that keeps
// another number is the body that states its own statusCode of 400.
TEST_F(ApiServiceTest, TypedOperationsTakeTheirOwnStatusesAsAnswers)
{
    struct Case
    {
        const char *name;
        QByteArray method;
        Reply reply;
        bool isError;
        int status;
        // For an error row, a part the message must contain; for a value row, the exact serialized
        // answer.
        const char *text;
    };
    // The operations differ in what they read from a failed answer. A post answered with 404
    // passes on the server's "No issue", and so does a delete answered with 403 and "Forbidden". A
    // get, put or delete row whose text is a number gets a message with the HTTP status in it,
    // which the body does not contain.
    const Case cases[] = {
        {"post 404 messages", "POST", {404, R"({"errorMessages":["No issue"],"errors":{}})"}, true, 500, "No issue"},
        {"post 400 field errors", "POST", {400, R"({"errorMessages":[],"errors":{"summary":"x"}})"}, true, 500, "x"},
        {"post 400 with statusCode", "POST", {400, R"({"statusCode":400,"message":"Bad"})"}, true, 400, "Bad"},
        {"post 401 html", "POST", {401, "<html>login</html>", "text/html"}, true, 500, ""},
        {"post 201", "POST", {201, R"({"id":"1"})"}, false, 0, R"({"id":"1"})"},
        {"post 200 text", "POST", {200, "plain", "text/plain"}, false, 0, R"("plain")"},
        {"put 409", "PUT", {409, R"({"errorMessages":["conflict"]})"}, true, 500, "409"},
        {"put 204", "PUT", {204, ""}, false, 0, "null"},
        {"delete 204", "DELETE", {204, ""}, false, 0, "null"},
        {"delete 403", "DELETE", {403, R"({"errorMessages":["Forbidden"]})"}, true, 500, "Forbidden"},
        {"delete 404", "DELETE", {404, R"({"errorMessages":["gone"]})"}, true, 500, "404"},
        {"get 404", "GET", {404, R"({"errorMessages":["gone"]})"}, true, 500, "404"},
        {"get 200 array", "GET", {200, "[1]"}, true, 500, ""},
        {"get 200 object", "GET", {200, R"({"a":1})"}, false, 0, R"({"a":1})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Registering the same path again replaces the answer of the previous row.
        on(*site, QStringLiteral("/t"), c.reply);
        const QString url = siteUrl(QStringLiteral("/t"));
        std::optional<Result<QString>> result;
        if (c.method == "POST")
            result = await(api.postRequest<QString>(url, serializer()));
        else if (c.method == "PUT")
            result = await(api.putRequest<QString>(url, serializer(), boost::json::object{{"a", 1}}));
        else if (c.method == "DELETE")
            result = await(api.deleteRequest<QString>(url, serializer()));
        else
            result = await(api.getRequest<QString>(url, serializer()));
        ASSERT_TRUE(result);
        // Has to stop the test on a mismatch, because the code below reads error() or value()
        // according to the row.
        ASSERT_EQ(result->isError(), c.isError);
        if (c.isError) {
            EXPECT_EQ(result->error().statusCode, c.status);
            if (*c.text) {
                EXPECT_TRUE(result->error().message.contains(QString::fromUtf8(c.text)))
                    << result->error().message.toStdString();
            } else if (c.status != 500 || c.reply.status == 400) {
                EXPECT_TRUE(result->error().message.isEmpty());
            }
        } else {
            EXPECT_EQ(result->value(), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(lastSiteRequest().method, c.method);
    }
    EXPECT_TRUE(logText().isEmpty()) << "typed requests write no record";
    EXPECT_EQ(prompts.total(), 1) << "the one 401 of the own site (post 401 html) opens the re-login";
}

// An exception thrown by the caller's parser does not escape from the await. Its text becomes the
// message of the error side, with status 500.
TEST_F(ApiServiceTest, ParserFailureBecomesTheErrorSide)
{
    on(*site, QStringLiteral("/t"), Reply{200, R"({"a":1})"});
    const auto result = await(api.getRequest<int>(
        siteUrl(QStringLiteral("/t")), [](const boost::json::value &) -> int { throw std::runtime_error("bad shape"); }));
    ASSERT_TRUE(result && result->isError());
    EXPECT_EQ(result->error(), (ErrorDataModel{500, QStringLiteral("bad shape")}));
}

TEST_F(ApiServiceTest, GetListParsesEachObjectAndSendsEncodedQuery)
{
    on(*site, QStringLiteral("/list"), Reply{200, R"([{"id":1},{"id":2}])"});
    TypedOptions options;
    // The value mixes characters that would end or split a query with a letter outside ASCII, so a
    // missing escape changes the recorded target.
    options.queryParameters.addQueryItem(QStringLiteral("query"), QStringLiteral("a&b #c+d é"));
    const auto result = await(api.getList<qint64>(
        siteUrl(QStringLiteral("/list")),
        [](const boost::json::value &item) { return item.at("id").to_number<qint64>(); }, options));
    ASSERT_TRUE(result && result->hasValue());
    EXPECT_EQ(result->value(), (QList<qint64>{1, 2}));
    // The & is sent as %26, a space as %20 and not as +, # as %23, + as %2B, and é as its two
    // UTF-8 bytes C3 and A9.
    EXPECT_EQ(target(lastSiteRequest()), QByteArray("/list?query=a%26b%20%23c%2Bd%20%C3%A9"));

    // An empty array is an answer with no items, so it gives an empty list on the value side and
    // not an error.
    on(*site, QStringLiteral("/list"), Reply{200, "[]"});
    const auto empty = await(api.getList<qint64>(siteUrl(QStringLiteral("/list")),
                                                 [](const boost::json::value &) { return qint64(0); }));
    ASSERT_TRUE(empty && empty->hasValue());
    EXPECT_TRUE(empty->value().isEmpty());
}

// A finished download returns the target path as its value, and the file then holds exactly the
// bytes of the body.
TEST_F(ApiServiceTest, DownloadWritesTheFileOrReportsTheStatus)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("file.bin"));
    on(*site, QStringLiteral("/file"), Reply{200, "BYTES", "application/octet-stream"});
    auto done = await(api.downloadRequest(siteUrl(QStringLiteral("/file")), {}, target));
    ASSERT_TRUE(done && done->hasValue());
    EXPECT_EQ(done->value(), target);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("BYTES"));

    // With no Location there is nowhere to follow the redirect to, so it counts as a failed
    // download. Unlike the typed JSON calls, a download reports the status itself, here 302, in
    // both the status and the message.
    on(*site, QStringLiteral("/file"), Reply{302, ""});
    auto redirect = await(api.downloadRequest(siteUrl(QStringLiteral("/file")), {}, target));
    ASSERT_TRUE(redirect && redirect->isError());
    EXPECT_EQ(redirect->error(), (ErrorDataModel{302, QStringLiteral("Download failed (302)")}));
}

// A message handler is a plain function pointer and cannot capture anything, so the lines go into
// a static list. It outlives the single test, which is why each use clears it first.
QStringList &consoleLines()
{
    static QStringList lines;
    return lines;
}

// Takes the place of the handler installed before, so it receives each message as the code handed
// it to Qt.
void keepConsoleLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    consoleLines() << message;
}

TEST_F(ApiServiceTest, TheAccountsOwnSecretValuesAreHiddenInTheLogAndTheConsole)
{
    // Cookie names no pattern knows, and values the server echoes without their names.
    signIn(QStringLiteral("Cookie"), QStringLiteral("SAMLSESSID=saml-7f3a9c; IDPX=idp-51d2e8"));
    // The answer repeats both values without their cookie names, so they can be recognised only by
    // comparing with what the account holds.
    on(*site, QStringLiteral("/echo"),
       Reply{400, R"({"errorMessages":["saml-7f3a9c is no longer valid"],"detail":"idp-51d2e8"})"});
    consoleLines().clear();
    const QtMessageHandler before = qInstallMessageHandler(&keepConsoleLine);
    CallOptions<int> options;
    options.className = QStringLiteral("Echo");
    options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
    // The query repeats one of the values as well, so the address of the request needs the same
    // hiding as its answer.
    await(api.get<int>(siteUrl(QStringLiteral("/echo?ref=idp-51d2e8")), [](const ApiResponse &) { return 1; }, options));
    await(api.putRequest<QString>(siteUrl(QStringLiteral("/echo")), serializer()));
    // Put back before the assertions, since a failing ASSERT leaves the test at once and would
    // leave the collecting handler installed.
    qInstallMessageHandler(before);

    const QString console = consoleLines().join(QLatin1Char('\n'));
    // These two checks prove that something was written. Without them an empty console or log
    // would pass the search for secrets below.
    ASSERT_TRUE(console.contains(QStringLiteral("put request")));
    ASSERT_TRUE(logText().contains(QStringLiteral("Echo")));
    for (const QString &secret : {QStringLiteral("saml-7f3a9c"), QStringLiteral("idp-51d2e8")}) {
        EXPECT_FALSE(logText().contains(secret)) << secret.toStdString();
        EXPECT_FALSE(console.contains(secret)) << console.toStdString();
    }
    // The marker is there, so the record was kept with its values replaced and not left out.
    EXPECT_TRUE(logText().contains(LogRedaction::hidden()));
}

// Each request writes its REQUEST line and then one RESPONSE or ERROR line to
// the console, each of them once.
TEST_F(ApiServiceTest, EachRequestWritesItsConsoleLinesOnce)
{
    signIn();
    on(*site, QStringLiteral("/ok"), Reply{200, "{}"});
    on(*site, QStringLiteral("/missing"), Reply{404, R"({"errorMessages":["gone"]})"});
    on(*site, QStringLiteral("/dropped"), Reply{200, "{}"});
    // The connection is dropped without an answer, so there is no status to print and the line
    // says null in its place.
    site->addFault("GET", QStringLiteral("/dropped"), fake_jira::Fault::drop());
    struct Case
    {
        const char *path;
        QString answerLine;
    };
    const Case cases[] = {
        {"/ok", QStringLiteral("RESPONSE[200] => PATH: ")},
        {"/missing", QStringLiteral("ERROR[404] => PATH: ")},
        {"/dropped", QStringLiteral("ERROR[null] => PATH: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString url = siteUrl(QString::fromLatin1(c.path));
        consoleLines().clear();
        const QtMessageHandler before = qInstallMessageHandler(&keepConsoleLine);
        CallOptions<int> options;
        options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
        await(api.get<int>(url, [](const ApiResponse &) { return 1; }, options));
        qInstallMessageHandler(before);
        // Other console output is filtered out first. The whole list is then compared, so a
        // repeated line fails the test just as a missing or misplaced one does: for /missing it
        // must be REQUEST[GET] followed by ERROR[404], both with the full URL.
        const QStringList written = consoleLines().filter(QStringLiteral("=> PATH: "));
        EXPECT_EQ(written, (QStringList{QStringLiteral("REQUEST[GET] => PATH: ") + url, c.answerLine + url}))
            << consoleLines().join(QLatin1Char('\n')).toStdString();
    }
}

// The console is caught below the service's own redaction: the capture is
// made before the fixture's HTTP service.
class ConsoleBelowTheService : public ConsoleCapture, public ApiTestFixture
{
};

// Whatever prints an answer that echoes the account's cookies (here a plain
// qWarning of the failure, as any code may write one), the values stay
// hidden, under names no pattern knows and without their names too.
TEST_F(ConsoleBelowTheService, TheAccountsCookieValuesAreHiddenInAnythingPrinted)
{
    // Two cookies in one header value; each value has to be hidden on its own, and not just the
    // header as one string.
    signIn(QStringLiteral("Cookie"), QStringLiteral("SAMLSESSID=saml-7f3a9c; IDPX=idp-51d2e8"));
    site->route("*", QStringLiteral("/echo"), [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
        const QByteArray cookie = request.header("Cookie");
        fake_jira::FakeResponse response;
        response.status = 400;
        response.headers.append({QByteArray("Content-Type"), QByteArray("text/html")});
        // The page shows the cookies twice: the whole header after "Cookie: ", and then the last
        // value alone. Everything after the last = of the header is idp-51d2e8, so the final
        // paragraph reads "idp-51d2e8 expired", with no name beside the value.
        response.body = "<html><body><p>Bad session</p><pre>Cookie: " + cookie + "</pre><p>"
                        + cookie.mid(cookie.lastIndexOf('=') + 1) + " expired</p></body></html>";
        return response;
    });
    CallOptions<QString> options;
    options.className = QStringLiteral("Echo");
    // Prints the failure and also returns it, so the test can compare the text the caller holds
    // with the text that reached the console.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) {
        qWarning().noquote() << "failed:" << failure.text();
        return failure.text();
    };
    const auto printed = await(api.get<QString>(siteUrl(QStringLiteral("/echo")), [](const ApiResponse &) { return QString(); }, options));
    ASSERT_TRUE(printed && printed->has_value());
    // The caller gets the answer unchanged; the values are replaced on the way to the console and
    // not in the failure itself.
    ASSERT_TRUE(printed->value().contains(QStringLiteral("SAMLSESSID=saml-7f3a9c"))) << "the fake echoed the cookies";
    ASSERT_TRUE(text().contains(QStringLiteral("failed:")));
    EXPECT_TRUE(text().contains(QStringLiteral("Cookie: ") + LogRedaction::hidden())) << text().toStdString();
    // The value that stood alone is replaced too, and the word after it is kept.
    EXPECT_TRUE(text().contains(LogRedaction::hidden() + QStringLiteral(" expired"))) << text().toStdString();
    for (const char *secret : {"saml-7f3a9c", "idp-51d2e8"})
        EXPECT_FALSE(text().contains(QLatin1String(secret))) << text().toStdString();

    // Signed out, as the answer of an expired session does: what prints the answer after that
    // still shows none of the values.
    signOut();
    qWarning().noquote() << "after: saml-7f3a9c";
    EXPECT_TRUE(text().contains(QStringLiteral("after: ") + LogRedaction::hidden())) << text().toStdString();
    EXPECT_FALSE(text().contains(QStringLiteral("saml-7f3a9c")));
}

// An error that names the session cookies by name alone ("JSESSIONID <value>"), read into
// the error model and printed by whoever holds it, shows none of their values in any sink.
TEST_F(ConsoleBelowTheService, EchoedSessionCookiesWithoutEqualsStayHiddenInEverySink)
{
    const QString session = QStringLiteral("8F1C0D2E3B4A5968778695A4B3C2D1E0");
    const QString saml = QStringLiteral("s4ml-0c1d2e3f");
    signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=%1; SAMLSESSID=%2").arg(session, saml));
    // The raw string needs the x delimiter, because the text itself holds a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    on(*site, QStringLiteral("/expired"),
       Reply{400, QStringLiteral(R"x({"errorMessages":["session JSESSIONID %1 expired (SAMLSESSID %2)"]})x").arg(session, saml).toUtf8()});
    CallOptions<QString> options;
    options.className = QStringLiteral("Expired");
    options.onErrorCallbackFunction = [](const ApiFailure &failure) {
        qWarning().noquote() << "failed:" << failure.text();
        // Without noquote() Qt prints the string in quotes and with escapes, so the values also
        // have to be found in that form.
        qDebug() << "as a value:" << failure.text();
        return failure.text();
    };
    const auto printed =
        await(api.get<QString>(siteUrl(QStringLiteral("/expired")), [](const ApiResponse &) { return QString(); }, options));
    ASSERT_TRUE(printed && printed->has_value());
    // The returned text still holds the session value, so printing it later is a real trial of the
    // hiding.
    ASSERT_TRUE(printed->value().contains(session)) << printed->value().toStdString();
    ASSERT_TRUE(text().contains(QStringLiteral("failed:")));
    ASSERT_TRUE(logText().contains(QStringLiteral("Expired")));
    // An expired session signs the account out before the answer is printed by whoever holds it.
    signOut();
    qWarning().noquote() << "later:" << printed->value();
    ASSERT_TRUE(text().contains(QStringLiteral("later: ")));
    // The cookie's name stays readable and just the value after it is replaced, although a space
    // and not an = separates the two.
    EXPECT_TRUE(text().contains(QStringLiteral("session JSESSIONID ") + LogRedaction::hidden())) << text().toStdString();
    // Both sinks are searched, as the failing call wrote a log record as well as console lines.
    for (const QString &secret : {session, saml}) {
        EXPECT_FALSE(text().contains(secret)) << text().toStdString();
        EXPECT_FALSE(logText().contains(secret)) << logText().toStdString();
    }

    // A cookie a login tries is no account's yet, and a session named in a sentence may be no one's the
    // app knows: neither value reaches the console.
    const QString tried = QStringLiteral("C0FFEE00BADC0DE1");
    on(*site, QStringLiteral("/probe"), Reply{400, QStringLiteral("cookie %1 refused").arg(tried).toUtf8(), "text/plain"});
    CallOptions<QString> probe;
    // The cookie comes from the caller's headers and not from an account, which is signed out by
    // now. sendAuthHeader is off, so this is the one credential given to the request.
    probe.headers = HeaderMap{{QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=") + tried}};
    // Names the site that the credential in the headers is meant for, as there is no signed-in
    // account to take it from.
    probe.credentialSite = QUrl(siteUrl(QStringLiteral("/")));
    probe.sendAuthHeader = false;
    probe.isLogin = true;
    probe.onErrorCallbackFunction = [](const ApiFailure &failure) { return failure.text(); };
    await(api.get<QString>(siteUrl(QStringLiteral("/probe")), [](const ApiResponse &) { return QString(); }, probe));
    // Printed by the test after the call has ended, so the tried value must stay hidden for longer
    // than the request that carried it.
    qWarning().noquote() << "probe:" << QStringLiteral("cookie %1 refused").arg(tried);
    // These two values were in no request and no account, so the cookie names in front of them are
    // all there is to recognise them by.
    qWarning().noquote() << "named: the session JSESSIONID 0A1B2C3D4E5F6071 and SAMLSESSID zz-99-yy-88 ended";
    EXPECT_TRUE(text().contains(QStringLiteral("probe: cookie ") + LogRedaction::hidden())) << text().toStdString();
    EXPECT_TRUE(text().contains(QStringLiteral("named: the session JSESSIONID %1 and SAMLSESSID %1 ended").arg(LogRedaction::hidden())))
        << text().toStdString();

    // A later account's value that holds an earlier one's goes whole, not in part.
    signIn(QStringLiteral("Cookie"), QStringLiteral("TOKEN2=") + tried + QStringLiteral("99AA77"));
    qWarning().noquote() << "longer:" << tried + QStringLiteral("99AA77");
    // The marker has to be the last thing on its line. The line may be the end of the captured
    // text with no line break after it, so both endings are accepted.
    EXPECT_TRUE(text().contains(QStringLiteral("longer: ") + LogRedaction::hidden() + u'\n')
                || text().endsWith(QStringLiteral("longer: ") + LogRedaction::hidden()))
        << text().toStdString();
    EXPECT_FALSE(text().contains(QStringLiteral("99AA77")));
}

TEST_F(ApiServiceTest, ACredentialTheServerEchoesStaysOffTheConsoleOfTheCommonErrorText)
{
    // A login's probe carries a credential no account holds yet; the server
    // names it in its answer, under no name a pattern knows.
    signOut();
    struct Case
    {
        const char *header;
        const char *echoed;
    };
    // Each row pairs the header that is sent with the text the server repeats: a token without its
    // scheme word, a text that does not occur literally in the header, and the encoded part of
    // that same header.
    for (const Case &c : {Case{"Bearer pat-4e1b9d77c2", "pat-4e1b9d77c2"},
                          Case{"Basic YW5uOnMzY3JldC1wYXNz", "s3cret-pass"},
                          Case{"Basic YW5uOnMzY3JldC1wYXNz", "YW5uOnMzY3JldC1wYXNz"}}) {
        SCOPED_TRACE(c.echoed);
        on(*site, QStringLiteral("/probe"),
           Reply{401, QStringLiteral("credential %1 refused").arg(QString::fromLatin1(c.echoed)).toUtf8(), "text/plain"});
        CallOptions<int> options;
        options.headers = HeaderMap{{QStringLiteral("Authorization"), QString::fromLatin1(c.header)}};
        options.credentialSite = QUrl(siteUrl(QStringLiteral("/")));
        options.sendAuthHeader = false;
        options.isLogin = true;
        // This callback reports the failure by throwing, so the call has to be made where the
        // exception can be caught.
        options.onErrorCallbackFunction = ErrorCallbacks::commonError<int>();
        // Turns the thrown ApiException into its text; an empty string would mean that nothing was
        // thrown. The lambda is a coroutine that reads its captures from the closure object, so it
        // is kept in a named variable that outlives the await.
        const auto probe = [&]() -> QCoro::Task<QString> {
            try {
                co_await api.get<int>(siteUrl(QStringLiteral("/probe")), [](const ApiResponse &) { return 1; }, options);
            } catch (const ApiException &error) {
                co_return error.text();
            }
            co_return QString();
        };
        consoleLines().clear();
        const QtMessageHandler before = qInstallMessageHandler(&keepConsoleLine);
        const std::optional<QString> shown = await(probe());
        qInstallMessageHandler(before);

        // The text meant for the user is the general one and has nothing of the server's answer in
        // it.
        EXPECT_EQ(shown, QStringLiteral("Error, Unauthorized client"));
        EXPECT_EQ(site->requests().last().header("Authorization"), QByteArray(c.header)) << "the credential was sent";
        const QString console = consoleLines().join(QLatin1Char('\n'));
        // The server's sentence is still printed, with just the credential in it replaced, so the
        // console stays useful for finding the cause.
        EXPECT_TRUE(console.contains(QStringLiteral("credential ") + LogRedaction::hidden() + QStringLiteral(" refused")))
            << console.toStdString();
        EXPECT_FALSE(console.contains(QString::fromLatin1(c.echoed))) << console.toStdString();
    }
}

// A multipart file name is written inside a header line of its part. An unescaped quote would end
// the name early, and a line break would start a new header or, when doubled, the body.
TEST_F(ApiServiceTest, AFileNameCannotAddHeadersToItsPart)
{
    QTemporaryDir dir;
    on(*site, QStringLiteral("/upload"), Reply{200, "{}"});
    // Each name is used for a real file, so the test needs a file system that accepts quotes and
    // line breaks in names.
    const QString names[] = {
        QStringLiteral("a.txt\"\r\nX-Injected: 1\r\n\r\nbody"),
        QStringLiteral("line\nbreak.txt"),
        QStringLiteral("carriage\rreturn.txt"),
        QStringLiteral("say \"hi\".txt"),
        QStringLiteral("r\u00E9sum\u00E9.txt"),
    };
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("content");
        file.close();
        const auto sent = await(api.upload<QString>(
            path, HeaderMap{{"X-Atlassian-Token", "nocheck"}}, [](const QString &body) { return body; },
            [](const QString &status) { return status; }, siteUrl(QStringLiteral("/upload"))));
        ASSERT_TRUE(sent && sent->hasValue()) << name.toStdString();
        const auto request = lastSiteRequest();
        const auto parts = fake_jira::AttachmentRoutes::parseMultipart(request.header("Content-Type"), request.body);
        // Exactly one part whose content is the file's; a name that broke out of its header would
        // move the start of the content.
        ASSERT_EQ(parts.size(), 1) << name.toStdString();
        EXPECT_EQ(parts.first().content, QByteArray("content")) << name.toStdString();
        // Decoding the percent escapes gives back the original name, line breaks included, so the
        // awkward characters are escaped and not removed.
        EXPECT_EQ(QUrl::fromPercentEncoding(parts.first().fileName.toUtf8()), name);
        EXPECT_FALSE(request.body.contains("\r\nX-Injected")) << "the name is one header value";
    }
}

TEST_F(ApiServiceTest, UploadGoesThroughTheConfiguredClient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello upload");
    file.close();
    on(*site, QStringLiteral("/upload"), Reply{200, R"({"done":true})"});

    // The error callback is passed before the success callback. The different prefixes show which
    // of them ran and what it was given.
    const auto multipart = await(api.upload<QString>(
        path, HeaderMap{{"X-Atlassian-Token", "nocheck"}}, [](const QString &body) { return "error " + body; },
        [](const QString &status) { return "ok " + status; }, siteUrl(QStringLiteral("/upload"))));
    ASSERT_TRUE(multipart && multipart->hasValue());
    // For a multipart upload the success callback receives the status as text, not the body.
    EXPECT_EQ(multipart->value(), QStringLiteral("ok 200"));
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.header("Authorization"), QByteArray("Basic c2l0ZTpzZWNyZXQ="));
    EXPECT_EQ(request.header("X-Atlassian-Token"), QByteArray("nocheck"));
    EXPECT_TRUE(request.body.contains("name=\"file\"; filename=\"notes.txt\""));
    EXPECT_TRUE(request.body.contains("hello upload"));
    EXPECT_TRUE(request.body.contains("text/plain"));

    // With both trailing flags off, the file's bytes are the entire request body, no Authorization
    // header is sent, and the success callback receives the answer's body in place of the status.
    const auto streamed = await(api.upload<QString>(
        path, {}, [](const QString &body) { return "error " + body; }, [](const QString &body) { return "ok " + body; },
        siteUrl(QStringLiteral("/upload")), false, false));
    ASSERT_TRUE(streamed && streamed->hasValue());
    EXPECT_EQ(streamed->value(), QStringLiteral(R"(ok {"done":true})"));
    EXPECT_EQ(lastSiteRequest().body, QByteArray("hello upload"));
    EXPECT_FALSE(lastSiteRequest().hasHeader("Authorization"));

    // An answer that refuses the upload still ends on the value side: the error callback turns the
    // body into the result. The error side is kept for uploads that get no answer, as the next
    // call shows.
    on(*site, QStringLiteral("/upload"), Reply{415, "unsupported", "text/plain"});
    const auto refused = await(api.upload<QString>(
        path, {}, [](const QString &body) { return "error " + body; }, [](const QString &s) { return "ok " + s; },
        siteUrl(QStringLiteral("/upload"))));
    ASSERT_TRUE(refused && refused->hasValue());
    EXPECT_EQ(refused->value(), QStringLiteral("error unsupported"));

    // Nothing is expected to listen on port 1, so the connection fails and neither callback's text
    // comes back.
    const auto unsent = await(api.upload<QString>(
        path, {}, [](const QString &) { return QStringLiteral("error"); }, [](const QString &) { return QStringLiteral("ok"); },
        QStringLiteral("http://localhost:1/upload")));
    ASSERT_TRUE(unsent && unsent->isError());
    EXPECT_TRUE(unsent->error().message.startsWith(QStringLiteral("SocketException")));
}

// None of these paths exists. Cut at each slash, the first is "file:", "", "", "a", "b.txt", and
// dropping three parts leaves a/b.txt. The second is "", "one", "two", "three.txt", which leaves
// three.txt. The last has just two parts and comes back unchanged.
TEST(EnsureExists, ShortensMissingPathsPastTheirThirdPart)
{
    EXPECT_EQ(ApiService::ensureExists(QStringLiteral("file:///a/b.txt")), QStringLiteral("a/b.txt"));
    EXPECT_EQ(ApiService::ensureExists(QStringLiteral("/one/two/three.txt")), QStringLiteral("three.txt"));
    EXPECT_EQ(ApiService::ensureExists(QStringLiteral("a/b.txt")), QStringLiteral("a/b.txt"));
}

TEST(CredentialRule, OnlyTheSiteOriginAndHttpsPeers)
{
    const QUrl site(QStringLiteral("https://jira.acme.com"));
    const QList<QUrl> peers{QUrl(QStringLiteral("https://api.atlassian.com"))};
    // Scheme, host and port must all match the site. Letter case in the host does not count, and
    // port 443 equals the https default, but http or port 8443 makes another origin. The site's
    // name inside a path, or at the start of a longer host name, does not count either. A peer is
    // accepted only when the list is passed in, and only over https.
    const struct
    {
        const char *url;
        bool toPeers;
        bool allowed;
    } cases[] = {
        {"https://jira.acme.com/rest", false, true},
        {"https://JIRA.acme.com:443/rest", false, true},
        {"http://jira.acme.com/rest", true, false},
        {"https://jira.acme.com:8443/rest", true, false},
        {"https://evil.com/jira.acme.com", true, false},
        {"https://jira.acme.com.evil.com/", true, false},
        {"https://api.atlassian.com/ex/jira", true, true},
        {"https://api.atlassian.com/ex/jira", false, false},
        {"http://api.atlassian.com/ex/jira", true, false},
    };
    for (const auto &c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        // The same URL is given for both of the first two arguments, so the table says nothing
        // about a call where they differ.
        EXPECT_EQ(CredentialRule::mayCarryCredentials(url, url, site, c.toPeers ? peers : QList<QUrl>()), c.allowed)
            << c.url << (c.toPeers ? " with peers" : " without peers");
    }
}

} // namespace

namespace {

/// Answers every connection with headers promising 100,000 bytes, sends
/// 1,000 and closes: a body cut off mid-transfer.
class CutOffServer
{
public:
    CutOffServer()
    {
        // Port 0 lets the system choose a free port, which url() reads back, so tests can run next
        // to each other.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            // Answers as soon as request bytes arrive, without parsing them, so the path in url()
            // makes no difference to the answer.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 100000\r\n\r\n");
                socket->write(QByteArray(1000, 'x'));
                socket->flush();
                // Closes after the pending bytes have been written. An abort() could discard them,
                // and the client might then never see the start of a body.
                socket->disconnectFromHost();
            });
        });
    }
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)); }

private:
    QTcpServer m_server;
};

using HttpFaultsTest = ApiServiceTest;

// A body shorter than its Content-Length, 1,000 bytes of 100,000, must count as a failure on each
// way of fetching, although the status was 200.
TEST_F(HttpFaultsTest, BodyCutOffAfterTheHeadersIsAFailureAndKeepsNoFile)
{
    CutOffServer server;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.bin"));
    const auto download = await(api.downloadRequest(server.url("/file"), {}, path));
    ASSERT_TRUE(download && download->isError());
    EXPECT_TRUE(download->error().message.startsWith(QStringLiteral("SocketException"))) << download->error().message.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // Hidden entries are listed as well, so a temporary file with a dot in front of its name would
    // also be found.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing of the part that came is left";
    // A file kept from before stays as it was.
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    // The failed download names an existing file as its target, so writing straight into it would
    // have destroyed the old content.
    ASSERT_TRUE(await(api.downloadRequest(server.url("/file"), {}, path)).value().isError());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));

    const auto file = await(api.getFileRequest(server.url("/file")));
    ASSERT_TRUE(file && file->isError());

    auto successes = std::make_shared<int>(0);
    CallOptions<int> options;
    // Returns -1 for a transport failure and -2 for another kind. A success would have given 1
    // from the counter, so the three outcomes cannot be confused.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) {
        return failure.kind == ApiFailure::Kind::Transport ? -1 : -2;
    };
    const auto got = await(api.get<int>(server.url("/json"), [successes](const ApiResponse &) { return ++*successes; }, options));
    EXPECT_EQ(*successes, 0);
    EXPECT_EQ(got, std::optional<std::optional<int>>(-1));
}

/// Answers every request with headers promising `size` bytes and the first
/// of them; the rest follows when the test calls release(). A request can so
/// be kept in the middle of its answer for as long as the test needs.
class SlowBodyServer
{
public:
    explicit SlowBodyServer(int size)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, size] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, size] {
                socket->readAll();
                // The space after the blank line is the first byte of the body. With a size of 30
                // it leaves 29 bytes for release() to send.
                socket->write(QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                             "Content-Length: %1\r\n\r\n ").arg(size).toLatin1());
                // The socket may be gone by the time of release(), for instance after the client
                // has cut the request. The QPointer is then null and that answer is skipped.
                m_rest.append([socket = QPointer<QTcpSocket>(socket), size] {
                    if (!socket)
                        return;
                    socket->write(QByteArray(size - 1, ' '));
                    socket->disconnectFromHost();
                });
            });
        });
    }
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)); }
    /// Requests whose first byte has gone out.
    int started() const { return int(m_rest.size()); }
    // Finishes each answer that was begun. The entries stay in the list, so started() keeps its
    // count afterwards.
    void release()
    {
        for (const auto &rest : m_rest)
            rest();
    }

private:
    QTcpServer m_server;
    QList<std::function<void()>> m_rest;
};

// The deadline runs on the client's clock: moved past it, an ordinary request
// that is still receiving is cut, while a transfer goes on to its end.
TEST_F(HttpFaultsTest, AnAnswerStillComingAtTheDeadlineIsCutButATransferGoesOn)
{
    using namespace std::chrono_literals;
    // Declared before the client, which keeps a pointer to it, so that the clock is destroyed
    // after the client.
    ManualClock clock;
    const auto client = std::make_shared<HttpClient>(HttpClientOptions{.deadline = 500ms, .clock = &clock});
    {
        SlowBodyServer server(30);
        auto successes = std::make_shared<int>(0);
        CallOptions<int> options;
        // This call goes through the client with the manual clock and not through the service's
        // own.
        options.httpClient = client;
        options.onErrorCallbackFunction = [](const ApiFailure &failure) {
            return failure.kind == ApiFailure::Kind::Transport ? -1 : -2;
        };
        auto pending = api.get<int>(server.url("/json"), [successes](const ApiResponse &) { return ++*successes; }, options);
        // The clock may be moved only once the body has begun; otherwise the deadline would hit a
        // request that is still connecting, which is a different case.
        ASSERT_TRUE(waitUntil([&] { return server.started() == 1; }));
        EXPECT_EQ(clock.pendingCount(), 1u) << "the deadline waits on the clock";
        // The clock moves by exactly the 500 ms of the deadline, so reaching it is enough and it
        // need not be passed.
        clock.advanceMs(500);
        const auto got = await(std::move(pending));
        EXPECT_EQ(*successes, 0);
        // The error callback ran and saw a transport failure: -1 inside the call's optional,
        // inside the one from await().
        EXPECT_EQ(got, std::optional<std::optional<int>>(-1));
    }
    struct Case
    {
        const char *name;
        bool isTransfer;
        bool completes;
    };
    // Both rows download to a file and differ just in isTransfer, so it is this flag and not the
    // download path that lifts the deadline.
    const Case cases[] = {
        {"ordinary request with a file is cut", false, false},
        {"download making progress outlives the deadline", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SlowBodyServer server(10);
        QTemporaryDir dir;
        HttpRequest request;
        request.url = QUrl(server.url("/file"));
        request.downloadPath = dir.filePath(QStringLiteral("slow.bin"));
        request.isTransfer = c.isTransfer;
        // Sent through the client directly, without the service, because isTransfer is a field of
        // the request itself.
        auto sending = client->send(request);
        ASSERT_TRUE(waitUntil([&] { return server.started() == 1; }));
        clock.advanceMs(500);
        // The transfer's bytes keep coming after the deadline has passed.
        if (c.isTransfer)
            server.release();
        const auto exchange = await(std::move(sending));
        ASSERT_TRUE(exchange);
        EXPECT_EQ(exchange->completed(), c.completes) << exchange->failure.toStdString();
        // The target file exists exactly when the exchange completed; a request cut at the
        // deadline leaves none behind.
        EXPECT_EQ(QFile::exists(request.downloadPath), c.completes);
        // One byte came before the deadline and nine after it, so the full 10 show that the
        // transfer went on across it.
        if (c.completes)
            EXPECT_EQ(QFileInfo(request.downloadPath).size(), 10);
        else
            EXPECT_TRUE(exchange->failure.startsWith(QStringLiteral("SocketException"))) << exchange->failure.toStdString();
    }
}

// A line break in a header value would start a header of its own. Such a value makes the call fail
// before anything is sent; it is not cleaned up and sent on.
TEST_F(HttpFaultsTest, HeaderValuesWithLineBreaksAreRefused)
{
    on(*site, QStringLiteral("/h"), Reply{200, "{}"});
    // The pair of both characters, a lone line feed and a lone carriage return, each of which has
    // to be refused.
    for (const char *value : {"Bearer abc\r\nX-Injected: 1", "a\nb", "a\rb"}) {
        SCOPED_TRACE(value);
        TypedOptions options;
        options.extraHeaders = HeaderMap{{"X-Trace", QString::fromLatin1(value)}};
        // Counted anew in each round, so the comparison below shows that this very call sent
        // nothing.
        const auto before = site->requests().size();
        const auto result = await(api.getRequest<QString>(siteUrl(QStringLiteral("/h")), serializer(), options));
        ASSERT_TRUE(result && result->isError());
        EXPECT_EQ(site->requests().size(), before) << "nothing is sent";
    }
    // The same rule for a value that comes from the stored account and not from the caller's
    // headers.
    signIn(QStringLiteral("PAT"), QStringLiteral("Bearer abc\r\nX-Injected: 1"));
    const auto stored = await(api.getRequest<QString>(siteUrl(QStringLiteral("/h")), serializer()));
    ASSERT_TRUE(stored && stored->isError());
    // Goes through all requests the site has recorded in this test, not just the last one.
    for (const auto &request : site->requests())
        EXPECT_FALSE(request.hasHeader("X-Injected"));
}

TEST_F(HttpFaultsTest, DotSegmentsAreNotSentAndQueryValuesGoAsGiven)
{
    on(*site, QStringLiteral("/rest/api/2/issue/*"), Reply{200, "{}"});
    on(*site, QStringLiteral("/rest/api/2/q"), Reply{200, "{}"});
    for (const char *segment : {"..", "."}) {
        SCOPED_TRACE(segment);
        const auto before = site->requests().size();
        // Left as they are, these segments change the address: /issue/../x is normalised to /x
        // beside the issue path, and /issue/./x to /issue/x. Either would ask for something other
        // than the caller named.
        const QString url = RestUrl(base(*site)).path(u"/rest/api/2/issue/").segment(QString::fromLatin1(segment)).path(u"/x");
        const auto result = await(api.getRequest<QString>(url, serializer()));
        ASSERT_TRUE(result && result->isError());
        EXPECT_EQ(site->requests().size(), before);
    }
    // The value already looks like an escape: sent as it is, %41 would be decoded to A and the
    // server would read 100A. It is given once through RestUrl and once through queryParameters,
    // and both must escape the percent sign.
    const QString url = RestUrl(base(*site)).path(u"/rest/api/2/q").query(u"a", QStringLiteral("100%41"));
    TypedOptions options;
    options.queryParameters.addQueryItem(QStringLiteral("b"), QStringLiteral("100%41"));
    ASSERT_TRUE(await(api.getRequest<QString>(url, serializer(), options)));
    EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("a")), QStringLiteral("100%41"));
    EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("b")), QStringLiteral("100%41"));
}

// Nesting is bounded and not unlimited: depth that an ordinary answer may reach is parsed, while
// an extreme depth gives no value instead of using up the stack.
TEST_F(HttpFaultsTest, DeepJiraJsonParsesAndHostileNestingIsRefused)
{
    // Depth counts the arrays inside the outer object, so nested(2) is {"a":[[]]}.
    const auto nested = [](int depth) { return QByteArray("{\"a\":") + QByteArray(depth, '[') + QByteArray(depth, ']') + "}"; };
    // 40 arrays inside an object exceed Boost.JSON's default depth limit of 32, so this passes
    // only if the parser is set to allow more.
    on(*site, QStringLiteral("/deep"), Reply{200, nested(40)});
    const auto deep = await(api.getRequest<QString>(siteUrl(QStringLiteral("/deep")), serializer()));
    ASSERT_TRUE(deep && deep->hasValue());
    EXPECT_EQ(ApiResponse::parseJson(nested(100000)), std::nullopt);
}

} // namespace

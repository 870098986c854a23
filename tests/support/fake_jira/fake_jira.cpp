/*
 * Runs the request cycle of an HTTP test server: the listener hands each request to handle(),
 * which records it, takes at most one scripted fault, makes the answer and leaves the writing to a
 * timer on the socket. answer() walks the routes and ends with a handler's response, a 401, a 500
 * or a 404, and replayedOr() can put a stored response in front of it. The constructor fills the
 * seed data first and then installs the route groups, which read it through this object. Options,
 * logins, faults and routes are looked up afresh for each request that is answered anew, so a test
 * can change them between requests.
 */
#include "support/fake_jira/fake_jira.h"
#include "support/withheld_answers.h"
#include "support/fake_jira/dashboard_page_routes.h"

#include "support/fake_jira/attachment_preview_routes.h"
#include "support/fake_jira/picture_routes.h"

#include "support/fake_jira/action_routes.h"

#include "core/clock/clock.h"
#include "support/fake_jira/deployment_paths.h"
#include "support/fake_jira/http_listener.h"
#include "support/fake_jira/comment_routes.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/search_reference_routes.h"
#include "support/fake_jira/search_routes.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/seed_routes.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/fake_jira/assets/asset_browse_routes.h"
#include "support/fake_jira/assets/asset_object_page_routes.h"
#include "support/fake_jira/assets/asset_search_routes.h"
#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/asset_object_routes.h"
#include "support/fake_jira/push_routes.h"
#include "support/fake_jira/board_routes.h"
#include "support/fake_jira/business_list_rows.h"
#include "support/fake_jira/business_project_routes.h"
#include "support/fake_jira/calendar_routes.h"
#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/discovery_routes.h"
#include "support/fake_jira/filter_routes.h"
#include "support/fake_jira/service_desk_routes.h"
#include "support/fake_jira/project_tool_routes.h"
#include "support/fake_jira/issue_road_routes.h"
#include "support/fake_jira/forms_routes.h"
#include "support/fake_jira/link_routes.h"
#include "support/fake_jira/remote_link_routes.h"
#include "support/fake_jira/short_link_routes.h"
#include "support/fake_jira/login_routes.h"
#include "support/fake_jira/profile_routes.h"
#include "support/fake_jira/test_certificates.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace fake_jira {

namespace {
// The default keeps the status line complete for a code without an entry: 418 is sent as "418
// Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Written by hand rather than through QHttpServerResponder so that an answer can be
// sent later, from a timer, after the request object is gone.
void writeResponse(QTcpSocket *socket, const FakeResponse &response)
{
    // The length counts the bytes of the body, so a body of 13 bytes gives "Content-Length: 13"
    // and then the empty line that ends the headers. The client finds the end of the answer by
    // this number, as the connection may stay open afterwards.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
    out += response.body;
    socket->write(out);
}

// The enum key is spelled like "Get", and upper-casing gives "GET". replayedOr() compares with
// "GET" and "POST" exactly, so it depends on this form.
QByteArray methodName(QHttpServerRequest::Method method)
{
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method))).toUpper();
}

// The case is ignored, so a route or fault added for "get" matches a recorded "GET" too.
bool methodMatches(const QByteArray &wanted, const QByteArray &method)
{
    return wanted == "*" || wanted.compare(method, Qt::CaseInsensitive) == 0;
}
} // namespace

FakeJira::FakeJira(QObject *parent)
    : FakeJira(Options{}, parent)
{
}

FakeJira::FakeJira(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    // The listener is a child of this object, so the captured `this` outlives it. No request
    // arrives before start(), by which time the constructor has installed the routes.
    m_listener = new HttpListener([this](const QHttpServerRequest &request, QTcpSocket *socket) { handle(request, socket); },
                                  this);
    if (m_options.https) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(TestCertificates::server());
        tls.setPrivateKey(TestCertificates::serverKey());
        // The CA list is what client certificates are verified against.
        tls.setCaCertificates({TestCertificates::ca()});
        // QueryPeer asks for a certificate but lets the handshake pass without a valid one, so
        // record() can still note what was sent. VerifyPeer ends the handshake, and the request
        // never reaches handle().
        switch (m_options.clientCertificate) {
        case ClientCertificate::Ignore: tls.setPeerVerifyMode(QSslSocket::VerifyNone); break;
        case ClientCertificate::Request: tls.setPeerVerifyMode(QSslSocket::QueryPeer); break;
        case ClientCertificate::Require: tls.setPeerVerifyMode(QSslSocket::VerifyPeer); break;
        }
        m_listener->sslSetup(tls);
    }
    if (m_options.seed) {
        // now() already works here, because it reads only m_options, which is set in the
        // initializer list. The steps below dereference m_seed, so it has to be created first.
        m_seed = std::make_unique<SeedData>(SeedData::Generation{m_options.issues, m_options.generatorSeed, now()});
        m_seed->cloud = m_options.deployment == Deployment::Cloud;
        BusinessListRows::addRows(*m_seed, QStringLiteral("BP"), m_options.businessRows);
        CalendarRoutes::seedIssues(*this, m_options.calendarIssues);
        // Each install puts its routes in front of those already there. Where two groups match the
        // same request, the one installed later is asked first, so moving a line here can change
        // which handler answers.
        SeedRoutes::install(*this);
        IssueRoutes::install(*this);
        AttachmentPreviewRoutes::install(*this);
        PictureRoutes::install(*this);
        CommentRoutes::install(*this);
        SearchRoutes::install(*this);
        SearchReferenceRoutes::install(*this);
        ProjectToolRoutes::install(*this);
        BoardRoutes::install(*this);
        BusinessProjectRoutes::install(*this);
        CalendarRoutes::install(*this);
        FilterRoutes::install(*this);
        ServiceDeskRoutes::install(*this);
        IssueRoadRoutes::install(*this);
        FormsRoutes::install(*this);
        IssueLinkRoutes::install(*this);
        RemoteLinkRoutes::install(*this);
        ShortLinkRoutes::install(*this);
        ActionRoutes::install(*this);
        LoginRoutes::install(*this);
        DashboardPageRoutes::install(*this);
        ProfileRoutes::install(*this);
        TempoRoutes::install(*this);
        AssetObjectRoutes::install(*this);
        // One store is shared by the three asset route groups, so that they all work on the same
        // objects.
        auto assetStore = std::make_shared<AssetStore>(m_options.assetsObjects, m_options.assetsTypes);
        AssetBrowseRoutes::install(*this, assetStore);
        AssetObjectPageRoutes::install(*this, assetStore);
        AssetSearchRoutes::install(*this, assetStore);
        if (m_options.ideas > 0 && m_options.deployment == Deployment::Cloud)
            m_discovery = DiscoveryRoutes::install(*this, m_options.ideas);
        // Runs on either deployment. m_discovery is still null here on a Data Center site or when
        // `ideas` is 0.
        DiscoveryRoutes::installPermissions(*this, m_discovery);
        // Decided once, at construction: a later setDeployment() neither adds these routes nor
        // takes them away.
        if (m_options.deployment == Deployment::DataCenter)
            PushRoutes::installServlet(*this);
    }
}

FakeJira::~FakeJira() = default;

bool FakeJira::start(quint16 port)
{
    // Port 0 stands for failure here. The bound port is kept because baseUrl() builds its address
    // from it, so URLs are of use only after a successful start().
    m_port = m_listener->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl FakeJira::baseUrl() const
{
    QUrl url;
    url.setScheme(m_options.https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    return url;
}

QUrl FakeJira::url(const QString &path) const
{
    // The text is joined before it is parsed, so a "?" in `path` starts the query instead of being
    // encoded as part of the path. The base has no trailing slash, so `path` must begin with one.
    return QUrl(baseUrl().toString() + path);
}

void FakeJira::setDeployment(Deployment deployment)
{
    // answer() and render() read the option at each call, while the seed holds a flag of its own
    // that has to be kept in step. Responses already stored for replay stay as they were made.
    m_options.deployment = deployment;
    if (m_seed)
        m_seed->cloud = deployment == Deployment::Cloud;
}

void FakeJira::route(const QByteArray &method, const QString &pattern, Handler handler, Access access)
{
    // Prepending is what makes the newest route win, since answer() takes the first match from the
    // front.
    m_routes.prepend(Route{method, RoutePattern(pattern), std::move(handler), access});
}

QList<FakeJira::RouteEntry> FakeJira::routeEntries() const
{
    QList<RouteEntry> entries;
    for (const Route &route : m_routes)
        entries.append(RouteEntry{route.method, route.pattern.text()});
    return entries;
}

void FakeJira::addFault(const QByteArray &method, const QString &pattern, const Fault &fault)
{
    // Appended, unlike routes, so takeFault() meets the oldest fault first. The fault is stored as
    // a copy, and its count runs down there, not in the caller's object.
    m_faults.append(ScriptedFault{method, RoutePattern(pattern), fault});
}

void FakeJira::clearFaults()
{
    m_faults.clear();
}

QList<RecordedRequest> FakeJira::requestsTo(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : m_requests) {
        // Compares the decoded path without the query: a request for "/a%20b?x=1" is found as "/a
        // b".
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void FakeJira::clearRequests()
{
    // The indexes start over: the next requestReceived() carries 0.
    m_requests.clear();
}

QByteArray FakeJira::basicAuthorization() const
{
    return "Basic " + (m_login.username + u':' + m_login.password).toUtf8().toBase64();
}

QByteArray FakeJira::apiTokenAuthorization() const
{
    return "Basic " + (m_login.email + u':' + m_login.apiToken).toUtf8().toBase64();
}

QByteArray FakeJira::bearerAuthorization() const
{
    return "Bearer " + m_login.personalAccessToken.toUtf8();
}

QByteArray FakeJira::sessionCookie() const
{
    return "JSESSIONID=" + m_login.sessionId.toUtf8();
}

FakeJira::Login FakeJira::restrictedDefaults()
{
    return Login{QStringLiteral("sam"), QStringLiteral("sam@example.com"), QStringLiteral("sam-password"),
                 QStringLiteral("sam-api-token"), QStringLiteral("sam-personal-access-token"), QStringLiteral("sam-session-id")};
}

bool FakeJira::isAuthenticated(const RecordedRequest &request) const
{
    return !callerName(request).isEmpty();
}

// Tries the demo user first, then the restricted one, and compares with values built from the
// logins as they are now, so a change made through login() counts from the next request. The
// comparison is exact, including the case of "Basic" and "Bearer".
QString FakeJira::callerName(const RecordedRequest &request) const
{
    const QByteArray authorization = request.header("Authorization");
    const QByteArray cookies = request.header("Cookie");
    for (const Login *login : {&m_login, &m_restrictedLogin}) {
        const QByteArray basic = "Basic " + (login->username + u':' + login->password).toUtf8().toBase64();
        const QByteArray token = "Basic " + (login->email + u':' + login->apiToken).toUtf8().toBase64();
        const QByteArray bearer = "Bearer " + login->personalAccessToken.toUtf8();
        if (!authorization.isEmpty()) {
            if (authorization == basic || authorization == token || authorization == bearer)
                return login->username;
            // Once an Authorization header is present the cookies are not looked at, so a wrong
            // password next to a valid session cookie still gives no caller.
            continue;
        }
        // In "a=1; JSESSIONID=demo-session-id" the second piece starts with a space, which is why
        // it is trimmed before comparing.
        for (const QByteArray &cookie : cookies.split(';')) {
            if (cookie.trimmed() == "JSESSIONID=" + login->sessionId.toUtf8())
                return login->username;
        }
    }
    return {};
}

QDateTime FakeJira::now() const
{
    if (!m_options.clock)
        return m_options.fixedNow;
    return QDateTime::fromMSecsSinceEpoch(m_options.clock->nowMs(), QTimeZone::utc());
}

QByteArray FakeJira::render(boost::json::value value, const QString &apiVersion) const
{
    // The base URL and the deployment are read at each call, so the port bound by start() or a
    // later setDeployment() shows in the next rendering.
    return SeedData::render(std::move(value), apiVersion, baseUrl().toString(), m_options.deployment == Deployment::Cloud);
}

void FakeJira::handle(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Routes and faults are matched on the encoded path, where "%2F" inside a segment still
    // differs from a separating "/". The recorded path is decoded and has lost that difference.
    const QByteArray encodedPath = request.url().path(QUrl::FullyEncoded).toUtf8();
    m_requests.append(record(request, socket));
    // A copy, not a reference: a slot on the signal below may call clearRequests(), and the rest
    // of this method still needs the request.
    const RecordedRequest recorded = m_requests.last();
    Q_EMIT requestReceived(int(m_requests.size() - 1));

    const Fault fault = takeFault(recorded, encodedPath).value_or(Fault::normal());
    // Returns before any write is set up, so a delay or a hold on such a fault plays no part.
    if (fault.kind == Fault::Kind::NeverAnswer) {
        new testing_support::WithheldAnswer(socket);
        return;
    }
    FakeResponse response;
    // The answer is made now, before any hold or delay, so it shows the site as it was when the
    // request arrived. For a dropped connection no handler runs and the response stays unused.
    if (fault.kind == Fault::Kind::Answer)
        response = fault.response ? *fault.response : replayedOr(recorded, encodedPath);
    const bool drop = fault.kind == Fault::Kind::Drop;
    const bool close = recorded.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    // Timer context is the socket: nothing is written once the client has gone.
    const auto write = [socket = QPointer<QTcpSocket>(socket), delay = fault.delay + m_options.latency, response,
                        drop, close] {
        if (!socket)
            return;
        // The two waits add up: a fault delay of 200 ms on a site with 50 ms latency writes after
        // 250 ms. Even a wait of 0 goes through the event loop.
        QTimer::singleShot(delay, socket, [socket, response, drop, close] {
            if (drop) {
                // abort() closes at once and sends nothing, whereas disconnectFromHost() below
                // first lets the written answer go out.
                socket->abort();
                return;
            }
            writeResponse(socket, response);
            if (close)
                socket->disconnectFromHost();
        });
    };
    // With a hold, the delay starts only at the release, because write() is what sets the timer.
    if (fault.hold)
        fault.hold->whenReleased([write, withheld = QPointer<QObject>(new testing_support::WithheldAnswer(socket))] {
            // The pointer turns null if the object has been destroyed in the meantime, and
            // deleting null does nothing.
            delete withheld.data();
            write();
        });
    else
        write();
}

void FakeJira::replayGets(const QStringList &readingPosts)
{
    // Starts with an empty store, so a second call forgets the responses kept since the first.
    m_replayed.emplace();
    m_replayedPosts = readingPosts;
}

FakeResponse FakeJira::replayedOr(const RecordedRequest &request, const QByteArray &encodedPath)
{
    // The list is compared with the decoded path, without a query.
    const bool readingPost = request.method == "POST" && m_replayedPosts.contains(request.path);
    if (!m_replayed || (request.method != "GET" && !readingPost))
        return answer(request, encodedPath);
    // The caller is part of the key: an answer is never replayed to someone it was not made for.
    QByteArray key = encodedPath + '?' + request.rawQuery + '\n' + request.header("Authorization") + '\n'
        + request.header("Cookie");
    // Searches posted to one path differ only in their body, so without it the second would get
    // the first one's result.
    if (readingPost)
        key += '\n' + request.body;
    const auto known = m_replayed->constFind(key);
    if (known != m_replayed->constEnd())
        return *known;
    // Whatever answer() returns is kept, a 401 or 404 included. A fault's own response never comes
    // through here and is not stored.
    return *m_replayed->insert(key, answer(request, encodedPath));
}

RecordedRequest FakeJira::record(const QHttpServerRequest &request, QTcpSocket *socket) const
{
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path(QUrl::FullyDecoded);
    recorded.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    recorded.query = RecordedRequest::decodeQuery(recorded.rawQuery);
    recorded.headers = request.headers();
    recorded.body = request.body();
    // On a plain HTTP connection the cast gives null, and the two TLS fields keep their defaults.
    if (const auto *tls = qobject_cast<QSslSocket *>(socket)) {
        recorded.encrypted = tls->isEncrypted();
        recorded.clientCertificate = tls->peerCertificate();
    }
    return recorded;
}

std::optional<Fault> FakeJira::takeFault(const RecordedRequest &request, const QByteArray &encodedPath)
{
    for (ScriptedFault &scripted : m_faults) {
        // A count of 0 marks a used-up fault, which stays in the list but is passed over. With a
        // count of 2 the first two matching requests take it, and the third goes on to the next
        // matching fault.
        if (scripted.fault.remaining == 0 || !methodMatches(scripted.method, request.method)
            || !scripted.pattern.match(encodedPath))
            continue;
        // A negative count is never lowered, so such a fault applies until clearFaults().
        if (scripted.fault.remaining > 0)
            --scripted.fault.remaining;
        return scripted.fault;
    }
    return std::nullopt;
}

FakeResponse FakeJira::answer(const RecordedRequest &request, const QByteArray &encodedPath) const
{
    const FakeResponse missing =
        FakeResponse::jiraError(404, QStringLiteral("No resource at %1 %2").arg(QString::fromUtf8(request.method), request.path));
    // Comes before routes and credentials, so a resource the deployment lacks is a 404 even for a
    // caller who is not signed in.
    if (!deploymentServes(m_options.deployment == Deployment::Cloud, encodedPath))
        return missing;
    for (const Route &route : m_routes) {
        if (!methodMatches(route.method, request.method))
            continue;
        const std::optional<RouteParams> params = route.pattern.match(encodedPath);
        if (!params)
            continue;
        // Checked for each matching route in turn: a newer route that needs a login refuses the
        // request before an older anonymous one is reached.
        if (m_options.requireLogin && route.access == Access::LoginRequired && !isAuthenticated(request)) {
            FakeResponse refused = FakeResponse::jiraError(
                401, QStringLiteral("You are not authenticated. Authentication required to perform this operation."));
            // Only a caller who sent credentials is told that they failed; a request with neither
            // header gets the bare 401.
            if (request.hasHeader("Authorization") || request.hasHeader("Cookie"))
                refused.withHeader("X-Seraph-LoginReason", "AUTHENTICATED_FAILED");
            return refused;
        }
        // A route's slip is the site's 500, as Jira answers its own errors, never a crash of the test.
        try {
            FakeResponse response = route.handler(request, *params);
            // The search goes on to older routes, and each of them checks its own access again. If
            // all of them pass, the result is the 404 below.
            if (response.isPassedOn())
                continue;
            return response;
        } catch (const std::exception &error) {
            return FakeResponse::jiraError(500, QStringLiteral("Internal server error: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    return missing;
}

} // namespace fake_jira

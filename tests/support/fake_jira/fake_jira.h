#pragma once

#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/recorded_request.h"
#include "support/fake_jira/route_pattern.h"

#include <boost/json/fwd.hpp>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimeZone>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class QHttpServerRequest;
class QTcpSocket;

namespace fake_jira {

class HttpListener;
class SeedData;
struct DiscoveryProject;

/// A fake Jira site: a real HTTP(S) server on 127.0.0.1 at a free port, for tests and the
/// fake_jira tool. Every answer is written from the event loop, never inside the call that
/// received the request.
///
///     FakeJira jira;                                   // Cloud, HTTP, seeded, login required
///     ASSERT_TRUE(jira.start());
///     QNetworkRequest request(jira.url("/rest/api/3/myself"));
///     request.setRawHeader("Authorization", jira.basicAuthorization());
///     ... jira.requests().last().queryValue("jql") ...
///
/// Over HTTPS a request trusts the test CA through its own configuration:
/// `request.setSslConfiguration(TestCertificates::clientConfiguration())`.
///
/// Routes: `route(method, pattern, handler)`; the newest matching route wins, so a test can
/// override a seed route. Method "*" matches any method; see RoutePattern for the patterns.
/// A request no route takes gets 404 in Jira's error shape, and so does one for a resource the
/// site's deployment does not have (deploymentServes), whatever the routes would answer.
///
/// Order of handling: record the request, apply a matching fault, find the route, check
/// the credentials (401 in Jira's error shape when missing or wrong, unless the route is
/// anonymous or `requireLogin` is off), run the route.
///
/// Notes on the client side, found with Qt 6.4's QNetworkAccessManager:
/// - it may itself resend a request whose connection closed before any answer, so a
///   `Fault::drop()` limited with `times()` can be used up by that resend; the default
///   (until cleared) always reaches the caller as an error;
/// - a cached connection keeps the TLS configuration of its first request, so a request
///   that adds a client certificate (or a CA) after a refused one needs
///   `clearConnectionCache()` on the manager first.
class FakeJira : public QObject
{
    Q_OBJECT
public:
    enum class Deployment {
        Cloud,      ///< serverInfo "deploymentType":"Cloud"; REST versions 2 and 3
        DataCenter, ///< serverInfo "deploymentType":"Server"; REST version 2 only
    };
    enum class ClientCertificate {
        Ignore,  ///< the server does not ask for one
        Request, ///< asks for one and records it, but accepts connections without
        /// The TLS handshake fails without a certificate signed by the test CA. Qt's server
        /// then only closes the connection, without the TLS alert that most servers send;
        /// CertificateDemandingHost sends that alert.
        Require,
    };
    struct Options {
        Deployment deployment = Deployment::Cloud;
        bool https = false;  ///< TLS with the server certificate of TestCertificates
        ClientCertificate clientCertificate = ClientCertificate::Ignore;
        bool seed = true;    ///< serve the seed routes
        bool requireLogin = true;
        /// Issues in the store, the hand-written seed's included; the rest are generated
        /// from `generatorSeed`, the same ones for the same number.
        int issues = 300;
        quint32 generatorSeed = 1;
        /// The store's time: created and updated stamps, relative dates in queries. Without a
        /// clock the site's time stands still at `fixedNow`.
        const Clock *clock = nullptr;
        QDateTime fixedNow = QDateTime(QDate(2024, 3, 11), QTime(9, 0), QTimeZone::utc());
        /// Every answer waits this long first, as on a distant site.
        std::chrono::milliseconds latency{0};
        /// The most issues one search page (and worklogs one worklog page) holds, whatever the request asks, as a site
        /// configured below the asked page size answers; 0 leaves the site's own limits.
        int pageCap = 0;
        /// Further issues of the business project BP, for its List tab to page through.
        int businessRows = 0;
        /// Dated issues of BP for its calendar, with the site's "Start date" field.
        int calendarIssues = 0;
        /// The working day of the site's time tracking, in hours (5 such days a week).
        double hoursPerDay = 8;
        /// Ideas of the Cloud product-discovery project PD; without any the site has no such project.
        int ideas = 0;
        /// Laptops of the Assets store (25 to a navigation-list page) and its further top-level types.
        int assetsObjects = 60;
        int assetsTypes = 0;
    };
    /// The demo user's credentials the fake accepts.
    struct Login {
        QString username = QStringLiteral("demo");
        QString email = QStringLiteral("demo@example.com");
        QString password = QStringLiteral("demo-password"); ///< Basic username:password
        QString apiToken = QStringLiteral("demo-api-token"); ///< Basic email:apiToken
        QString personalAccessToken = QStringLiteral("demo-personal-access-token"); ///< Bearer
        QString sessionId = QStringLiteral("demo-session-id"); ///< Cookie JSESSIONID=...
    };
    enum class Access { LoginRequired, Anonymous };
    /// The second demo user: signs in like the first but cannot browse the OPS project.
    static Login restrictedDefaults();

    using Handler = std::function<FakeResponse(const RecordedRequest &, const RouteParams &)>;

    explicit FakeJira(QObject *parent = nullptr);
    explicit FakeJira(const Options &options, QObject *parent = nullptr);
    ~FakeJira() override;

    /// Listens on 127.0.0.1 at a free port (or `port`); false when that fails.
    bool start(quint16 port = 0);
    /// "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    QUrl baseUrl() const;
    /// The base URL with `path` (and an already-encoded query, if any) appended.
    QUrl url(const QString &path) const;
    const Options &options() const { return m_options; }
    /// Makes the site the other deployment from here on: the deployment's own resources
    /// (deploymentServes) and the seed's rendering follow, the routes stay as installed.
    /// For tests that ask one set of routes as each deployment would answer them.
    void setDeployment(Deployment deployment);
    /// Sets `Options::pageCap` for the searches from here on.
    void setPageCap(int cap) { m_options.pageCap = cap; }
    void setHoursPerDay(double hours) { m_options.hoursPerDay = hours; }

    /// Adds a route; later routes take precedence over earlier ones.
    void route(const QByteArray &method, const QString &pattern, Handler handler,
               Access access = Access::LoginRequired);

    struct RouteEntry {
        QByteArray method;
        QString pattern;
    };
    /// The routes installed so far, newest first.
    QList<RouteEntry> routeEntries() const;

    /// Adds a fault for requests matching `method` and `pattern`; the oldest applicable
    /// fault applies first.
    void addFault(const QByteArray &method, const QString &pattern, const Fault &fault);
    void clearFaults();

    /// From here on a GET is answered with the response the site first made for the same path and
    /// query after this call. For benchmarks that time the app alone: the fake builds each answer on
    /// the app's own thread, where a real site does that on a machine of its own. A POST to one of
    /// `readingPosts` (paths of searches and GraphQL queries, which only read) is replayed too, for
    /// the same body.
    void replayGets(const QStringList &readingPosts = {});

    /// Every request received so far, oldest first (faulted and rejected ones included).
    const QList<RecordedRequest> &requests() const { return m_requests; }
    /// Requests whose path is exactly `path`.
    QList<RecordedRequest> requestsTo(const QString &path) const;
    void clearRequests();

    Login &login() { return m_login; }
    const Login &login() const { return m_login; }
    Login &restrictedLogin() { return m_restrictedLogin; }
    /// "Basic base64(username:password)" for the demo user.
    QByteArray basicAuthorization() const;
    /// "Basic base64(email:apiToken)" for the demo user.
    QByteArray apiTokenAuthorization() const;
    /// "Bearer <personal access token>" for the demo user.
    QByteArray bearerAuthorization() const;
    /// "JSESSIONID=<session id>" for the demo user.
    QByteArray sessionCookie() const;
    /// True when the request carries one of the demo users' credentials.
    bool isAuthenticated(const RecordedRequest &request) const;
    /// The user name of the demo user whose credentials the request carries; empty for none.
    QString callerName(const RecordedRequest &request) const;
    /// The site's time now (see Options::clock).
    QDateTime now() const;

    /// The content the seed routes serve; tests may change it. Null without the seed.
    SeedData *seed() { return m_seed.get(); }
    /// The product-discovery project PD of a Cloud site with ideas; null otherwise.
    DiscoveryProject *discovery() { return m_discovery.get(); }
    /// Renders a seed value for the request's REST version (see SeedData::render).
    QByteArray render(boost::json::value value, const QString &apiVersion) const;

Q_SIGNALS:
    /// Emitted once per received request, after it is recorded; `index` is into requests().
    void requestReceived(int index);

private:
    struct Route {
        QByteArray method;
        RoutePattern pattern;
        Handler handler;
        Access access;
    };
    struct ScriptedFault {
        QByteArray method;
        RoutePattern pattern;
        Fault fault;
    };

    void handle(const QHttpServerRequest &request, QTcpSocket *socket);
    RecordedRequest record(const QHttpServerRequest &request, QTcpSocket *socket) const;
    std::optional<Fault> takeFault(const RecordedRequest &request, const QByteArray &encodedPath);
    FakeResponse answer(const RecordedRequest &request, const QByteArray &encodedPath) const;
    FakeResponse replayedOr(const RecordedRequest &request, const QByteArray &encodedPath);

    Options m_options;
    Login m_login;
    Login m_restrictedLogin = restrictedDefaults();
    std::unique_ptr<SeedData> m_seed;
    std::shared_ptr<DiscoveryProject> m_discovery;
    HttpListener *m_listener = nullptr;
    quint16 m_port = 0;
    QList<Route> m_routes;
    QList<ScriptedFault> m_faults;
    QList<RecordedRequest> m_requests;
    std::optional<QHash<QByteArray, FakeResponse>> m_replayed;
    QStringList m_replayedPosts;
};

} // namespace fake_jira

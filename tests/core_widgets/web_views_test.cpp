/*
 * Loads the real QML web views in the web engine against local fake servers and judges them by the
 * requests those servers record. Each test registers its pages, calls show() or showScene() and
 * then polls with waitUntil, because the engine loads in other processes and reports back through
 * the event loop. Page scripts report through the document title, which the tests read from the
 * view. Together the tests pin where the account's header, certificate and cookies go, which
 * browser identity is sent, and how failures and permission requests appear.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/web/web_view_screen_controller.h"
#include "core_widgets/web/web_view_widget_controller.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "network/app_service/api_service.h"
#include "network/app_service/http_client.h"
#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"
#include "support/fake_jira/test_certificates.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "support/web_test_authority.h"
#include "support/screenshots.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickWebEngineProfile>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

// These QML modules are linked in statically. Naming their plugins makes the linker keep them;
// otherwise the imports in the QML below would find no module.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_NavigationPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_WebEnginePlugin)

namespace {

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using fake_jira::ForeignHost;
using testing_support::waitUntil;

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool webEngineReady = [] {
    // Runs during static initialization, ahead of main(). The constant exists so that the call
    // happens this early.
    QtWebEngineQuick::initialize();
    return true;
}();

// The value account() puts into the authorization header. The checks look only for the header's
// presence, not for this value.
constexpr auto kSecret = "Basic ZGVtbzpkZW1vLXBhc3N3b3Jk";

// Header names are case-insensitive in HTTP, so the spelling the engine chose must not matter.
bool carriesCredentials(const fake_jira::RecordedRequest &request)
{
    for (const auto &[name, value] : request.headers) {
        if (name.compare("authorization", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Gives the first cookie header, or an empty array if there is none. The tests compare it as a
// whole, which also rules out cookies they did not expect.
QByteArray cookieHeaderOf(const fake_jira::RecordedRequest &request)
{
    for (const auto &[name, value] : request.headers) {
        if (name.compare("cookie", Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

using TestAuthority = testing_support::WebTestAuthority;

// Holds one site, one foreign host and one account for a test. The account is described by cloud
// and accountKey, which a test may change midway; show() builds the view and TearDown() takes it
// apart in a fixed order.
class WebViews : public testing::Test
{
protected:
    // Qt Quick takes the graphics API only before the first window is made, so it is set for the
    // whole suite. Software rendering needs no graphics hardware.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // A failed assertion here ends SetUp() and skips the test body, so the tests can rely on
        // running servers.
        ASSERT_TRUE(webEngineReady);
        ASSERT_TRUE(jira.start());
        ASSERT_TRUE(foreign.start());
        // The services are registered before any view is built, so the QML finds them from its
        // first binding on.
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        theme.services.registerSingleton<WebEngineServices>(web);
        // The picture makes the engine send a sub-resource request along with the page, the title
        // shows that the page was read, and the header element gives the script test something to
        // hide.
        page(QStringLiteral("/page"), "<html><head><title>loaded</title></head><body>"
                                      "<div id='header'>chrome</div><img src='/picture.png'></body></html>");
        // An empty answer will do, since only the picture's request is looked at.
        jira.route("GET", QStringLiteral("/picture.png"),
                   [](const auto &, const auto &) { return FakeResponse::html({}); }, FakeJira::Access::Anonymous);
    }

    // The scene goes before the window it is shown in, and both go while the engine still exists,
    // as the fixture's members are destroyed only after this.
    void TearDown() override
    {
        if (window)
            window->close();
        root.reset();
        window.reset();
        // Objects given to deleteLater() wait for an event loop. None runs between tests, so their
        // deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Registers a page that is served without a login, because many tests load it with no
    // authorization header. The headers are a list and not a map, since one answer may hold
    // several Set-Cookie lines.
    void page(const QString &path, const QByteArray &html, QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        // The content is captured by copy: the route answers long after page() has returned.
        jira.route("GET", path, [html, headers](const auto &, const auto &) {
            FakeResponse answer = FakeResponse::html(html);
            for (const auto &[name, value] : headers)
                answer.withHeader(name, value);
            return answer;
        }, FakeJira::Access::Anonymous);
    }

    // Keeps the order in which the requests were recorded, so front() is the first load and back()
    // the latest.
    QList<fake_jira::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : jira.requests()) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

    // Builds one of the module's QML files with the given properties and shows it. Returns null on
    // failure, which the callers must assert on before they use root or pageView().
    QQuickItem *show(const QString &file, const QVariantMap &properties)
    {
        newEngine();
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/Trelliq/WebEngine/qml/") + file));
        return present(component, properties);
    }

    /// Shows a scene written in QML, for several views at once.
    QQuickItem *showScene(const QByteArray &qml)
    {
        newEngine();
        QQmlComponent component(engine.get());
        // Text has no address of its own, so one is given against which the scene can resolve
        // relative names.
        component.setData(qml, QUrl(QStringLiteral("qrc:/scene.qml")));
        return present(component, {});
    }

    // Each scene gets its own engine, which must be given the theme and the import path before a
    // component is loaded.
    void newEngine()
    {
        engine = std::make_unique<QQmlEngine>();
        theme.attach(*engine);
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

    // The common end of show() and showScene(). It returns a value, so the ASSERT macros cannot be
    // used here; a failure is recorded with EXPECT and reported to the caller as null.
    QQuickItem *present(QQmlComponent &component, const QVariantMap &properties)
    {
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        if (!component.isReady())
            return nullptr;
        // The properties are set before the bindings are first evaluated, so the view starts with
        // its address and flags in place. Setting them afterwards could let a first load go out
        // without them. The previous scene is destroyed by this assignment.
        root.reset(component.createWithInitialProperties(properties));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        // This sets only the visual parent; root remains the owner of the item.
        item->setParentItem(window->contentItem());
        window->resize(400, 600);
        // Nothing ties the item to the window's size, and a view of zero size would show nothing.
        item->setSize(window->size());
        window->show();
        return item;
    }

    // Looked up anew at each call, because show() replaces the scene. It needs a scene in root.
    QObject *pageView() const { return root->findChild<QObject *>(QStringLiteral("webPage")); }
    void trustTestAuthority()
    {
        authority.watch(pageView());
    }
    // The title is the channel back from the page: scripts set document.title and the tests wait
    // for the text.
    QString pageTitle() const { return pageView()->property("title").toString(); }

    // Called by web whenever it wants the credentials, so it describes the account as it is at
    // that moment.
    WebSiteCredentials account(bool isCloud) const
    {
        WebSiteCredentials credentials;
        credentials.sites = {jira.baseUrl()};
        credentials.headers.set(QStringLiteral("authorization"), QLatin1String(kSecret));
        credentials.isCloud = isCloud;
        credentials.account = accountKey;
        return credentials;
    }

    FakeJira jira{FakeJira::Options{FakeJira::Deployment::DataCenter}};
    ForeignHost foreign;
    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    // Read through account(); a test sets it before show() to turn the site into a cloud one.
    bool cloud = false;
    /// The active account's row id.
    QString accountKey = QStringLiteral("1");
    // The callback reads the fixture's current values, so a changed accountKey switches accounts
    // without a new service.
    std::shared_ptr<WebEngineServices> web =
        std::make_shared<WebEngineServices>([this] { return account(cloud); });
    // Declared before root and window, so that the engine is destroyed after them.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    TestAuthority authority;
};

// Stands apart from the WebViews fixture because it needs an HTTPS site that asks for a client
// certificate. The own site must receive the account's certificate, and a second host must receive
// nothing.
TEST(WebClientCertificateTest, AnswersOnlyTheOwnSitesDemand)
{
    FakeJira::Options options;
    options.deployment = FakeJira::Deployment::DataCenter;
    options.https = true;
    options.clientCertificate = FakeJira::ClientCertificate::Request;
    FakeJira site(options);
    ASSERT_TRUE(site.start());
    ForeignHost other(true);
    ASSERT_TRUE(other.start());
    site.route("GET", QStringLiteral("/secure"), [](const auto &, const auto &) {
        return FakeResponse::html("<html><head><title>secure</title></head><body></body></html>");
    }, FakeJira::Access::Anonymous);

    ThemeScope theme;
    auto store = std::make_shared<MemoryKeyValueStore>();
    ApiService api;
    theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
        theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
    // These credentials hold no headers, so the certificate is the one thing that could reach the
    // other host.
    auto web = std::make_shared<WebEngineServices>([&site] {
        WebSiteCredentials credentials;
        credentials.sites = {site.baseUrl()};
        credentials.certificate = WebSiteCredentials::Certificate{fake_jira::TestCertificates::clientPkcs12Path(),
                                                                  fake_jira::TestCertificates::clientPkcs12Password()};
        return credentials;
    });
    theme.services.registerSingleton<WebEngineServices>(web);
    QQmlEngine engine;
    theme.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/WebEngine/qml/WebViewScreen.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("url"), site.url(QStringLiteral("/secure")).toString()}}));
    TestAuthority authority;
    QObject *page = root->findChild<QObject *>(QStringLiteral("webPage"));
    ASSERT_NE(page, nullptr);
    // Watching starts before the first wait, ahead of any result of the load.
    authority.watch(page);
    QQuickWindow window;
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
    window.show();

    ASSERT_TRUE(waitUntil([&] { return page->property("title").toString() == QStringLiteral("secure"); }))
        << page->property("title").toString().toStdString();
    const auto served = site.requestsTo(QStringLiteral("/secure"));
    ASSERT_FALSE(served.isEmpty());
    // The site records the certificate it was shown; it must be the account's and not just any.
    EXPECT_EQ(served.front().clientCertificate, fake_jira::TestCertificates::client());

    page->setProperty("url", other.url(QStringLiteral("/elsewhere")));
    // The check for credentials means something only once a request has arrived there.
    ASSERT_TRUE(waitUntil([&] { return !other.requests().isEmpty(); }));
    EXPECT_TRUE(other.credentialedRequests().isEmpty()) << "the certificate is not offered to another host";
    // The scene is released while the window and the authority still exist. Left to the end of the
    // scope, it would go after both, since it was declared before them.
    root.reset();
}

// Covers the three ways a header could leak from a first load: to the page's own resources, to
// another host reached from the page, and to a later load of the same page.
TEST_F(WebViews, ScreenSendsTheHeaderOnlyWithTheFirstLoadOfTheOwnSite)
{
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"),
                   {{QStringLiteral("title"), QStringLiteral("Help")},
                    {QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()},
                    {QStringLiteral("withAuthHeader"), true}}),
              nullptr);
    // The picture is asked for only after the page has been received, so both requests are on
    // record from here on.
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/picture.png")).isEmpty(); }));
    const auto first = requestsTo(QStringLiteral("/page"));
    // Exactly one request: the header goes with the first attempt and not with a second one after
    // a refusal.
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(carriesCredentials(first.front()));
    // The page's own pictures do not take the first load's header.
    EXPECT_FALSE(carriesCredentials(requestsTo(QStringLiteral("/picture.png")).front()));
    // The first load must be over, so that the navigation below counts as one of its own.
    ASSERT_TRUE(waitUntil([&] { return !root->property("controller").value<QObject *>()->property("isLoading").toBool(); }));

    // A link to another host, then a reload of the own page: neither carries it.
    QMetaObject::invokeMethod(pageView(), "runJavaScript", Q_ARG(QString, QStringLiteral("location.href = '%1'")
                                                                     .arg(foreign.url(QStringLiteral("/elsewhere")).toString())));
    ASSERT_TRUE(waitUntil([&] { return !foreign.requests().isEmpty(); }));
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
    pageView()->setProperty("url", jira.url(QStringLiteral("/page")));
    // Waits for the second request, so that back() is the later load and not the first one again.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/page")).size() == 2; }));
    EXPECT_FALSE(carriesCredentials(requestsTo(QStringLiteral("/page")).back()));
}

// The title bar needs a title, and the side menu button needs documentation as well as a title;
// the first case shows that documentation alone gives neither.
TEST_F(WebViews, TitleBarAndSideMenuButton)
{
    struct Case
    {
        const char *title;
        bool isDocumentation;
        bool bar;
        bool sideMenu;
    };
    for (const Case c : {Case{"", true, false, false}, Case{"Help", false, true, false}, Case{"Help", true, true, true}}) {
        ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("title"), QString::fromUtf8(c.title)},
                                                             {QStringLiteral("isDocumentation"), c.isDocumentation},
                                                             {QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
                  nullptr);
        auto *controller = root->property("controller").value<QObject *>();
        auto *sideMenu = root->findChild<QQuickItem *>(QStringLiteral("sideMenuButton"));
        ASSERT_NE(sideMenu, nullptr);
        // Checked right after show(), before any wait lets the load finish.
        EXPECT_FALSE(sideMenu->isVisible()) << "not while the page loads";
        ASSERT_TRUE(waitUntil([&] { return !controller->property("isLoading").toBool(); }));
        EXPECT_EQ(root->property("header").value<QQuickItem *>()->isVisible(), c.bar) << c.title;
        // isVisible() gives the effective state, so an item also counts as hidden when one of its
        // parents is.
        EXPECT_EQ(sideMenu->isVisible(), c.sideMenu) << c.title << c.isDocumentation;
        // Pictures are taken only on request, and only of the case that shows both the bar and the
        // button.
        if (testing_support::screenshotsWanted() && c.sideMenu) {
            for (const bool dark : {false, true}) {
                theme.theme->setDark(dark);
                // The theme change has to reach the items before the window is grabbed.
                ThemeScope::settle();
                EXPECT_TRUE(testing_support::saveScreenshot(
                    window->grabWindow(),
                    QStringLiteral("web_view_screen_%1.png").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));
            }
        }
    }
}

// Shows that both conditions are needed: the own site without the flag gets no header, and neither
// does a foreign host with the flag set.
TEST_F(WebViews, ScreenWithoutTheHeaderFlagOrOnAnotherHostSendsNone)
{
    struct Case
    {
        bool withAuthHeader;
        bool foreignHost;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Otherwise front() could be a request from the round before.
        jira.clearRequests();
        const QUrl target = c.foreignHost ? foreign.url(QStringLiteral("/page")) : jira.url(QStringLiteral("/page"));
        ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), target.toString()},
                                                             {QStringLiteral("withAuthHeader"), c.withAuthHeader}}),
                  nullptr);
        if (c.foreignHost) {
            // What the foreign host answers does not matter; the request alone shows what was
            // sent.
            ASSERT_TRUE(waitUntil([&] { return !foreign.requests().isEmpty(); }));
            EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
        } else {
            ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/page")).isEmpty(); }));
            EXPECT_FALSE(carriesCredentials(requestsTo(QStringLiteral("/page")).front()));
        }
    }
}

// The second script fails because no element is called "missing", and the third reports the
// outcome in the title. "header none" therefore proves that the first script took effect before
// the third, and that the failure between them stopped nothing.
TEST_F(WebViews, ScreenRunsItsScriptsInThePageInOrder)
{
    const QStringList scripts{
        QStringLiteral("document.getElementById('header').style.display = 'none';"),
        QStringLiteral("document.getElementById('missing').style.display = 'none';"),
        QStringLiteral("document.title = 'header ' + getComputedStyle(document.getElementById('header')).display;"),
    };
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()},
                                                         {QStringLiteral("elementsToHideList"), scripts}}),
              nullptr);
    // The failing second script does not stop the third.
    EXPECT_TRUE(waitUntil([&] { return pageTitle() == QStringLiteral("header none"); })) << pageTitle().toStdString();
}

// The two cookies come from response headers and not from a script, and the service must list both
// for any path of the site.
TEST_F(WebViews, CookiesThePageSetsAreReadBack)
{
    page(QStringLiteral("/signed-in"), "<html><body>in</body></html>",
         {{"Set-Cookie", "atlassian.xsrf.token=abc; Path=/"}, {"Set-Cookie", "_lin=1; Path=/"}});
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/signed-in")).toString()}}),
              nullptr);
    // The engine reports cookies some time after the response, so the count is polled.
    ASSERT_TRUE(waitUntil([&] { return web->cookiesFor(jira.url(QStringLiteral("/signed-in"))).size() == 2; }));
    QStringList names;
    for (const QNetworkCookie &cookie : web->cookiesFor(jira.url(QStringLiteral("/"))))
        names << QString::fromUtf8(cookie.name() + '=' + cookie.value());
    // The order of the cookies is not fixed, so the names are sorted before the comparison.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("_lin=1"), QStringLiteral("atlassian.xsrf.token=abc")}));
}

// Two accounts of one site: the session the first one's page started is not the second's.
TEST_F(WebViews, AnotherAccountsPagesGetNoneOfTheFirstAccountsCookies)
{
    // One of the cookies is HttpOnly and hidden from page scripts; cookiesFor() still has to count
    // it.
    page(QStringLiteral("/signed-in"), "<html><body>in</body></html>",
         {{"Set-Cookie", "JSESSIONID=first-session; Path=/; HttpOnly"}, {"Set-Cookie", "atlassian.xsrf.token=first-xsrf; Path=/"}});
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/signed-in")).toString()}}),
              nullptr);
    // Both cookies must be in place first, or the empty results below would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return web->cookiesFor(jira.url(QStringLiteral("/"))).size() == 2; }));

    // From here on account() describes another account of the same site.
    accountKey = QStringLiteral("2");
    // Checked without waiting: the switch takes effect with the very next question.
    EXPECT_TRUE(web->cookiesFor(jira.url(QStringLiteral("/"))).isEmpty());
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/page")).isEmpty(); }));
    // The request itself is checked too, since the engine and not cookiesFor() decides what is
    // sent.
    EXPECT_EQ(cookieHeaderOf(requestsTo(QStringLiteral("/page")).front()), QByteArray());

    // Back to the first account: its session is still its own.
    accountKey = QStringLiteral("1");
    // The switch hides the first account's cookies without deleting them.
    EXPECT_EQ(web->cookiesFor(jira.url(QStringLiteral("/"))).size(), 2);
}

// A sign-in must not start inside an existing session, or the site would take the user for the
// account already signed in. The test compares profiles, cookies and the browser identity of the
// two.
TEST_F(WebViews, ASignInViewStartsWithoutTheAccountsCookies)
{
    page(QStringLiteral("/signed-in"), "<html><body>in</body></html>", {{"Set-Cookie", "JSESSIONID=first-session; Path=/"}});
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/signed-in")).toString()}}),
              nullptr);
    // Makes sure that the account has a cookie the sign-in could wrongly inherit.
    ASSERT_TRUE(waitUntil([&] { return !web->cookiesFor(jira.url(QStringLiteral("/"))).isEmpty(); }));

    QQmlComponent component(engine.get());
    component.setData("import Trelliq.WebEngine\nWebSession { signIn: true }", QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> signIn(component.create());
    ASSERT_NE(signIn, nullptr);
    auto *profile = signIn->property("profile").value<QQuickWebEngineProfile *>();
    ASSERT_NE(profile, nullptr);
    // In Qt WebEngine the cookies and the user agent belong to the profile, so a separate profile
    // is what keeps the two apart.
    EXPECT_NE(profile, pageView()->property("profile").value<QQuickWebEngineProfile *>());
    QVariantList cookies;
    // Called by name through the meta-object, as the session is known here only as a QObject.
    QMetaObject::invokeMethod(signIn.get(), "cookies", Q_RETURN_ARG(QVariantList, cookies),
                              Q_ARG(QUrl, jira.url(QStringLiteral("/"))));
    EXPECT_TRUE(cookies.isEmpty());

    // The sign-in's browser identity is its own.
    const QString accountAgent = pageView()->property("profile").value<QQuickWebEngineProfile *>()->httpUserAgent();
    signIn->setProperty("userAgent", QStringLiteral("Sign-in agent"));
    EXPECT_EQ(profile->httpUserAgent(), QStringLiteral("Sign-in agent"));
    // Setting the sign-in's agent must leave the shown page's profile as it was.
    EXPECT_EQ(pageView()->property("profile").value<QQuickWebEngineProfile *>()->httpUserAgent(), accountAgent);
}

// Views of one account that present different browser identities each send
// their own, also while they are all shown.
TEST_F(WebViews, EachViewOfAnAccountPresentsItsOwnBrowserIdentity)
{
    // Each view gets a path of its own, so its requests can be told apart in the record.
    for (const char *path : {"/phone", "/desktop", "/screen"})
        page(QString::fromLatin1(path), "<html><body>page</body></html>");
    // All three views stand in one scene and load side by side. Shown one after the other, they
    // would not reveal a shared profile whose identity the last view overwrites.
    const QString scene = QStringLiteral(R"(
        import QtQuick
        import Trelliq.WebEngine
        Item {
            WebViewWidget { objectName: "phoneView"; width: 100; height: 100; isMobileView: true; url: "%1" }
            WebViewWidget { objectName: "desktopView"; width: 100; height: 100; isMobileView: false; url: "%2" }
            WebViewScreen { objectName: "screenView"; width: 100; height: 100; url: "%3" }
        })")
                              .arg(jira.url(QStringLiteral("/phone")).toString(),
                                   jira.url(QStringLiteral("/desktop")).toString(),
                                   jira.url(QStringLiteral("/screen")).toString());
    ASSERT_NE(showScene(scene.toUtf8()), nullptr);
    const std::pair<const char *, const char *> expected[] = {
        {"/phone", WebViewWidgetController::kPhoneAgent},
        {"/desktop", WebViewWidgetController::kDesktopAgent},
        {"/screen", WebViewScreenController::kUserAgent},
    };
    // Every recorded request of a view is checked, not just its first one.
    for (const auto &[pathText, agent] : expected) {
        SCOPED_TRACE(pathText);
        const QString path = QString::fromLatin1(pathText);
        ASSERT_TRUE(waitUntil([&] { return !requestsTo(path).isEmpty(); }));
        for (const auto &request : requestsTo(path))
            EXPECT_EQ(request.header("User-Agent"), QByteArray(agent));
    }
    // Gives the profile behind a view's page, or null if the scene has no view of that name.
    const auto profileOf = [&](const char *view) {
        QObject *shown = root->findChild<QObject *>(QString::fromLatin1(view));
        return shown ? shown->property("page").value<QObject *>()->property("profile").value<QQuickWebEngineProfile *>()
                     : nullptr;
    };
    ASSERT_NE(profileOf("phoneView"), nullptr);
    // The user agent is a property of the profile, so views with different identities cannot share
    // one.
    EXPECT_NE(profileOf("phoneView"), profileOf("desktopView"));
    EXPECT_NE(profileOf("desktopView"), profileOf("screenView"));
}

// A renderer that cannot start or ends abnormally leaves an error on the
// page, not an empty view, and the retry loads the page again.
TEST_F(WebViews, APageWhoseRendererEndsShowsAnErrorAndTheRetryLoadsItAgain)
{
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return pageTitle() == QStringLiteral("loaded"); }));
    auto *error = root->findChild<QQuickItem *>(QStringLiteral("webEngineError"));
    ASSERT_NE(error, nullptr);
    // The error item exists from the start and is only hidden, so its visibility is what to watch.
    EXPECT_FALSE(error->isVisible());
    const qint64 renderer = pageView()->property("renderProcessPid").toLongLong();
    // Guards the kill below: with pid 0 the signal would go to the test's own process group.
    ASSERT_GT(renderer, 0);

    // SIGKILL cannot be caught, so the renderer ends abnormally without a chance to close down.
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return error->isVisible(); }));
    EXPECT_TRUE(pageView()->property("failed").toBool());

    auto *retry = root->findChild<QQuickItem *>(QStringLiteral("webEngineRetry"));
    ASSERT_NE(retry, nullptr);
    // An item can be visible before it has been laid out; with a width of 0 the click would miss
    // the button.
    ASSERT_TRUE(waitUntil([&] { return retry->isVisible() && retry->width() > 0; }));
    // The click needs window coordinates. The scene fills the window from its origin, so scene
    // coordinates serve as such.
    const QPointF centre = retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    // The second request proves that the retry really loads again instead of only hiding the
    // error.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/page")).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !error->isVisible(); }));
    EXPECT_EQ(pageTitle(), QStringLiteral("loaded"));
}

// Set when a list's desktop view opens, before its page exists.
TEST_F(WebViews, DesktopSwitchCookieSetBeforeAnyPageReachesIt)
{
    // There is no view yet, so the service must keep the cookie until a page can send it.
    web->setSystemCookies(QDateTime::currentMSecsSinceEpoch());
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/page")).isEmpty(); }));
    // The very first request must already carry the cookie. The exact comparison also shows that
    // it is the only one.
    EXPECT_EQ(cookieHeaderOf(requestsTo(QStringLiteral("/page")).front()), QByteArray("jira.mobile.desktop.switch=true"));
    EXPECT_FALSE(web->cookiesFor(jira.url(QStringLiteral("/page"))).isEmpty());
}

// The counterpart for a view that is already open: the cookie must reach the running page's store,
// last 1000 days and go out with the next load.
TEST_F(WebViews, DesktopSwitchCookieGoesToTheAccountsSite)
{
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/page")).isEmpty(); }));
    // The engine's store drops expired cookies by its own clock, so the cookie is made from today.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    web->setSystemCookies(now);
    const QUrl dashboard = jira.url(QStringLiteral("/secure/Dashboard.jspa"));
    // The cookie is stored asynchronously, so it is waited for before being read.
    ASSERT_TRUE(waitUntil([&] { return !web->cookiesFor(dashboard).isEmpty(); }));
    const QNetworkCookie cookie = web->cookiesFor(dashboard).front();
    EXPECT_EQ(cookie.name(), QByteArray("jira.mobile.desktop.switch"));
    EXPECT_EQ(cookie.value(), QByteArray("true"));
    EXPECT_FALSE(cookie.isHttpOnly());
    // 1000 days are 86,400,000,000 ms, too many for a 32-bit int, hence the LL. The second of
    // tolerance allows for expiry dates kept in whole seconds.
    EXPECT_NEAR(double(cookie.expirationDate().toMSecsSinceEpoch()), double(now + 1000LL * 24 * 3600 * 1000), 1000.0);
    // The site's pages get it with their requests.
    jira.clearRequests();
    // Only the request's cookie header matters here, not how the site answers this path.
    pageView()->setProperty("url", dashboard);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/secure/Dashboard.jspa")).isEmpty(); }));
    EXPECT_EQ(cookieHeaderOf(requestsTo(QStringLiteral("/secure/Dashboard.jspa")).front()),
              QByteArray("jira.mobile.desktop.switch=true"));
}

// A Basic challenge can be answered with empty fields by mistake, which shows as a second request
// with an authorization header. Cancelling leaves the single first request, and the load still
// comes to an end.
TEST_F(WebViews, PasswordChallengeIsCancelledNotAnsweredEmpty)
{
    jira.route("GET", QStringLiteral("/guarded"), [](const auto &, const auto &) {
        return FakeResponse::html("<html><body>who are you</body></html>", 401)
            .withHeader("WWW-Authenticate", "Basic realm=\"site\"");
    }, FakeJira::Access::Anonymous);
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/guarded")).toString()}}),
              nullptr);
    // Waits for the load to end, so a second attempt would already be on record.
    ASSERT_TRUE(waitUntil([&] { return !root->property("controller").value<QObject *>()->property("isLoading").toBool(); }));
    const auto tried = requestsTo(QStringLiteral("/guarded"));
    ASSERT_EQ(tried.size(), 1);
    EXPECT_FALSE(carriesCredentials(tried.front()));
}

// The embedded view has no flag for the header; the kind of site decides. The address is the same
// in both rounds, and only cloud differs.
TEST_F(WebViews, EmbeddedViewSendsTheHeaderOnDataCenterOnly)
{
    for (const bool isCloud : {false, true}) {
        // Set before show(), as the view asks for the credentials when it loads.
        cloud = isCloud;
        jira.clearRequests();
        ASSERT_NE(show(QStringLiteral("WebViewWidget.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()}}),
                  nullptr);
        ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/page")).isEmpty(); }));
        EXPECT_EQ(carriesCredentials(requestsTo(QStringLiteral("/page")).front()), !isCloud) << "cloud " << isCloud;
    }
}

// Runs the same navigation with link handling on and off. The scripts must run either way; only
// the signal depends on the flag.
TEST_F(WebViews, EmbeddedViewStartsItsScriptsAndHandsOverPageAddresses)
{
    page(QStringLiteral("/browse/TRL-1"), "<html><body>issue</body></html>");
    for (const bool handleJiraLinks : {true, false}) {
        ASSERT_NE(show(QStringLiteral("WebViewWidget.qml"),
                       {{QStringLiteral("url"), jira.url(QStringLiteral("/page")).toString()},
                        {QStringLiteral("title"), QStringLiteral("Dashboard")},
                        {QStringLiteral("handleJiraLinks"), handleJiraLinks},
                        {QStringLiteral("scripts"), QStringList{QStringLiteral("document.title = 'scripted';")}}}),
                  nullptr);
        // The signal is declared in QML, so there is no C++ member to point to and it is named by
        // its signature.
        QSignalSpy links(root.get(), SIGNAL(jiraLink(QUrl, QString)));
        // The changed title proves that the scripts ran, and that the first page was there before
        // the next address is set.
        ASSERT_TRUE(waitUntil([&] { return pageTitle() == QStringLiteral("scripted"); })) << pageTitle().toStdString();
        // Clears the issue request of the first round, which would otherwise satisfy the wait
        // below at once.
        jira.clearRequests();
        pageView()->setProperty("url", jira.url(QStringLiteral("/browse/TRL-1")));
        ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/browse/TRL-1")).isEmpty(); }));
        if (handleJiraLinks) {
            ASSERT_TRUE(waitUntil([&] { return !links.isEmpty(); }));
            // The first page may have been reported too, so the latest signal is the one compared.
            EXPECT_EQ(links.back().front().toUrl(), jira.url(QStringLiteral("/browse/TRL-1")));
            // The view passes its own title along as the second argument.
            EXPECT_EQ(links.back().back().toString(), QStringLiteral("Dashboard"));
        } else {
            EXPECT_TRUE(links.isEmpty());
        }
    }
}

} // namespace


// The page asks only when ask() is called, so the test decides when the prompt appears, and the
// promise's outcome is written to the title.
TEST_F(WebViews, APageAsksTheUserForTheMicrophoneAndGetsTheAnswer)
{
    page(QStringLiteral("/call"),
         "<html><head><title>waiting</title></head><body><script>"
         "function ask(){navigator.mediaDevices.getUserMedia({audio:true}).then("
         "function(){document.title='granted'},function(e){document.title='refused '+e.name})}"
         "</script></body></html>");
    ASSERT_NE(show(QStringLiteral("WebViewScreen.qml"), {{QStringLiteral("url"), jira.url(QStringLiteral("/call")).toString()}}),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return pageTitle() == QLatin1String("waiting"); }));
    auto *prompt = pageView()->findChild<QObject *>(QStringLiteral("permissionPrompt"));
    ASSERT_NE(prompt, nullptr);

    struct Case
    {
        const char *answer; // the prompt's slot
        QString title;
    };
    // Refusal comes first on the same page: the second request must bring the question up again,
    // so a refusal may not be remembered.
    for (const Case &c : {Case{"reject", QStringLiteral("refused NotAllowedError")}, Case{"accept", QStringLiteral("granted")}}) {
        SCOPED_TRACE(c.answer);
        QMetaObject::invokeMethod(pageView(), "runJavaScript", Q_ARG(QString, QStringLiteral("ask()")));
        ASSERT_TRUE(waitUntil([&] { return prompt->property("visible").toBool(); }));
        auto *question = prompt->findChild<QObject *>(QStringLiteral("permissionQuestion"));
        ASSERT_NE(question, nullptr);
        // The question names the site's origin, not the full address of the page.
        EXPECT_EQ(question->property("text").toString(),
                  QStringLiteral("Allow %1 to use your microphone?").arg(jira.baseUrl().toString()));
        QMetaObject::invokeMethod(prompt, c.answer);
        // Each outcome gives a new title, so a leftover from the round before cannot satisfy this
        // wait.
        ASSERT_TRUE(waitUntil([&] { return pageTitle() == c.title; })) << pageTitle().toStdString();
    }
}

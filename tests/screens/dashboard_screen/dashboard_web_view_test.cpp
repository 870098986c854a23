/*
 * Runs the dashboard web view against a fake site, once as Cloud and once as Data Center. Some
 * tests drive a controller directly and read what it sends from one list; others load the QML
 * screen with a real web engine and look at the page, its cookies and the requests the site
 * received. Both kinds share the fixture's services, whose callbacks record or count what would
 * leave the screen. The 300 ms wait before a form is applied runs on the theme's clock, which the
 * tests advance by hand.
 */
#include "screens/dashboard_screen/dashboard_screen_services.h"
#include "screens/dashboard_screen/dashboard_screens.h"
#include "screens/dashboard_screen/dashboard_web_view_controller.h"

#include "app/analytics/analytics_manager.h"
#include "app/localization/app_texts.h"
#include "core/navigation/navigator.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "local_data/records/user.h"
#include "network/app_service/api_service.h"
#include "network/app_service/header_map.h"

#include "support/await.h"
#include "support/fake_jira/dashboard_page_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"
#include "support/recording_share_service.h"
#include "support/recording_url_opener.h"
#include "support/theme_scope.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeJira;
using testing_support::waitUntil;

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool dashboardEngineReady = [] {
    // The initialiser of a namespace constant runs before main, which is what puts this call ahead
    // of the application object. The constant holds no result of the call; SetUp only checks that
    // it was set.
    QtWebEngineQuick::initialize();
    return true;
}();

/// The dashboard view of the demo account of a fake site (Cloud or Data Center).
class DashboardWebViewTest : public testing::TestWithParam<FakeJira::Deployment>
{
protected:
    // The software renderer needs no graphics hardware. Qt wants the choice made before the first
    // QQuickWindow is built, so it is made once for the suite and not in openView().
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Both hosts must be listening before their addresses go into the page routes, the user and
    // the services. When an ASSERT fails here GoogleTest skips the test body but still runs
    // TearDown, which therefore has to cope with members that were never filled.
    void SetUp() override
    {
        ASSERT_TRUE(dashboardEngineReady);
        ASSERT_TRUE(jira.start());
        ASSERT_TRUE(foreign.start());
        // The address passed in is the target of the page's foreign link; the test that clicks the
        // link expects exactly this address to be opened outside.
        fake_jira::DashboardPageRoutes::install(jira, foreign.url(QStringLiteral("/elsewhere")).toString());
        ASSERT_TRUE(folder.isValid());
        // The engine's store drops expired cookies by its own clock, so the clock starts today.
        theme.clock.setNowMs(QDateTime::currentMSecsSinceEpoch());
        analytics.configure({&recorded});
        // The preferences were built earlier, but they get the user through a callback that copies
        // this record when called, so filling it here is in time.
        user.baseUrl = jira.baseUrl().toString();
        user.username = QStringLiteral("demo");
        user.isCloud = cloud();
        // The callbacks read the fixture when they are called, not now, so a test can change
        // pdfFolder midway. The last ones only count, and shared files only go into a list, so a
        // test sees that the view asked for something without it taking place.
        services.emplace(DashboardScreenServices{
            navigator, *web, preferences, analytics, theme.clock, share, urls, [this] { return jira.baseUrl().toString(); },
            [this] { return QList<QUrl>{jira.baseUrl()}; }, [this] { return cloud(); },
            [this](const QString &path) { sharedFiles << path; }, [this] { return pdfFolder.value_or(folder.path()); },
            [this] { ++dashboardLists; }, [this] { ++homeSheets; }});
        // The stack starts with one entry, so a test that expects two entries expects exactly one
        // opened screen.
        navigator.reset(QStringLiteral("home"));
    }

    // Closes the window first, then destroys the QML root while its window and engine still exist,
    // and the window after it. Deferred deletions are delivered last, so objects waiting for
    // deleteLater() go while the fixture's services are alive. The engine is left to the fixture's
    // own destruction.
    void TearDown() override
    {
        if (window)
            window->close();
        root.reset();
        window.reset();
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool cloud() const { return GetParam() == FakeJira::Deployment::Cloud; }
    // Gives the address as the deployment names it: on Cloud a path such as
    // /jira/dashboards/10001, on Data Center a whole address ending in
    // /secure/Dashboard.jspa?selectPageId=10001. pageUrl() puts the site in front on Cloud only,
    // so its result is whole on both.
    QString viewUrl(int id = 10001) const
    {
        return cloud() ? QStringLiteral("/jira/dashboards/%1").arg(id)
                       : jira.url(QStringLiteral("/secure/Dashboard.jspa")).toString() + QStringLiteral("?selectPageId=%1").arg(id);
    }
    QString pageUrl(int id = 10001) const { return cloud() ? jira.baseUrl().toString() + viewUrl(id) : viewUrl(id); }

    /// A controller of its own, as the view makes it, with every signal it sends recorded.
    DashboardWebViewController &start(const QString &view)
    {
        // emplace() destroys an earlier controller first, so a second start() acts like closing
        // one view and opening the next. References returned by earlier calls are dead from here
        // on, while `sent` keeps its old entries unless the test clears it.
        controller.emplace(*services);
        controller->setTitle(QStringLiteral("Team"));
        controller->setViewUrl(view);
        // A script is known by a text it contains, tried in this order: the desktop footer makes
        // it a click, the viewport a layout, and anything else a plain script. The connections are
        // made before start(), so what start() itself sends is recorded as well.
        QObject::connect(&*controller, &DashboardWebViewController::runScript, [this](const QString &script) {
            sent << (script.contains(u"switch-to-desktop-footer") ? QStringLiteral("click")
                     : script.contains(u"viewport")               ? QStringLiteral("layout")
                                                                  : QStringLiteral("script"));
        });
        QObject::connect(&*controller, &DashboardWebViewController::loadPage, [this] { sent << QStringLiteral("load"); });
        controller->start();
        return *controller;
    }

    /// The switch cookie the account's profiles hold for the page, or the empty text.
    QByteArray switchCookie() const
    {
        // The cookie's value goes with the desktop form: the tests find "true" when the page is
        // shown as desktop and "false" when it is shown as mobile.
        for (const QNetworkCookie &cookie : web->cookiesFor(QUrl(pageUrl())))
            if (cookie.name() == "jira.mobile.desktop.switch")
                return cookie.value();
        return {};
    }

    // Registers services and screens, has the navigator name the QML source for the screen, and
    // creates it with its title and address. registerScreens() has to come before screenSource(),
    // and the theme is attached before the component is loaded because the QML reads it. Returns
    // null when the component isn't ready or its root is no item, so callers must check the result
    // before they use `root`.
    QQuickItem *openView()
    {
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        theme.services.registerSingleton<WebEngineServices>(web);
        theme.services.registerSingleton<AppTexts>(texts);
        // The navigator and the dashboard services are members of the fixture. The shared pointers
        // made for them get a deleter that does nothing, since the default one would delete memory
        // they don't own.
        theme.services.registerSingleton<Navigator>(std::shared_ptr<Navigator>(&navigator, [](Navigator *) {}));
        theme.services.registerSingleton<DashboardScreenServices>(
            std::shared_ptr<DashboardScreenServices>(&*services, [](DashboardScreenServices *) {}));
        dashboard_screens::registerScreens(navigator);
        engine = std::make_unique<QQmlEngine>();
        theme.attach(*engine);
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(engine.get(), navigator.screenSource(dashboard_screens::webViewScreenName));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        if (!component.isReady())
            return nullptr;
        root.reset(component.createWithInitialProperties(
            {{QStringLiteral("title"), QStringLiteral("Team")}, {QStringLiteral("viewUrl"), viewUrl()}}));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        // This sets the visual parent only: `root` still owns the item, which is why TearDown
        // resets it before the window. The item's size is given by hand because nothing here ties
        // it to the window's.
        item->setParentItem(window->contentItem());
        window->resize(400, 700);
        item->setSize(window->size());
        window->show();
        return item;
    }

    // Needs a screen made by openView(), as it goes through `root` without a check; title() and
    // loaded() depend on it in the same way.
    QObject *webPage() const { return root->findChild<QObject *>(QStringLiteral("webPage")); }
    QString title() const { return webPage()->property("title").toString(); }
    // Both halves are needed: a page that is being loaded again can still have its old title, and
    // a view that has not begun to load isn't loading either. The title is compared by its start
    // because the form's name follows at its end.
    bool loaded() const { return !webPage()->property("loading").toBool() && title().startsWith(u"Dashboard 10001"); }

    /// The page's answer to a script, as text; none when it gave none in time.
    std::optional<QString> pageAnswer(const QString &script)
    {
        // runJavaScript() answers later and through a JavaScript function, so a short-lived object
        // is lent to the engine and the function writes the result, turned to text, into its
        // objectName. The change signal marks the answer as come. An empty result changes nothing
        // and gives no signal, so it ends as no answer, like a timeout.
        QObject sink;
        engine->globalObject().setProperty(QStringLiteral("answerSink"), engine->newQObject(&sink));
        // newQObject() hands the object to the JavaScript garbage collector. It lives on this
        // function's stack, so ownership is taken back before the collector could delete it.
        QQmlEngine::setObjectOwnership(&sink, QQmlEngine::CppOwnership);
        bool answered = false;
        QObject::connect(&sink, &QObject::objectNameChanged, [&] { answered = true; });
        const QJSValue callback = engine->evaluate(QStringLiteral("(function(result) { answerSink.objectName = String(result); })"));
        QMetaObject::invokeMethod(webPage(), "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
        if (!waitUntil([&] { return answered; }))
            return std::nullopt;
        return sink.objectName();
    }

    // The order of the members matters. Later initialisers use earlier members, as the preferences
    // use their store and the theme's clock, and destruction runs the other way round, so the
    // window and the QML root go before the engine, and the controller before the services it was
    // built on.
    FakeJira jira{FakeJira::Options{GetParam()}};
    fake_jira::ForeignHost foreign;
    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    User user;
    // Separate from `store`, which serves the core widgets: the stored view mode is kept here and
    // lasts from one start() to the next within a test.
    MemoryKeyValueStore preferenceStore;
    SharedPreferenceWrapper preferences{preferenceStore, theme.clock, {[this] { return std::optional<User>(user); }, {}, {}}};
    // The site's address is read when the callback runs, since this member is built before SetUp
    // has started the site. The authorization header is offered for both deployments; a later test
    // checks that Cloud's page is nevertheless asked for without it.
    std::shared_ptr<WebEngineServices> web = std::make_shared<WebEngineServices>([this] {
        WebSiteCredentials credentials;
        credentials.sites = {jira.baseUrl()};
        credentials.account = QStringLiteral("1");
        credentials.headers = {{QStringLiteral("Authorization"), QString::fromLatin1(jira.basicAuthorization())}};
        credentials.isCloud = cloud();
        return credentials;
    });
    Navigator navigator{nullptr};
    std::shared_ptr<AppTexts> texts = std::make_shared<AppTexts>(nullptr);
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    RecordingShareService share;
    RecordingUrlOpener urls;
    QTemporaryDir folder;
    /// What the app's own folder for PDFs is, when not `folder`.
    std::optional<QString> pdfFolder;
    QStringList sharedFiles;
    int dashboardLists = 0;
    int homeSheets = 0;
    std::optional<DashboardScreenServices> services;
    std::optional<DashboardWebViewController> controller;
    // What the controller sent, in order, as "click", "layout", "script" or "load". Only start()
    // connects it, so it stays empty in tests that use openView().
    QStringList sent;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
};

// With nothing stored the desktop form is the default, and the tooltip names the form the switch
// would lead to. Starting the view records a single analytics event, compared by its exact name.
TEST_P(DashboardWebViewTest, AFirstStartShowsTheDesktopFormAndAppliesIt300MsLater)
{
    DashboardWebViewController &view = start(viewUrl());
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_dashboard_web_view_page")});
    EXPECT_EQ(view.pageUrl(), pageUrl());
    EXPECT_FALSE(view.mobileView());
    EXPECT_EQ(view.switchTooltip(), QStringLiteral("Switch to Mobile View"));
    view.pageCreated();
    // Stopping at 299 ms and then adding 1 ms pins the limit from both sides: nothing may be sent
    // before it, and the whole sequence must be there once it is reached.
    theme.clock.advanceMs(299);
    EXPECT_TRUE(sent.isEmpty());
    theme.clock.advanceMs(1);
    // The desktop switch is clicked; only Cloud gets the layout script; then the page loads.
    EXPECT_EQ(sent, cloud() ? (QStringList{"click", "layout", "load"}) : (QStringList{"click", "load"}));
    // Ten more seconds would show a timer that repeats; the count has to stay at 3 on Cloud and 2
    // on Data Center.
    theme.clock.advanceMs(10'000);
    EXPECT_EQ(sent.size(), cloud() ? 3 : 2) << "applied once";
}

TEST_P(DashboardWebViewTest, TheSwitchStoresEachFormAtOnceAndTheNextViewOpensInTheLast)
{
    DashboardWebViewController &view = start(viewUrl());
    view.pageCreated();
    // Switched before the first application: that application is replaced, not added.
    view.toggleViewMode();
    EXPECT_TRUE(view.mobileView());
    EXPECT_EQ(view.switchTooltip(), QStringLiteral("Switch to Desktop View"));
    EXPECT_EQ(sent, cloud() ? (QStringList{"layout", "load"}) : QStringList{"load"}) << "no desktop switch in the mobile form";
    // The stored flag is true for the mobile form. The fallback is the value that fails the check,
    // here false and below true, so a missing answer can't pass for the right one.
    EXPECT_TRUE(testing_support::await(preferences.getDashboardViewMode()).value_or(false));
    // The application put off by pageCreated() would be due now. No new entry shows that the
    // toggle took its place.
    theme.clock.advanceMs(300);
    EXPECT_EQ(sent.size(), cloud() ? 2 : 1);

    view.toggleViewMode();
    EXPECT_FALSE(view.mobileView());
    EXPECT_FALSE(testing_support::await(preferences.getDashboardViewMode()).value_or(true));
    // Leaves the mobile form stored. Desktop is the default, so the next view could show it
    // without having read anything.
    view.toggleViewMode();

    sent.clear();
    // Replaces the controller, so `view` must not be used below this line. The list was cleared
    // before, which makes its first entry one sent by the new view.
    DashboardWebViewController &next = start(viewUrl(10002));
    // The stored form may arrive some time after start(), so it is waited for before the page is
    // reported as created.
    ASSERT_TRUE(waitUntil([&] { return next.mobileView(); })) << "the stored mobile form";
    next.pageCreated();
    theme.clock.advanceMs(300);
    // The desktop form would begin with a click, so the first entry alone tells which form was
    // applied.
    EXPECT_EQ(sent.value(0), cloud() ? QStringLiteral("layout") : QStringLiteral("load"));
}

TEST_P(DashboardWebViewTest, BeforeThePageExistsOrAfterCloseNothingIsApplied)
{
    start(viewUrl());
    theme.clock.advanceMs(300);
    EXPECT_TRUE(sent.isEmpty()) << "no page yet";
    start(viewUrl());
    // Here the page is reported and the controller destroyed while its delayed application is
    // still due. Passing the 300 ms must then send nothing.
    controller->pageCreated();
    controller.reset();
    theme.clock.advanceMs(300);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_P(DashboardWebViewTest, AStartAddressOfAnotherSiteOpensOutsideAndShowsNothing)
{
    // A Cloud view is a path below the site: only a whole address can leave it.
    const QString elsewhere = foreign.url(QStringLiteral("/board")).toString();
    // On Cloud the path is joined straight to the site's address. With the site at site:4000 and
    // the path "@other:5000/x" the joined text has site:4000@other:5000/x after its scheme:
    // everything before the @ is user information, and the host is really "other" on port 5000.
    const QString view = cloud() ? QStringLiteral("@%1:%2/x").arg(foreign.baseUrl().host()).arg(foreign.baseUrl().port()) : elsewhere;
    DashboardWebViewController &dashboard = start(view);
    EXPECT_TRUE(dashboard.pageUrl().isEmpty());
    // Cloud's path names the foreign host after the site's address, as its user name.
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(cloud() ? jira.baseUrl().toString() + view : elsewhere)});
    // The port is compared because two servers on one machine can share a host name.
    EXPECT_NE(urls.opened.value(0).port(), jira.baseUrl().port());
    // A controller that refused its start address has no page to work on, so a created page, a
    // toggle and the passing of the delay must all stay without effect.
    dashboard.pageCreated();
    dashboard.toggleViewMode();
    theme.clock.advanceMs(300);
    EXPECT_TRUE(sent.isEmpty());

    urls.opened.clear();
    DashboardWebViewController &script = start(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(script.pageUrl().isEmpty());
    EXPECT_TRUE(urls.opened.isEmpty()) << "only web addresses go outside";
}

TEST_P(DashboardWebViewTest, TheSitesLinksOpenOneScreenEachAndOtherSitesLeaveOnAClick)
{
    DashboardWebViewController &view = start(viewUrl());
    const QUrl issue = jira.url(QStringLiteral("/browse/TRL-1"));
    // The arguments are the address, whether a click led to it, and whether it is for the main
    // frame. False keeps the web page where it is, here because the app opens a screen of its own
    // instead.
    EXPECT_FALSE(view.allowNavigation(issue, true, true));
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
    // The address change that follows the same link opens nothing more; a later one does.
    view.pageAddressChanged(issue);
    EXPECT_EQ(navigator.entries().size(), 2);
    view.pageAddressChanged(jira.url(QStringLiteral("/issues/?jql=project%20%3D%20TRL")));
    ASSERT_EQ(navigator.entries().size(), 3);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")), QStringLiteral("Issues from Team"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("jql")), QStringLiteral("project = TRL"));
    // The width decides which screen shows a list of issues: before this the same kind of target
    // opened "issueList", and at 1000 wide it opens the list together with the details.
    navigator.setWindowSize(QSizeF(1000, 700));
    // The second argument is false here, so one of the site's own addresses opens its screen
    // without a click as well.
    EXPECT_FALSE(view.allowNavigation(jira.url(QStringLiteral("/browse/TRL")), false, true));
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueListAndDetails"));
    // The address of a project has no query of its own, so one is made from its key. It is
    // compared exactly, including the capital P and the two spaces; the query of the /issues/
    // address above was only decoded.
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("jql")), QStringLiteral("Project  = \"TRL\""));

    // The site's other pages and every frame stay in the page.
    const qsizetype screens = navigator.entries().size();
    EXPECT_TRUE(view.allowNavigation(QUrl(pageUrl(10002)), true, true));
    // An issue's address opens a screen in the main frame but is let through in an inner one, so
    // content embedded in a dashboard can load without pushing screens.
    EXPECT_TRUE(view.allowNavigation(jira.url(QStringLiteral("/browse/TRL-2")), true, false));
    EXPECT_EQ(navigator.entries().size(), screens);

    // Another site: a click opens it outside; a redirect (a sign-in) goes on; other schemes go nowhere.
    const QUrl elsewhere = foreign.url(QStringLiteral("/browse/TRL-1"));
    EXPECT_FALSE(view.allowNavigation(elsewhere, true, true));
    EXPECT_TRUE(view.allowNavigation(elsewhere, false, true));
    // The refused scheme leaves no trace: the checks below still find one address opened outside,
    // from the click, and the same number of screens.
    EXPECT_FALSE(view.allowNavigation(QUrl(QStringLiteral("file:///etc/passwd")), true, true));
    EXPECT_EQ(urls.opened, QList<QUrl>{elsewhere});
    EXPECT_EQ(navigator.entries().size(), screens);
}

TEST_P(DashboardWebViewTest, BackTheTitleAndTheMoreSheet)
{
    DashboardWebViewController &view = start(viewUrl());
    // What back() does depends on the stack. With a single entry there is nothing to pop, so it
    // asks for the dashboard list; with the web view pushed on top it pops that entry and leaves
    // the counter at 1.
    view.back();
    EXPECT_EQ(dashboardLists, 1) << "the dashboard as home content goes back to the list";
    navigator.push(QStringLiteral("dashboardWebView"));
    view.back();
    EXPECT_EQ(navigator.entries().size(), 1);
    EXPECT_EQ(dashboardLists, 1);
    view.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);

    // Writes each row as key:icon, with a minus sign after a disabled one, so a single comparison
    // covers order, icons and state. A "goBack" row without history reads "goBack:back-".
    const auto described = [&](bool back, bool forward, bool rtl) {
        QStringList rows;
        for (const QVariant &entry : view.moreEntries(back, forward, rtl)) {
            const QVariantMap map = entry.toMap();
            rows << map.value(QStringLiteral("key")).toString() + u':' + map.value(QStringLiteral("icon")).toString() +
                        (map.value(QStringLiteral("enabled")).toBool() ? QString() : QStringLiteral("-"));
        }
        return rows;
    };
    EXPECT_EQ(described(false, true, false),
              (QStringList{"goBack:back-", "goForward:forward", "generateQrCode:qrCode", "shareVia:share", "shareAsPdf:share"}));
    // Right-to-left layout swaps the icons of the two steps, but the rows keep their order and
    // meaning.
    EXPECT_EQ(described(true, false, true).mid(0, 2), (QStringList{"goBack:forward", "goForward:back-"}));

    QSignalSpy back(&view, &DashboardWebViewController::goBack);
    QSignalSpy forward(&view, &DashboardWebViewController::goForward);
    QSignalSpy pdf(&view, &DashboardWebViewController::printPdf);
    const QUrl current = jira.url(QStringLiteral("/jira/dashboards/10001"));
    // The second argument says whether the row was enabled when it was shown; the controller goes
    // by it and does not ask what the page could do by now.
    view.choose(QStringLiteral("goBack"), false, current);
    view.choose(QStringLiteral("goForward"), false, current);
    EXPECT_EQ(back.size() + forward.size(), 0) << "a step shown greyed only closes the sheet";
    view.choose(QStringLiteral("goBack"), true, current);
    view.choose(QStringLiteral("goForward"), true, current);
    EXPECT_EQ(back.size(), 1);
    EXPECT_EQ(forward.size(), 1);

    view.choose(QStringLiteral("generateQrCode"), true, current);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("qrCode"));
    EXPECT_EQ(navigator.entries().last().arguments,
              (QVariantMap{{QStringLiteral("link"), current.toString()}, {QStringLiteral("name"), QStringLiteral("Team")}}));
    view.choose(QStringLiteral("shareVia"), true, QUrl());
    EXPECT_EQ(share.shared, QStringList{pageUrl()}) << "before the page told its address, the start";

    view.choose(QStringLiteral("shareAsPdf"), true, current);
    ASSERT_EQ(pdf.size(), 1);
    const QString path = pdf.first().first().toString();
    EXPECT_EQ(path, QDir(folder.path()).filePath(QStringLiteral("10001.pdf")));
    // Choosing the row only asks for printing, with the target path as the signal's argument.
    // Sharing waits for pdfWritten(): a report of failure shares nothing, a report of success
    // shares that path.
    view.pdfWritten(path, false);
    EXPECT_TRUE(sharedFiles.isEmpty());
    view.pdfWritten(path, true);
    EXPECT_EQ(sharedFiles, QStringList{path});

    // A page address longer than a file name may be still gives a PDF the file system takes.
    pdf.clear();
    const QString longName = QString(400, u'x') + QStringLiteral("\u00e9");
    view.choose(QStringLiteral("shareAsPdf"), true, jira.url(QStringLiteral("/jira/dashboards/") + longName));
    ASSERT_EQ(pdf.size(), 1);
    const QString longPath = pdf.first().first().toString();
    const QString fileName = QFileInfo(longPath).fileName();
    // 251 characters plus the four of ".pdf" make 255, the longest file name common file systems
    // take. The 400 x's are cut to fit, and the accented letter after them is cut away too.
    EXPECT_EQ(fileName, QString(251, u'x') + QStringLiteral(".pdf"));
    // Opening for writing creates the file, so the file system itself confirms that the name can
    // be used.
    QFile written(longPath);
    EXPECT_TRUE(written.open(QIODevice::WriteOnly)) << written.errorString().toStdString();

    // Only letters, digits, ".", "-" and "_" stay in the name.
    EXPECT_EQ(DashboardWebViewController::pdfNameFor(QStringLiteral("https://site.example/a/Team board?x=1&y=\u00e9")),
              QStringLiteral("Team_board_x_1_y__.pdf"));

    // Without a folder of the app's own no PDF is made anywhere else.
    pdf.clear();
    // A null text that is set differs from an unset optional: value_or() returns it as it is, so
    // the callback reports no folder and doesn't fall back to the temporary one.
    pdfFolder = QString();
    view.choose(QStringLiteral("shareAsPdf"), true, current);
    EXPECT_TRUE(pdf.isEmpty());
}

TEST_P(DashboardWebViewTest, ThePageOpensSignedInItsBannersGoAndItsLinksOpenTheAppsScreens)
{
    ASSERT_NE(openView(), nullptr);
    // The wait for the form runs on the theme's clock, so it is passed by hand here; the page
    // itself loads in real time and is waited for below.
    theme.clock.advanceMs(300);
    ASSERT_TRUE(waitUntil([&] { return loaded(); })) << title().toStdString();
    const QString path = cloud() ? QStringLiteral("/jira/dashboards/10001") : QStringLiteral("/secure/Dashboard.jspa");
    const auto served = jira.requestsTo(path);
    ASSERT_FALSE(served.isEmpty());
    // Data Center's page is asked for with the account's header; Cloud's without one.
    EXPECT_EQ(served.front().header("Authorization").isEmpty(), cloud());
    EXPECT_TRUE(title().endsWith(u" - desktop")) << title().toStdString();
    // The desktop form's cookie, for the page's host, in the profile the page is shown in.
    EXPECT_TRUE(waitUntil([&] { return switchCookie() == "true"; })) << switchCookie().toStdString();
    theme.clock.advanceMs(1000);
    // One banner is hidden and stays in the page, while the other two are taken out of it. The
    // script therefore asks for one display style and two null checks, and joins them into one
    // text to compare.
    const QString removed = QStringLiteral("[document.getElementById('app-banner').style.display,"
                                           " document.getElementById('alertBox') === null,"
                                           " document.querySelector('[role=\"banner\"]') === null].join()");
    // The question is put to the page again on each try, since the banners may go only after the
    // page has finished loading.
    EXPECT_TRUE(waitUntil([&] { return pageAnswer(removed) == QStringLiteral("none,true,true"); }))
        << pageAnswer(removed).value_or(QStringLiteral("no answer")).toStdString();

    // A click on the issue link opens its details; the page stays where it was.
    pageAnswer(QStringLiteral("document.getElementById('issueLink').click(); 1"));
    // The click has run once pageAnswer() returns, but the request to navigate may reach the
    // controller later, so the new entry is waited for.
    ASSERT_TRUE(waitUntil([&] { return navigator.entries().size() == 2; }));
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
    EXPECT_TRUE(waitUntil([&] { return loaded(); }));
    // No request for the issue reached the site, so the navigation was stopped before it left and
    // not undone afterwards.
    EXPECT_TRUE(jira.requestsTo(QStringLiteral("/browse/TRL-1")).isEmpty());

    // The page moving itself to an issue's address without loading opens that issue too.
    navigator.pop();
    // pushState() changes the address without loading anything, so there is no navigation to
    // refuse. The screen has to open from the change of address alone.
    pageAnswer(QStringLiteral("history.pushState({}, '', '%1'); 1").arg(jira.url(QStringLiteral("/browse/TRL-2")).path()));
    ASSERT_TRUE(waitUntil([&] { return navigator.entries().size() == 2; }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")), QStringLiteral("TRL-2"));

    // A click on the foreign link goes to the desktop's browser; the foreign host gets nothing.
    pageAnswer(QStringLiteral("document.getElementById('foreignLink').click(); 1"));
    ASSERT_TRUE(waitUntil([&] { return !urls.opened.isEmpty(); }));
    EXPECT_EQ(urls.opened, QList<QUrl>{foreign.url(QStringLiteral("/elsewhere"))});
    EXPECT_TRUE(foreign.requests().isEmpty());
}

// The header's buttons and the more sheet's rows, tapped on the page as shown.
/// The contrast ratio of two colours, as the web's accessibility rules reckon it.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each channel is made linear, then weighed by how bright it looks. The
    // weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The header's title reads on its bar, and its icons show there, in light and dark mode.
TEST_P(DashboardWebViewTest, TheHeadersTitleAndIconsReadOnItsBarInBothModes)
{
    QQuickItem *screen = openView();
    ASSERT_NE(screen, nullptr);
    auto *header = root->property("header").value<QQuickItem *>();
    ASSERT_NE(header, nullptr);
    auto *bar = header->property("background").value<QQuickItem *>();
    ASSERT_NE(bar, nullptr);
    const QColor light = bar->property("color").value<QColor>();
    // Light comes first, as its bar colour was read above. The dark round waits until the bar
    // differs from it; without that wait the old colours could be measured a second time.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark) {
            theme.theme->setDark(true);
            ASSERT_TRUE(waitUntil([&] { return bar->property("color").value<QColor>() != light; }));
        }
        const QColor behind = bar->property("color").value<QColor>();
        QObject *titleLabel = root->findChild<QObject *>(QStringLiteral("dashboardTitle"));
        EXPECT_EQ(titleLabel->property("text").toString(), QStringLiteral("Team"));
        const QColor title = titleLabel->property("color").value<QColor>();
        // 4.5 is the accessibility rules' lowest ratio for normal text; the icons below need only
        // 3.0, the limit for graphics.
        EXPECT_GE(contrast(title, behind), 4.5) << title.name().toStdString() << " on " << behind.name().toStdString();
        for (const char *button : {"dashboardBack", "dashboardViewSwitch", "dashboardHome", "dashboardMore"}) {
            auto *icon = root->findChild<QObject *>(QString::fromLatin1(button))->property("contentItem").value<QObject *>();
            ASSERT_NE(icon, nullptr) << button;
            EXPECT_GE(contrast(icon->property("color").value<QColor>(), behind), 3.0) << button;
        }
    }
}

TEST_P(DashboardWebViewTest, TheHeadersButtonsAndTheMoreSheetsRowsActOnThePage)
{
    QQuickItem *screen = openView();
    ASSERT_NE(screen, nullptr);
    theme.clock.advanceMs(300);
    ASSERT_TRUE(waitUntil([&] { return loaded(); })) << title().toStdString();
    const auto showing = [&](int id) {
        return !webPage()->property("loading").toBool() && title().startsWith(QStringLiteral("Dashboard %1").arg(id));
    };
    // Emits the button's signal by name, without a pointer, so the button's place in the window
    // plays no part. A failed ASSERT leaves only this lambda, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    const auto clickNamed = [&](const QString &name) {
        QObject *button = root->findChild<QObject *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QMetaObject::invokeMethod(button, "clicked");
    };
    // Searches the visual tree depth first, because findChild() follows object ownership and can
    // miss rows that a popup or view has created. It is a std::function because the lambda has to
    // call itself.
    const std::function<QQuickItem *(QQuickItem *, const QString &)> drawn = [&](QQuickItem *item, const QString &name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = drawn(child, name))
                return found;
        // The cast gives this return the same type as the others; a bare nullptr would break the
        // deduction of the lambda's return type.
        return static_cast<QQuickItem *>(nullptr);
    };

    // Opened on the first page, "Go back" is greyed; the page steps on while the sheet is open,
    // and the greyed row still only closes the sheet.
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardMore")));
    QObject *sheet = root->findChild<QObject *>(QStringLiteral("dashboardMoreSheet"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    // Setting the address adds a step to the page's history, so the page can go back from now on,
    // although the open sheet still shows that row greyed.
    webPage()->setProperty("url", QUrl(pageUrl(10002)));
    ASSERT_TRUE(waitUntil([&] { return showing(10002) && webPage()->property("canGoBack").toBool(); }))
        << title().toStdString();
    // This is the controller the QML screen made for itself. The local name hides the fixture's
    // `controller`, which stays empty in tests that open the screen.
    auto *controller = root->findChild<DashboardWebViewController *>();
    ASSERT_NE(controller, nullptr);
    QSignalSpy steppedBack(controller, &DashboardWebViewController::goBack);
    QMetaObject::invokeMethod(drawn(window->contentItem(), QStringLiteral("dashboardMore_goBack")), "clicked");
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    EXPECT_EQ(steppedBack.size(), 0);
    EXPECT_TRUE(showing(10002)) << title().toStdString();

    // The more sheet's "Go back" steps the page back.
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardMore")));
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QQuickItem *goBack = drawn(window->contentItem(), QStringLiteral("dashboardMore_goBack"));
    ASSERT_NE(goBack, nullptr);
    QMetaObject::invokeMethod(goBack, "clicked");
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return showing(10001); })) << title().toStdString();

    // Stepped back, the sheet offers "Go forward" in the accent colour, a step the page cannot
    // take in grey, and "Go forward" steps on again.
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardMore")));
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    // Reads the row's first two children, the icon and then the name, as two colours with a slash
    // between. A missing row or too few children gives an empty text, which equals no expected
    // pair, so the check fails without a crash.
    const auto rowColours = [&](const char *key) {
        QQuickItem *row = drawn(window->contentItem(), QStringLiteral("dashboardMore_") + QLatin1String(key));
        auto *content = row ? row->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content || content->childItems().size() < 2)
            return QString();
        return content->childItems().at(0)->property("color").value<QColor>().name() + QLatin1Char('/')
               + content->childItems().at(1)->property("color").value<QColor>().name();
    };
    // The colours of the theme the screen reads.
    const auto themed = [&](const char *expression) {
        // Evaluated in the screen's own QML context, so the expected colours come from the theme
        // the screen uses and no colour value is repeated here.
        QQmlExpression read(qmlContext(root.get()), root.get(), QString::fromLatin1(expression));
        return read.evaluate().value<QColor>().name();
    };
    // The icon's colour, then the name's.
    const QString shown = themed("Theme.colors.AccentColor") + QLatin1Char('/')
                          + themed("Theme.legibleOn(Theme.colors.PrimaryColor, Theme.colors.Background)");
    const QString greyed = themed("Theme.colors.LightGrayText") + QLatin1Char('/')
                           + themed("Theme.legibleOn(Theme.colors.BreachedSlaText, Theme.colors.Background)");
    EXPECT_EQ(rowColours("goForward"), shown);
    QQuickItem *forwardRow = drawn(window->contentItem(), QStringLiteral("dashboardMore_goForward"));
    EXPECT_EQ(forwardRow->property("contentItem").value<QQuickItem *>()->childItems().at(1)->property("text").toString(),
              QStringLiteral("Go forward"));
    // Whether the page still has a step behind it is left open here, so the expected pair follows
    // what the page reports.
    EXPECT_EQ(rowColours("goBack"), webPage()->property("canGoBack").toBool() ? shown : greyed);
    QMetaObject::invokeMethod(drawn(window->contentItem(), QStringLiteral("dashboardMore_goForward")), "clicked");
    ASSERT_TRUE(waitUntil([&] { return showing(10002); })) << title().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    // The home button brings the start page back after a step away.
    webPage()->setProperty("url", QUrl(pageUrl(10002)));
    ASSERT_TRUE(waitUntil([&] { return showing(10002); })) << title().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardHome")));
    ASSERT_TRUE(waitUntil([&] { return showing(10001); })) << title().toStdString();

    // The more sheet's "Share as pdf" prints the shown page into the app's folder and shares the file.
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardMore")));
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QQuickItem *asPdf = drawn(window->contentItem(), QStringLiteral("dashboardMore_shareAsPdf"));
    ASSERT_NE(asPdf, nullptr);
    QMetaObject::invokeMethod(asPdf, "clicked");
    // The engine prints in the background and the file is shared only after that, so this step
    // gets up to 20 seconds.
    ASSERT_TRUE(waitUntil([&] { return !sharedFiles.isEmpty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(QFileInfo(sharedFiles.constFirst()).dir().path(), folder.path());
    EXPECT_GT(QFileInfo(sharedFiles.constFirst()).size(), 0) << "a printed page";
    // The sheet has to be gone before the next step, as a real mouse click on the title could
    // otherwise land on it.
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    // The title opens the home sheet; the back arrow goes back to the list.
    QQuickItem *titleTap = drawn(window->contentItem(), QStringLiteral("dashboardTitleTap"));
    ASSERT_NE(titleTap, nullptr);
    // A real click at the middle of the title's area, mapped to the scene's coordinates. Unlike
    // clickNamed() it goes through the window's hit testing, so it fails when another item covers
    // the title.
    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                      titleTap->mapToScene(QPointF(titleTap->width() / 2, titleTap->height() / 2)).toPoint());
    EXPECT_EQ(homeSheets, 1);
    ASSERT_NO_FATAL_FAILURE(clickNamed(QStringLiteral("dashboardBack")));
    EXPECT_EQ(dashboardLists, 1);
}

// 300 ms after it first loads, the shown page applies the stored form and is asked for again,
// now with that form's cookie.
TEST_P(DashboardWebViewTest, TheFormAppliedOnTheShownPageLoadsItAgainWithItsCookie)
{
    ASSERT_NE(openView(), nullptr);
    // The clock has not been moved yet, so this is the page as first loaded, before any form was
    // applied. The requests counted below are the measure for the second load.
    ASSERT_TRUE(waitUntil([&] { return loaded(); })) << title().toStdString();
    const QString path = cloud() ? QStringLiteral("/jira/dashboards/10001") : QStringLiteral("/secure/Dashboard.jspa");
    const qsizetype before = jira.requestsTo(path).size();
    theme.clock.advanceMs(300);
    // The new request shows up before its page is ready, so the count and loaded() have to hold
    // together.
    ASSERT_TRUE(waitUntil([&] { return jira.requestsTo(path).size() > before && loaded(); })) << "loaded again";
    EXPECT_TRUE(jira.requestsTo(path).last().header("Cookie").contains("jira.mobile.desktop.switch=true"))
        << jira.requestsTo(path).last().header("Cookie").toStdString();
}

TEST_P(DashboardWebViewTest, TheMobileFormIsThePagesOwnByItsCookie)
{
    QQuickItem *screen = openView();
    ASSERT_NE(screen, nullptr);
    theme.clock.advanceMs(300);
    ASSERT_TRUE(waitUntil([&] { return loaded(); })) << title().toStdString();
    auto *view = root->findChild<DashboardWebViewController *>();
    ASSERT_NE(view, nullptr);
    // Emptied so that the requests read below can only come from the switch.
    jira.clearRequests();
    // The header's switch shows the other form's picture and asks for that form.
    QObject *switchButton = root->findChild<QObject *>(QStringLiteral("dashboardViewSwitch"));
    ASSERT_NE(switchButton, nullptr);
    // Looks the icon up on each call, since the picture changes with the form: it shows the form
    // the switch leads to, a phone while the desktop form is on.
    const auto switchIcon = [&] { return switchButton->property("contentItem").value<QObject *>()->property("name").toString(); };
    EXPECT_EQ(switchIcon(), QStringLiteral("phone"));
    QMetaObject::invokeMethod(switchButton, "clicked");
    // The title's ending is read from the loaded page, so this waits for the page in its mobile
    // form and not merely for the controller's flag to change.
    ASSERT_TRUE(waitUntil([&] { return loaded() && title().endsWith(u" - mobile"); })) << title().toStdString();
    EXPECT_EQ(switchIcon(), QStringLiteral("monitor"));
    const auto mobile = jira.requestsTo(cloud() ? QStringLiteral("/jira/dashboards/10001") : QStringLiteral("/secure/Dashboard.jspa"));
    ASSERT_FALSE(mobile.isEmpty());
    EXPECT_TRUE(mobile.last().header("Cookie").contains("jira.mobile.desktop.switch=false")) << mobile.last().header("Cookie").toStdString();
    // Back to desktop by the controller directly, which shows that the page follows it without the
    // button as well.
    view->toggleViewMode();
    ASSERT_TRUE(waitUntil([&] { return loaded() && title().endsWith(u" - desktop"); })) << title().toStdString();
}

TEST(DashboardWebViewUnsigned, DataCentersPageSendsAVisitorWithoutASessionToSignIn)
{
    FakeJira site{FakeJira::Options{FakeJira::Deployment::DataCenter}};
    ASSERT_TRUE(site.start());
    QNetworkAccessManager network;
    QNetworkRequest request(site.url(QStringLiteral("/secure/Dashboard.jspa?selectPageId=10001")));
    // Qt would follow the redirect by default and hand over the sign-in page; the manual policy
    // keeps the 302 and its Location readable.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = network.get(request);
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    EXPECT_TRUE(reply->rawHeader("Location").startsWith("/login.jsp?os_destination=")) << reply->rawHeader("Location").toStdString();
    // The caller has to dispose of a reply from get(); deleteLater() does so from the event loop
    // and not in the middle of its own signals.
    reply->deleteLater();
}

INSTANTIATE_TEST_SUITE_P(BothDeployments, DashboardWebViewTest,
                         testing::Values(FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter),
                         [](const testing::TestParamInfo<FakeJira::Deployment> &info) {
                             // The returned text ends each test's name, in place of a bare 0 or 1.
                             // GoogleTest wants these names unique and free of spaces and
                             // punctuation.
                             return info.param == FakeJira::Deployment::Cloud ? std::string("Cloud") : std::string("DataCenter");
                         });

} // namespace

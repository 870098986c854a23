/*
 * Checks the desktop view at two levels: the controller's rules as plain values, and the whole QML
 * screen with a live web engine page served by the fake Jira site. The fixture fills a service
 * scope, and open() then navigates to the view and builds the screen from the navigator's newest
 * entry. Tests act by invoking QML methods or setting the page's url, and read the outcome from
 * item properties, the navigator, the recorded shares and the site's request log. Page loads and
 * popups finish later, so those steps wait on a condition. The view's clock moves only by hand,
 * which is why a loaded page is followed by an advance of one second before its scripts are
 * judged.
 */
#include "screens/desktop_view/desktop_view_controller.h"
#include "screens/desktop_view/desktop_view_screens.h"
#include "screens/desktop_view/desktop_view_services.h"
#include "screens/dashboard_screen/bloc/dashboard_screen_bloc.h"
#include "screens/dashboard_screen/view/dashboard_screen_adapter.h"

#include "core/navigation/navigator.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "app/localization/app_texts.h"
#include "network/app_service/api_service.h"
#include "network/app_service/header_map.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/memory_key_value_store.h"
#include "support/recording_share_service.h"
#include "support/theme_scope.h"

#include <QDateTime>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <algorithm>
#include <coroutine>
#include <functional>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using testing_support::waitUntil;

/// The item named `name` among those drawn under `item` (a popup's rows live in the window's overlay).
QQuickItem *drawnItem(QQuickItem *item, const QString &name)
{
    // Searches depth first and tests the item itself before its children, so the first match in
    // drawing-tree order wins and a null result means no match. It follows childItems() and not
    // QObject children, because a popup's rows are parented visually to the overlay and a
    // findChild() from the screen need not reach them. The item passed in must not be null.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = drawnItem(child, name))
            return found;
    }
    return nullptr;
}

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool desktopEngineReady = [] {
    QtWebEngineQuick::initialize();
    return true;
}();

TEST(DesktopViewRules, BackClosesUnlessThePageCanStepBackTowardsTheStart)
{
    DesktopViewController controller;
    controller.setUrl(QStringLiteral("https://jira.example.test/pages/one"));
    const QUrl start(QStringLiteral("https://jira.example.test/pages/one"));
    const QUrl other(QStringLiteral("https://jira.example.test/pages/two"));
    const struct
    {
        // Only the last row keeps the screen open, as it alone has a ready page, a history and an
        // address other than the start. The fourth row appends a slash, giving ".../pages/one/"
        // against ".../pages/one", and still expects a close, so the comparison of addresses has
        // to overlook a trailing slash.
        bool ready, canGoBack;
        QUrl current;
        bool closes;
    } cases[] = {
        {false, true, other, true},                                  // no page yet
        {true, false, other, true},                                  // nothing to go back to
        {true, true, start, true},                                   // back on the start page, history or not
        {true, true, QUrl(start.toString() + QLatin1Char('/')), true}, // the same page
        {true, true, other, false},                                  // a page further on steps back
    };
    for (const auto &c : cases)
        EXPECT_EQ(controller.backCloses(c.ready, c.canGoBack, c.current), c.closes) << c.current.toString().toStdString();
}

TEST(DesktopViewRules, TheMenuDrawsStepsThatCannotBeTakenInTheBreachedColour)
{
    DesktopViewController controller;
    // Flattens each entry map to "key:colorKey", for example "goBack:BreachedSlaText", so that one
    // list comparison checks the entries' order, keys and colours together.
    const auto colours = [&](bool back, bool forward) {
        QStringList keys;
        for (const QVariant &entry : controller.menuEntries(back, forward))
            keys << entry.toMap().value(QStringLiteral("key")).toString() + QLatin1Char(':') +
                        entry.toMap().value(QStringLiteral("colorKey")).toString();
        return keys;
    };
    EXPECT_EQ(colours(false, true), (QStringList{QStringLiteral("goBack:BreachedSlaText"),
                                                 QStringLiteral("goForward:PrimaryColor"),
                                                 QStringLiteral("shareVia:PrimaryColor")}));
    // The first two entries are enough here: sharing does not depend on the history, and its
    // colour was compared above.
    EXPECT_EQ(colours(true, false).mid(0, 2),
              (QStringList{QStringLiteral("goBack:PrimaryColor"), QStringLiteral("goForward:BreachedSlaText")}));
}

TEST(DesktopViewRules, EachHideScriptStandsAlone)
{
    // Each hides one part of Jira's frame, so that a part a page lacks stops only its own line.
    const QStringList expected{
        QStringLiteral("window.alert=function(){};"),
        QStringLiteral("document.getElementById('aui-flag-container').style.display = 'none';"),
        QStringLiteral("document.getElementById('footer').style.display = 'none';"),
        QStringLiteral("document.getElementById('header').style.display = 'none';"),
        QStringLiteral("document.getElementById('navigation-app').style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('aui-page-header-inner')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('dashboard-tabs')[0].style.display = 'none';"),
        QStringLiteral("document.getElementById('ak-jira-navigation').style.display = 'none';"),
        QStringLiteral("document.getElementById('dashboard-content').style.marginLeft = 0;"),
        QStringLiteral("document.getElementsByTagName('header')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('sc-cqCuEk')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('bJnnWo')[0].style.display = 'none';"),
        QStringLiteral("document.getElementsByClassName('dashboard-tabs tabs vertical')[0].style.display = 'none';"),
    };
    // List equality is ordered, so adding, dropping or moving a script in the controller needs the
    // same change in the list above.
    EXPECT_EQ(DesktopViewController::hideScripts(), expected);
}

/// The desktop view on the fake Data Center site's pages, offscreen.
class DesktopViewTest : public testing::Test
{
protected:
    // The graphics API has to be chosen before the first window sets up its scene graph, so this
    // happens once for the suite and not in SetUp(). Software rendering lets the windows draw
    // without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(desktopEngineReady);
        // The site starts first because startUrl() and the credentials' site list are both built
        // from its address.
        ASSERT_TRUE(jira.start());
        // The engine's store drops expired cookies by its own clock, so the clock starts today.
        theme.clock.setNowMs(QDateTime::currentMSecsSinceEpoch());
        // The issue page tells through its title once its own header has been hidden.
        page(QStringLiteral("/pages/one"),
             "<html><head><title>one</title></head><body><div id='header'>Jira</div>"
             "<a id='next' href='/pages/two'>next</a><script>"
             "new MutationObserver(function() {"
             "  if (document.getElementById('header').style.display === 'none') document.title = 'one bare';"
             "}).observe(document.getElementById('header'), {attributes: true});"
             "</script></body></html>");
        // This page has none of the elements the hide scripts look up, so it shows what happens
        // when every lookup comes back empty.
        page(QStringLiteral("/pages/two"), "<html><head><title>two</title></head><body>no frame</body></html>");
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        theme.services.registerSingleton<WebEngineServices>(web);
        theme.services.registerSingleton<AppTexts>(texts);
        // The navigator is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing. With the default deleter the service scope would try to delete a member object.
        theme.services.registerSingleton<Navigator>(std::shared_ptr<Navigator>(&navigator, [](Navigator *) {}));
        // The account supplier answers 1, which turns up as the stored item's userId. The store
        // callback appends the item and finishes without ever suspending, so homePages can be read
        // as soon as open() returns.
        theme.services.registerSingleton<DesktopViewServices>(std::make_shared<DesktopViewServices>(DesktopViewServices{
            theme.clock, *web, share, [] { return std::optional<qint64>(1); },
            [this](HomePageItem item) -> QCoro::Task<> {
                homePages << item;
                co_return;
            }}));
        // "home" lies at the bottom of the stack, so a test can tell that the view closed by
        // seeing the current name fall back to it.
        navigator.reset(QStringLiteral("home"));
        desktop_view_screens::registerScreens(navigator);
    }

    void TearDown() override
    {
        if (window)
            window->close();
        // The item goes before the window that draws it, and both go while the engine is still
        // alive. setParentItem() gave the window only the visual parenthood, so ownership stays
        // with root.
        root.reset();
        window.reset();
        // No event loop runs between here and the fixture's destruction, so objects waiting on
        // deleteLater() are deleted now, while the engine and services they may refer to still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void page(const QString &path, const QByteArray &html)
    {
        // The handler outlives this call and so captures the html by value. Anonymous access lets
        // the page load with the empty account headers that the fixture starts with.
        jira.route("GET", path, [html](const auto &, const auto &) { return FakeResponse::html(html); },
                   FakeJira::Access::Anonymous);
    }

    QString startUrl() const { return jira.url(QStringLiteral("/pages/one")).toString(); }

    /// Opens the view of TRL-1 as the card menu does, on top of "home", at `url` (the fixture's first page by default).
    QQuickItem *open(const QString &url = {})
    {
        // Navigation comes first because the component's source and its initial properties are
        // read back from the navigator's current entry.
        desktop_view_screens::navigateToDesktopView(navigator, QStringLiteral("TRL-1"), url.isEmpty() ? startUrl() : url);
        engine = std::make_unique<QQmlEngine>();
        theme.attach(*engine);
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(engine.get(), navigator.screenSource(navigator.currentName()));
        // A fatal assertion cannot be used in a function that returns a value, so a component that
        // fails to load is reported here and ends in a null result. Callers assert on that result
        // before they touch root or the page.
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        if (!component.isReady())
            return nullptr;
        // The arguments are set before the component completes, so work done on completion, such
        // as storing the home-page item, already sees the url and title.
        root.reset(component.createWithInitialProperties(navigator.entries().last().arguments));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        item->setParentItem(window->contentItem());
        window->resize(400, 700);
        // An item placed under a window's contentItem is not resized with the window, so it takes
        // the 400 by 700 size by hand. The overlay test measures against this size.
        item->setSize(window->size());
        window->show();
        return item;
    }

    // Needs a successful open(), since root is null until then. The lookup is repeated on each
    // call and no pointer is kept between steps.
    QObject *webPage() const { return root->findChild<QObject *>(QStringLiteral("webPage")); }
    QString title() const { return webPage()->property("title").toString(); }
    /// The page of `path` has loaded: its address, and a title of its own.
    bool pageIs(const char *path) const
    {
        // The last path segment serves as the expected start of the title: "/pages/one" gives
        // "one", which matches both "one" and the later "one bare". Address, title and loading
        // flag are checked together because the address may change before the new document has
        // replaced the old one.
        const QString name = QString::fromLatin1(path).section(QLatin1Char('/'), -1);
        return webPage()->property("url").toUrl().path() == QLatin1String(path) && title().startsWith(name) &&
               !webPage()->property("loading").toBool();
    }
    QObject *menuSheet() const { return root->findChild<QObject *>(QStringLiteral("desktopViewMenuSheet")); }

    /// The page has loaded and its scripts have run, a second after the load on the view's clock.
    bool settledOn(const char *path)
    {
        // The load must be complete before the clock moves. Advancing earlier would spend the
        // second before the loaded page has anything waiting on it, and the hide scripts would
        // then stay due.
        if (!waitUntil([&] { return pageIs(path); }))
            return false;
        theme.clock.advanceMs(1000);
        return true;
    }

    /// The page's answer to a script, as text; none when it gave none in time.
    std::optional<QString> pageAnswer(const QString &script)
    {
        // The sink's objectName works as a mailbox: the script callback writes the answer into it,
        // and the change signal ends the wait. The name starts out empty, so an answer of empty
        // text raises no signal and ends as no answer once the wait runs out.
        QObject sink;
        engine->globalObject().setProperty(QStringLiteral("answerSink"), engine->newQObject(&sink));
        // The sink lives on the stack and has no parent, so the script engine would otherwise
        // count it as its own and could delete it during garbage collection.
        QQmlEngine::setObjectOwnership(&sink, QQmlEngine::CppOwnership);
        bool answered = false;
        QObject::connect(&sink, &QObject::objectNameChanged, [&] { answered = true; });
        const QJSValue callback = engine->evaluate(QStringLiteral("(function(result) { answerSink.objectName = String(result); })"));
        QMetaObject::invokeMethod(webPage(), "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
        if (!waitUntil([&] { return answered; }))
            return std::nullopt;
        return sink.objectName();
    }

    FakeJira jira{FakeJira::Options{FakeJira::Deployment::DataCenter}};
    // Empty unless a test fills it. The credentials callback below copies it at the time it is
    // called, so a test that wants a signed-in page sets it before open().
    HeaderMap accountHeaders;
    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<WebEngineServices> web = std::make_shared<WebEngineServices>([this] {
        WebSiteCredentials credentials;
        credentials.sites = {jira.baseUrl()};
        credentials.account = QStringLiteral("1");
        credentials.headers = accountHeaders;
        return credentials;
    });
    Navigator navigator{nullptr};
    std::shared_ptr<AppTexts> texts = std::make_shared<AppTexts>(nullptr);
    RecordingShareService share;
    QList<HomePageItem> homePages;
    // Members are destroyed in reverse order, so the window and root declared below go before the
    // engine, and the engine goes before the services, navigator and texts declared above it.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(DesktopViewTest, TheIssuePageOpensAsTheHomePageItemInItsDesktopFormWithJirasFrameHidden)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(navigator.currentName(), desktop_view_screens::desktopView);
    ASSERT_EQ(homePages.size(), 1);
    EXPECT_EQ(homePages.front().userId, 1);
    EXPECT_EQ(homePages.front().homePageId, QStringLiteral("SingleDashboard"));
    EXPECT_EQ(homePages.front().homePageKey, startUrl());
    EXPECT_EQ(homePages.front().homePageTitle, QStringLiteral("TRL-1"));

    ASSERT_TRUE(settledOn("/pages/one"));
    // The first request is the one that matters, as the page must already be asked for in its
    // desktop form. Header names compare without regard to case, and the whole cookie value is
    // compared, so any additional cookie on that request would fail the test.
    const auto served = jira.requestsTo(QStringLiteral("/pages/one"));
    ASSERT_FALSE(served.isEmpty());
    QByteArray cookie;
    for (const auto &[name, value] : served.front().headers)
        if (name.compare("cookie", Qt::CaseInsensitive) == 0)
            cookie = value;
    EXPECT_EQ(cookie, QByteArray("jira.mobile.desktop.switch=true"));
    // The served page renames itself from "one" to "one bare" only when its header's display
    // becomes "none", so this title proves that a script took effect inside the page. That happens
    // in the engine's own time, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return title() == QStringLiteral("one bare"); })) << title().toStdString();

    // A page without Jira's frame: the scripts find nothing and the page stays.
    webPage()->setProperty("url", jira.url(QStringLiteral("/pages/two")));
    // Settling moves the clock a further second, so the hide scripts come due on this page as well
    // before its title is checked.
    ASSERT_TRUE(settledOn("/pages/two"));
    EXPECT_EQ(title(), QStringLiteral("two"));
}

TEST_F(DesktopViewTest, TheIssuesOwnPageOpensSignedInWithJirasHeaderAndFooterHidden)
{
    accountHeaders = {{QStringLiteral("Authorization"), QString::fromLatin1(jira.basicAuthorization())}};
    ASSERT_NE(open(jira.url(QStringLiteral("/browse/TRL-1")).toString()), nullptr);
    // pageIs() does not fit here: it would expect the title to start with "TRL-1", while this one
    // starts with "[TRL-1]". The same three conditions are therefore spelled out.
    ASSERT_TRUE(waitUntil([&] {
        return webPage()->property("url").toUrl().path() == QStringLiteral("/browse/TRL-1")
            && title().startsWith(QStringLiteral("[TRL-1]")) && !webPage()->property("loading").toBool();
    })) << title().toStdString();
    theme.clock.advanceMs(1000);
    // Jira's frame goes; the issue stays.
    const QString hidden = QStringLiteral("[document.getElementById('header').style.display,"
                                          " document.getElementById('footer').style.display,"
                                          " document.getElementById('summary-val').style.display].join()");
    // join() puts the three inline display values in a row. Hidden header and footer give "none"
    // twice, and the untouched summary has no inline value, so "none,none," with nothing after the
    // last comma is the expected text.
    EXPECT_TRUE(waitUntil([&] { return pageAnswer(hidden) == QStringLiteral("none,none,"); })) << pageAnswer(hidden).value_or(QStringLiteral("no answer")).toStdString();
}

TEST_F(DesktopViewTest, ThePageShowsBareWhileItsComponentIsInitialAndUnderAnEmptyBoxOnceLoaded)
{
    QQuickItem *screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settledOn("/pages/one"));
    EXPECT_FALSE(jira.requestsTo(QStringLiteral("/pages/one")).isEmpty());
    auto *adapter = root->findChild<DashboardScreenAdapter *>();
    ASSERT_NE(adapter, nullptr);
    auto *overlay = root->findChild<QQuickItem *>(QStringLiteral("desktopViewOverlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(adapter->kind(), QStringLiteral("DashboardScreenInitial"));
    EXPECT_FALSE(overlay->isVisible());

    // The bloc handles the event later, so the overlay is awaited before the adapter's kind is
    // compared.
    adapter->bloc().add(dashboard_screen::EmitLoadedState{});
    ASSERT_TRUE(waitUntil([&] { return overlay->isVisible(); }));
    EXPECT_EQ(adapter->kind(), QStringLiteral("DashboardScreenLoaded"));
    // From under the title bar to the screen's foot, across its whole width.
    const QRectF box = overlay->mapRectToItem(screen, QRectF(0, 0, overlay->width(), overlay->height()));
    EXPECT_GT(box.height(), screen->height() / 2);
    EXPECT_EQ(box.bottom(), screen->height());
    EXPECT_EQ(box.width(), screen->width());
    EXPECT_TRUE(pageIs("/pages/one")) << "the page stays under the box";
}

TEST_F(DesktopViewTest, BackWalksThePagesHistoryToTheStartThenClosesTheScreen)
{
    QQuickItem *screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settledOn("/pages/one"));
    // Setting the url is an ordinary navigation, so page one stays behind in the history and gives
    // the first "back" somewhere to go.
    webPage()->setProperty("url", jira.url(QStringLiteral("/pages/two")));
    ASSERT_TRUE(settledOn("/pages/two"));

    QMetaObject::invokeMethod(screen, "back");
    ASSERT_TRUE(waitUntil([&] { return pageIs("/pages/one"); }));
    EXPECT_EQ(navigator.currentName(), desktop_view_screens::desktopView) << "one step back, the screen stays";

    QMetaObject::invokeMethod(screen, "back");
    // Closing involves no page load, so the navigator is checked at once, unlike the step through
    // the history above.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

TEST_F(DesktopViewTest, TheMenuStepsOnlyWhereThePageCanAndSharesTheAddress)
{
    QQuickItem *screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settledOn("/pages/one"));
    QObject *menu = menuSheet();
    ASSERT_NE(menu, nullptr);

    // "Go back" on the first page only closes the sheet.
    QMetaObject::invokeMethod(menu, "show");
    // show() only starts the opening. The geometry and rows below are measured once the popup
    // reports that it is fully open.
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    const QVariantList entries = menu->property("entries").toList();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.front().toMap().value(QStringLiteral("colorKey")), QStringLiteral("BreachedSlaText"));
    // The sheet is as tall as its three rows, each drawn inside it with its text.
    const qreal sheetHeight = menu->property("height").toReal();
    qreal rows = 0;
    for (const char *key : {"goBack", "goForward", "shareVia"}) {
        QQuickItem *row = drawnItem(screen->window()->contentItem(), QStringLiteral("desktopViewEntry_") + QLatin1String(key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_GT(row->height(), 20) << key;
        EXPECT_FALSE(row->property("contentItem").value<QQuickItem *>()->property("text").toString().isEmpty()) << key;
        rows += row->height();
    }
    EXPECT_GE(sheetHeight, rows);
    // The half pixel allows for fractional positions, so the sheet may end at the window's lower
    // edge without failing on rounding.
    EXPECT_LE(menu->property("y").toReal() + sheetHeight, screen->window()->height() + 0.5);
    QMetaObject::invokeMethod(screen, "choose", Q_ARG(QString, QStringLiteral("goBack")));
    EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_TRUE(pageIs("/pages/one"));
    EXPECT_EQ(navigator.currentName(), desktop_view_screens::desktopView);

    // The home button brings the start page back after a step away.
    webPage()->setProperty("url", jira.url(QStringLiteral("/pages/two")));
    ASSERT_TRUE(settledOn("/pages/two"));
    QObject *home = root->findChild<QObject *>(QStringLiteral("desktopViewHome"));
    ASSERT_NE(home, nullptr);
    QMetaObject::invokeMethod(home, "clicked");
    // The button makes a new navigation to the start instead of stepping back, so the history now
    // reads one, two, one.
    ASSERT_TRUE(waitUntil([&] { return pageIs("/pages/one"); }));

    QMetaObject::invokeMethod(menu, "show");
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    // "Go back" can be taken here although the page shown is the start page, because the menu
    // looks at the history alone. The screen's own back action would close the view at this point,
    // as the rules test above lays down.
    EXPECT_EQ(menu->property("entries").toList().front().toMap().value(QStringLiteral("colorKey")),
              QStringLiteral("PrimaryColor"));
    QMetaObject::invokeMethod(screen, "choose", Q_ARG(QString, QStringLiteral("shareVia")));
    // The list holds exactly one address, so the earlier "goBack" choice shared nothing.
    EXPECT_EQ(share.shared, QStringList{startUrl()});
}

// Escape closes the open menu and leaves the screen; with no menu open it steps back.
TEST_F(DesktopViewTest, EscapeClosesTheOpenMenuBeforeItClosesTheScreen)
{
    QQuickItem *screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settledOn("/pages/one"));
    // Key events go to the item with active focus, which an inactive window does not have. The
    // test therefore activates the window and waits for the screen to take the focus before it
    // opens the menu.
    window->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); }));
    QObject *menu = menuSheet();
    QMetaObject::invokeMethod(menu, "show");
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_EQ(navigator.currentName(), desktop_view_screens::desktopView);

    // Focus returns to the screen only after the popup has gone. A second Escape sent sooner could
    // still land on the closing menu.
    ASSERT_TRUE(waitUntil([&] { return screen->hasActiveFocus(); })) << "the screen has the keys again";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

// Before the page has told its address, the share sheet gets the address the view opened.
TEST_F(DesktopViewTest, SharingBeforeThePageToldItsAddressSharesTheStart)
{
    // The controller is used without a screen, so no page exists and the address passed to share()
    // is all it learns about one.
    DesktopViewController controller(*theme.services.get<DesktopViewServices>());
    controller.setUrl(startUrl());
    // An empty address falls back to the start url, while the next call passes a valid one and
    // must be shared as given. Both end up in the same list, in call order.
    controller.share(QUrl());
    controller.share(jira.url(QStringLiteral("/pages/two")));
    EXPECT_EQ(share.shared, (QStringList{startUrl(), jira.url(QStringLiteral("/pages/two")).toString()}));
}

// Keeps the coroutine that awaits it until release().
struct HeldStore
{
    // Never being ready forces the suspension. await_suspend() then writes the handle through the
    // pointer and returns to the caller, so whoever owns the handle decides when the coroutine
    // goes on by calling resume(). The variable pointed to must outlive the wait.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) { *parked = waiting; }
    void await_resume() const {}
    std::coroutine_handle<> *parked;
};

// The screen closed while its home-page item is being stored: the write ends
// on its own, and nothing of the gone screen is touched when it does.
TEST_F(DesktopViewTest, AScreenClosedWhileItsHomePageItemIsStoredLetsTheWriteEnd)
{
    std::coroutine_handle<> parked;
    std::optional<HomePageItem> stored;
    // The services stay in scope beyond the inner block. A coroutine lambda reads its captures
    // through the closure object even after a suspension, so that object must still exist when the
    // handle is resumed. The item is a by-value parameter and therefore lives in the coroutine's
    // own frame.
    DesktopViewServices held{theme.clock, *web, share, [] { return std::optional<qint64>(1); },
                             [&parked, &stored](HomePageItem item) -> QCoro::Task<> {
                                 co_await HeldStore{&parked};
                                 stored = std::move(item);
                             }};
    {
        // No QML engine is involved, so componentComplete() is called by hand, after the url it
        // needs. The closing brace destroys the controller while the write is still parked.
        DesktopViewController controller(held);
        controller.setUrl(startUrl());
        controller.componentComplete();
    }
    ASSERT_TRUE(parked);
    EXPECT_FALSE(stored.has_value());
    // Runs the rest of the store callback on this call stack, so the stored item can be checked
    // straight afterwards.
    parked.resume();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->homePageKey, startUrl());
}

} // namespace

// The header names the issue and its back arrow closes the view; the menu's rows, tapped,
// step through the page's history only where it can, spanning the window's width.
TEST_F(DesktopViewTest, TheMenuRowsStepThroughTheHistoryAndTheHeaderNamesTheIssueAndCloses)
{
    QQuickItem *screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settledOn("/pages/one"));
    const auto header = screen->property("header").value<QQuickItem *>();
    ASSERT_NE(header, nullptr);
    // Held in a std::function so that the lambda can call itself by name. It looks for the text
    // anywhere below the header, and isVisible() also takes hidden parents into account, so a key
    // that is present but not shown does not count.
    const std::function<bool(QQuickItem *)> showsKey = [&](QQuickItem *item) {
        if (item->isVisible() && item->property("text").toString() == u"TRL-1")
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), showsKey);
    };
    EXPECT_TRUE(showsKey(header)) << "the header shows the issue's key";

    webPage()->setProperty("url", jira.url(QStringLiteral("/pages/two")));
    ASSERT_TRUE(settledOn("/pages/two"));
    QObject *menu = menuSheet();
    ASSERT_NE(menu, nullptr);
    // A fatal assertion inside the lambda leaves only the lambda, which is why every call is
    // wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well. The row is looked up afresh
    // after each opening of the sheet.
    const auto tapEntry = [&](const char *key) {
        QMetaObject::invokeMethod(menu, "show");
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
        EXPECT_EQ(menu->property("width").toReal(), screen->window()->width());
        QQuickItem *row = drawnItem(screen->window()->contentItem(), QStringLiteral("desktopViewEntry_") + QLatin1String(key));
        ASSERT_NE(row, nullptr) << key;
        QMetaObject::invokeMethod(row, "clicked");
        ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); })) << key;
    };
    ASSERT_NO_FATAL_FAILURE(tapEntry("goBack"));
    ASSERT_TRUE(waitUntil([&] { return pageIs("/pages/one"); }));
    ASSERT_NO_FATAL_FAILURE(tapEntry("goForward"));
    ASSERT_TRUE(waitUntil([&] { return pageIs("/pages/two"); }));
    // At the end of the history "Go forward" only closes the sheet.
    ASSERT_NO_FATAL_FAILURE(tapEntry("goForward"));
    // The tap has already waited for the sheet to close, and the page must still be settled on the
    // second address with no load under way.
    EXPECT_TRUE(pageIs("/pages/two"));
    EXPECT_TRUE(share.shared.isEmpty());
    EXPECT_EQ(navigator.currentName(), desktop_view_screens::desktopView);

    QObject *close = root->findChild<QObject *>(QStringLiteral("desktopViewClose"));
    ASSERT_NE(close, nullptr);
    QMetaObject::invokeMethod(close, "clicked");
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

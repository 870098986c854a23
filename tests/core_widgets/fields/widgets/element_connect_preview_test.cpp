/*
 * Loads the ElementConnectPreview QML component in a live Qt WebEngine view and checks what the
 * page it renders may do. The fixture starts a fake Jira and a foreign host, takes over four URL
 * schemes of QDesktopServices, and puts the component into a window through show(). One test reads
 * the headers of the image request that the fake Jira recorded; the other clicks links and
 * compares the addresses that reached the OpenedLinks handler. Pages load asynchronously, so the
 * tests wait on recorded requests or on the view's title and loading properties before they
 * assert.
 */
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"
#include "support/theme_scope.h"

#include <QDesktopServices>
#include <QNetworkCookie>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_FieldWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_RichTextEditorPlugin)

namespace {

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using fake_jira::ForeignHost;

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool previewEngineReady = [] {
    // Runs during static initialization, ahead of main(); SetUp reads the resulting flag.
    QtWebEngineQuick::initialize();
    return true;
}();

// Events are processed while this polls, so the web engine's signals can arrive during the wait.
// The result is false once 20 seconds pass without success.
bool waitFor(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 20000);
}

// Names are compared without regard to case, as HTTP requires. A missing header and one with an
// empty value both come back empty.
QByteArray headerOf(const fake_jira::RecordedRequest &request, const char *header)
{
    for (const auto &[name, value] : request.headers) {
        if (name.compare(QLatin1String(header), Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Where the app would hand a link to the system: the test keeps the addresses.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot taking one QUrl.
    Q_SLOT void open(const QUrl &url) { urls << url; }
    QList<QUrl> urls;
};

// The preview of an external-data field's HTML, on Qt WebEngine, against the
// fake Jira and a foreign host on loopback.
class ElementConnectPreviewTest : public testing::Test
{
protected:
    // The graphics API has to be chosen before the first QQuickWindow is constructed.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(previewEngineReady);
        ASSERT_TRUE(jira.start());
        ASSERT_TRUE(foreign.start());
        jira.route("GET", QStringLiteral("/picture.png"),
                   [](const auto &, const auto &) { return FakeResponse::html({}); }, FakeJira::Access::Anonymous);
        // These handlers apply to the whole process. With mailto and file covered too, a link that
        // gets through by mistake is recorded in links instead of starting a program.
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &links, "open");
    }

    void TearDown() override
    {
        // The handlers point at links, which dies with this fixture, so they must not outlast the
        // test.
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        // setParentItem() sets only the visual parent, so view still owns the item; it goes first,
        // while its window is alive.
        view.reset();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when the component can't be created or its root is no QQuickItem, so callers
    // assert the result. The readiness check is an EXPECT because gtest's fatal assertions need a
    // void function.
    QQuickItem *show(const QString &html)
    {
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/FieldWidgets/qml/ElementConnectPreview.qml")));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        view.reset(component.createWithInitialProperties({{QStringLiteral("html"), html}}));
        auto *item = qobject_cast<QQuickItem *>(view.get());
        if (!item)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        item->setParentItem(window->contentItem());
        window->resize(400, 600);
        // The item fills the 400 by 600 window, so window coordinates in click() are also page
        // coordinates.
        item->setSize(window->size());
        window->show();
        return item;
    }

    QList<fake_jira::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : jira.requests()) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

    // An x of 200 is the middle of the window's width; y alone selects the link.
    void click(int y) { QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, y)); }

    FakeJira jira{FakeJira::Options{FakeJira::Deployment::DataCenter}};
    ForeignHost foreign;
    ThemeScope theme;
    OpenedLinks links;
    QQmlEngine engine;
    std::unique_ptr<QObject> view;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(ElementConnectPreviewTest, ThePageRunsNoScriptsAndSendsNoneOfTheAppsCookies)
{
    // A cookie the app's own pages would send to the site.
    QNetworkCookie session("JSESSIONID", "app-session");
    session.setDomain(jira.baseUrl().host());
    session.setPath(QStringLiteral("/"));
    // A view on the default profile would share this cookie store, so the empty cookie header
    // below shows that the preview keeps apart from it.
    QQuickWebEngineProfile::defaultProfile()->cookieStore()->setCookie(session, jira.baseUrl());

    const QString html = QStringLiteral("<html><head><title>static</title></head><body>"
                                        "<script>document.title = 'ran';</script>"
                                        "<img src='%1'></body></html>")
                             .arg(jira.url(QStringLiteral("/picture.png")).toString());
    QQuickItem *preview = show(html);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(waitFor([&] { return !requestsTo(QStringLiteral("/picture.png")).isEmpty(); }));
    // A view that has not begun to load isn't loading either; the image request seen just before
    // rules that case out.
    ASSERT_TRUE(waitFor([&] { return !preview->property("loading").toBool(); }));
    EXPECT_EQ(preview->property("title").toString(), QStringLiteral("static")) << "the script did not run";
    const auto picture = requestsTo(QStringLiteral("/picture.png")).front();
    EXPECT_TRUE(headerOf(picture, "cookie").isEmpty()) << headerOf(picture, "cookie").toStdString();
    EXPECT_TRUE(headerOf(picture, "authorization").isEmpty());

    QObject *settings = preview->property("settings").value<QObject *>();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->property("pluginsEnabled").toBool());
    EXPECT_TRUE(settings->property("playbackRequiresUserGesture").toBool()) << "no media plays by itself";
}

TEST_F(ElementConnectPreviewTest, OnlyAClickedWebLinkOpensAndOnlyOutsideTheApp)
{
    const QUrl outside = foreign.url(QStringLiteral("/elsewhere"));
    // Without a margin the three 200-pixel blocks fill the window: web from 0 to 200, mail to 400,
    // file to 600. Clicks at 100, 300 and 500 hit their middles.
    const QString html =
        QStringLiteral("<html><head><title>links</title></head><body style='margin:0'>"
                       "<a href='%1' style='display:block;height:200px'>web</a>"
                       "<a href='mailto:team@example.com' style='display:block;height:200px'>mail</a>"
                       "<a href='file:///etc/hosts' style='display:block;height:200px'>file</a>"
                       "</body></html>")
            .arg(outside.toString());
    QQuickItem *preview = show(html);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(waitFor([&] { return preview->property("title").toString() == QLatin1String("links")
                                     && !preview->property("loading").toBool(); }));
    preview->forceActiveFocus();

    click(300);
    click(500);
    click(100);
    ASSERT_TRUE(waitFor([&] { return !links.urls.isEmpty(); }));
    // The other links have had their turn before the web link's.
    EXPECT_EQ(links.urls, QList<QUrl>{outside});
    EXPECT_TRUE(foreign.requests().isEmpty()) << "the preview itself goes nowhere";
    EXPECT_EQ(preview->property("title").toString(), QStringLiteral("links"));
}

} // namespace

#include "element_connect_preview_test.moc"

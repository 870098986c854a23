#include "screens/login/sso/login_web_view_adapter.h"
#include "screens/login/sso/web_login_services.h"

#include "login_fixture.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "network/app_service/http_client.h"
#include "support/fake_jira/login_routes.h"
#include "support/fake_jira/test_certificates.h"
#include "support/theme_scope.h"
#include "support/web_test_authority.h"
#include "support/recording_url_opener.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

using testing_support::waitUntil;

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool ssoWebEngineReady = [] {
    QtWebEngineQuick::initialize();
    return true;
}();

TEST(LoginWebViewScriptsTest, UserNameIsWrittenAsAScriptLiteral)
{
    const QStringList scripts = LoginWebViewAdapter::pageScripts(QStringLiteral("o'neil\\\n\"x\""));
    ASSERT_EQ(scripts.size(), 6);
    EXPECT_EQ(scripts.front(), QStringLiteral("window.onbeforeunload = null;"));
    EXPECT_EQ(scripts.at(3), QStringLiteral(" document.getElementById('username').value = \"o'neil\\\\\\n\\\"x\\\"\"; "));
    EXPECT_EQ(scripts.at(5), QStringLiteral("document.getElementsByClassName('app-banner')[0].style.display = 'none';"));
}

class LoginWebViewScreenTest : public LoginFixture
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        ASSERT_TRUE(ssoWebEngineReady);
        configureSite();
        LoginFixture::SetUp();
        startSite(Deployment::DataCenter);
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(services->api())));
        theme.services.registerSingleton<WebEngineServices>(
            std::make_shared<WebEngineServices>([] { return WebSiteCredentials{}; }));
        theme.services.registerSingleton<WebLoginServices>(std::make_shared<WebLoginServices>(
            WebLoginServices{*accounts, gate, *certificates, services->api(), *clock, navigator, dialogs, {}, urls}));
    }

    void TearDown() override
    {
        root.reset();
        window.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoginFixture::TearDown();
    }

    /// Before the site starts: how it is served.
    virtual void configureSite() {}

    /// The screen as the server URL screen opens it (the site itself) or as the
    /// token screen does (a page of the site, no login detection).
    QObject *show(bool isLogin, bool isApiService = false)
    {
        engine = std::make_unique<QQmlEngine>();
        theme.attach(*engine);
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/Trelliq/Login/sso/qml/LoginWebViewScreen.qml")));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        if (!component.isReady())
            return nullptr;
        root.reset(component.createWithInitialProperties({
            {QStringLiteral("title"), QStringLiteral("Login using web")},
            {QStringLiteral("loginUrl"), isLogin ? siteUrl() : siteUrl() + QStringLiteral("/login.jsp")},
            {QStringLiteral("siteUrl"), siteUrl() + QStringLiteral("/")},
            {QStringLiteral("isLogin"), isLogin},
            {QStringLiteral("isApiService"), isApiService},
        }));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        authority.watch(page());
        window = std::make_unique<QQuickWindow>();
        item->setParentItem(window->contentItem());
        window->resize(400, 700);
        item->setSize(window->size());
        window->show();
        return root.get();
    }

    QObject *page() const { return root->findChild<QObject *>(QStringLiteral("webPage")); }

    void signInOnThePage()
    {
        ASSERT_TRUE(waitUntil([&] { return page()->property("title").toString() == QStringLiteral("Log in - Jira"); }));
        QMetaObject::invokeMethod(page(), "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("document.getElementById('login-form-username').value = 'demo';"
                                                                "document.getElementById('login-form-password').value = 'demo-password';"
                                                                "document.getElementById('login-form').submit();")));
    }

    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    Navigator navigator{nullptr};
    RecordingUrlOpener urls;
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    testing_support::WebTestAuthority authority;
};

TEST_F(LoginWebViewScreenTest, SigningInOnTheSitesPageStoresACookieAccount)
{
    navigator.push(QStringLiteral("url"));
    navigator.push(QStringLiteral("loginWebView"));
    ASSERT_NE(show(true), nullptr);
    signInOnThePage();
    ASSERT_TRUE(waitUntil([&] { return storedUsers().size() == 1; }));
    // The greeting takes the place of every screen, the web page included.
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("greeting"); }));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.entries().front().arguments.value(QStringLiteral("displayName")).toString(),
              QStringLiteral("Demo User"));
    const User user = storedUsers().front();
    EXPECT_EQ(user.authenticationType, QStringLiteral("Cookie"));
    EXPECT_EQ(user.baseUrl, siteUrl());
    EXPECT_EQ(user.username, QStringLiteral("demo"));
    // The cookie text the view collected is the credential, kept in the secure store.
    bool kept = false;
    for (const QString &secret : secrets->entries().values())
        kept = kept || (secret.contains(QStringLiteral("JSESSIONID=")) && secret.contains(QStringLiteral("_lin")));
    EXPECT_TRUE(kept);
    EXPECT_EQ(registrationsSent(), 0);
}

TEST_F(LoginWebViewScreenTest, TheTokenPageNeverStoresAnAccount)
{
    ASSERT_NE(show(false), nullptr);
    signInOnThePage();
    ASSERT_TRUE(waitUntil([&] { return !site->requestsTo(QStringLiteral("/secure/Dashboard.jspa")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !root->property("adapter").value<QObject *>()->property("isLoading").toBool(); }));
    EXPECT_TRUE(site->requestsTo(QStringLiteral("/rest/auth/1/session")).isEmpty());
    EXPECT_TRUE(storedUsers().isEmpty());
}

// The page of an API service names the site being signed in to under its title; a login page does not.
TEST_F(LoginWebViewScreenTest, AnApiServicesPageNamesItsSite)
{
    for (const bool apiService : {true, false}) {
        SCOPED_TRACE(apiService);
        ASSERT_NE(show(true, apiService), nullptr);
        auto *siteLabel = root->findChild<QQuickItem *>(QStringLiteral("webLoginSite"));
        ASSERT_TRUE(siteLabel);
        EXPECT_EQ(siteLabel->isVisible(), apiService);
        EXPECT_EQ(siteLabel->property("text").toString(), siteUrl() + QStringLiteral("/"));
        root.reset();
    }
}

// The back arrow: a new login goes back to where it came from; a re-login
// after an expired session has nowhere to go back to and shows the accounts.
TEST_F(LoginWebViewScreenTest, BackLeavesOrShowsTheAccounts)
{
    const QUrl anyView(QStringLiteral("qrc:/Trelliq/Login/sso/qml/LoginWebViewScreen.qml"));
    for (const char *name : {"url", "ssoLogin", "accountList"})
        navigator.registerScreen(QString::fromLatin1(name), anyView);
    for (const bool relogin : {false, true}) {
        navigator.reset(QStringLiteral("url"));
        navigator.push(QStringLiteral("ssoLogin"));
        ASSERT_NE(show(true, relogin), nullptr);
        QMetaObject::invokeMethod(root->property("adapter").value<QObject *>(), "back");
        if (relogin) {
            EXPECT_EQ(navigator.currentName(), QStringLiteral("accountList"));
            EXPECT_EQ(navigator.depth(), 2);
            const QModelIndex top = navigator.index(navigator.depth() - 1);
            EXPECT_EQ(navigator.data(top, Navigator::ScreenPropertiesRole).toMap().value(QStringLiteral("showBackButton")),
                      QVariant(false));
        } else {
            EXPECT_EQ(navigator.currentName(), QStringLiteral("url"));
        }
    }
}

// A site that asks for a client certificate at a first login: no account is
// active, and the certificate linked to the site answers its challenge.
class LoginWebViewCertificateTest : public LoginWebViewScreenTest
{
protected:
    void configureSite() override
    {
        siteOptions.https = true;
        siteOptions.clientCertificate = fake_jira::FakeJira::ClientCertificate::Request;
    }
};

TEST_F(LoginWebViewCertificateTest, TheSiteBeingSignedInToGetsItsLinkedCertificate)
{
    const QString p12 = path(QStringLiteral("cert_1.p12"));
    ASSERT_TRUE(QFile::copy(fake_jira::TestCertificates::clientPkcs12Path(), p12));
    ASSERT_TRUE(testing_support::awaitDone(certificates->init()));
    ClientCertificate certificate;
    certificate.tag = QStringLiteral("Corporate");
    certificate.path = p12;
    certificate.password = fake_jira::TestCertificates::clientPkcs12Password();
    certificate.baseUrlsEncoded = QString();
    ASSERT_TRUE(testing_support::await(certificates->addCertificate(certificate)));
    ASSERT_TRUE(testing_support::awaitDone(certificates->linkCertificate(siteUrl(), certificates->certificates().first())));
    ASSERT_FALSE(services->session.currentUser.has_value());

    ASSERT_NE(show(true), nullptr);
    ASSERT_TRUE(waitUntil([&] { return page()->property("title").toString() == QStringLiteral("Log in - Jira"); }))
        << page()->property("title").toString().toStdString();
    ASSERT_FALSE(site->requests().isEmpty());
    EXPECT_EQ(site->requests().first().clientCertificate, fake_jira::TestCertificates::client());
}

} // namespace

#include "screens/login/validate_url/validate_url_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"
#include "local_data/sqlite/app_database.h"
#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_service.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificate_list.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/validate_url/validate_url_bloc.h"

#include "support/await.h"
#include "support/fake_jira/certificate_demanding_host.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "support/recording_analytics.h"
#include "support/recording_runtime_permissions.h"
#include "support/scripted_file_picker.h"
#include "support/temp_dir_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using fake_jira::TestCertificates;
using testing_support::await;
using testing_support::waitUntil;

// The server URL screen's controller over a site that refuses every TLS
// connection without the test client certificate.
class ValidateUrlAdapterTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        api.setTrust({{}, {TestCertificates::ca()}});
        api.resetSharedClient();
        database = std::make_unique<AppDatabase>(
            AppDatabase::openDatabase(path(QStringLiteral("db.sqlite")), std::make_shared<MemorySecureStore>()), clock);
        manager = std::make_unique<CertificatesManager>(*database, api);
        ASSERT_TRUE(testing_support::awaitDone(manager->init()));
        sheets = std::make_unique<CertificatesManagerUi>(CertificatesUiServices{
            *manager, analytics, navigator, dialogs, toasts, files, clock,
            [](const QString &, const QString &fallback) { return fallback; },
            [this]() -> QCoro::Task<QString> {
                const QString folder = path(QStringLiteral("documents"));
                co_return folder;
            },
            [] { return std::optional<QString>(); }, [] {}});
        bloc = makeBloc<ValidateUrlBloc>(*manager, api);
        analytics.configure({&recorded});
        adapter = std::make_unique<ValidateUrlAdapter>(*bloc, *manager, *sheets, [this] { return brand; }, navigator,
                                                       toasts, toastBars, clock, dialogs, analytics,
                                                       [this](const QString &key, const QString &english) {
                                                           return marked ? QStringLiteral("«%1»").arg(key) : english;
                                                       },
                                                       permissions);

        FakeJira::Options options;
        options.https = true;
        options.clientCertificate = FakeJira::ClientCertificate::Require;
        options.seed = false;
        options.requireLogin = false;
        site = std::make_unique<FakeJira>(options);
        ASSERT_TRUE(site->start());
        const QByteArray info = R"({"baseUrl":")" + siteUrl().toUtf8() + R"(","version":"9.12.0"})";
        site->route("GET", QStringLiteral("/rest/api/2/serverInfo"),
                    [info](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                        return FakeResponse::json(info);
                    },
                    FakeJira::Access::Anonymous);
        site->route("GET", QStringLiteral("/rest/api/2/user"),
                    [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                        return FakeResponse::json(R"({"name":"demo","displayName":"Demo"})");
                    },
                    FakeJira::Access::Anonymous);

        const QString p12 = path(QStringLiteral("documents/cert_1.p12"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(p12).absolutePath()));
        ASSERT_TRUE(QFile::copy(TestCertificates::clientPkcs12Path(), p12));
        ClientCertificate certificate;
        certificate.tag = QStringLiteral("Corporate");
        certificate.path = p12;
        certificate.password = TestCertificates::clientPkcs12Password();
        certificate.baseUrlsEncoded = QString();
        ASSERT_TRUE(await(manager->addCertificate(certificate)));
        navigator.reset(LoginScreenNames::url);
    }

    void TearDown() override
    {
        adapter.reset();
        bloc.reset();
        sheets.reset();
        manager.reset();
        database.reset();
        TempDirTest::TearDown();
    }

    QString siteUrl() const { return site->baseUrl().toString(); }

    /// Taps the screen's login button and waits for the check to end.
    void login(const QString &url)
    {
        bloc->reset();
        ASSERT_EQ(adapter->kind(), QStringLiteral("Initial"));
        adapter->basicLogin(url);
        ASSERT_TRUE(waitUntil([&] {
            return adapter->kind() != QLatin1String("BasicLoading") && adapter->kind() != QLatin1String("Initial");
        }));
    }

    void login() { login(siteUrl()); }

    /// A site that cannot be reached: no answer, and no certificate demand.
    static QString unreachable() { return QStringLiteral("https://127.0.0.1:1"); }

    /// The text of the newest toast bar, or empty.
    QString newestBar() const
    {
        return toastBars.count() ? toastBars.data(toastBars.index(toastBars.count() - 1), ToastBars::MessageRole).toString()
                                 : QString();
    }

    /// Opens the list in login mode (through `open`, by default the screen's
    /// row) and switches the stored certificate on.
    void pickTheCertificate(const std::function<void()> &open = {})
    {
        if (open)
            open();
        else
            adapter->configureCertificate();
        ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == CertificatesManagerUi::listSheet; }));
        auto *list = navigator.entries().last().arguments.value(QStringLiteral("list")).value<CertificateList *>();
        ASSERT_NE(list, nullptr);
        list->toggle(*manager->certificates().first().id, true);
        ASSERT_TRUE(waitUntil([&] { return adapter->hasCertificate(); }));
        EXPECT_NE(navigator.currentName(), CertificatesManagerUi::listSheet);
    }

    ManualClock clock{1'700'000'000'000};
    ApiService api;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<CertificatesManager> manager;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    /// The app's texts answer their keys, marked, instead of the English texts.
    bool marked = false;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    ToastBars toastBars{nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    ScriptedFilePicker files;
    testing_support::RecordingRuntimePermissions permissions;
    std::unique_ptr<CertificatesManagerUi> sheets;
    BlocPtr<ValidateUrlBloc> bloc;
    std::unique_ptr<ValidateUrlAdapter> adapter;
    std::unique_ptr<FakeJira> site;
    std::optional<ConfigModel> brand;
};

TEST_F(ValidateUrlAdapterTest, TheCertificatePickedInLoginModeOpensTheSiteAndSignsInWithIt)
{
    // Without a certificate the handshake fails and the screen stays.
    login();
    EXPECT_EQ(adapter->kind(), QStringLiteral("Error"));
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);
    if (dialogs.isOpen())
        dialogs.cancel();

    pickTheCertificate();
    EXPECT_TRUE(manager->certificates().first().baseUrls().isEmpty()) << "login mode links nothing itself";

    login();
    ASSERT_EQ(adapter->kind(), QStringLiteral("GoToCredentials"));
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::credentials);
    EXPECT_EQ(site->requests().last().clientCertificate, TestCertificates::client());
    // The answered probe links the choice to the site.
    EXPECT_TRUE(waitUntil([&] { return manager->certificates().first().baseUrls().contains(siteUrl()); }));

    // The password check after it goes through the same login-time client.
    AuthenticateUser authenticate(api);
    const auto checked = await(authenticate.checkUserValidity(
        siteUrl(), QStringLiteral("demo"), {{QStringLiteral("authorization"), QStringLiteral("Basic ZGVtbzpkZW1v")}}));
    ASSERT_TRUE(checked);
    EXPECT_EQ(site->requests().last().path, QStringLiteral("/rest/api/2/user"));
    EXPECT_EQ(site->requests().last().clientCertificate, TestCertificates::client());
}

TEST_F(ValidateUrlAdapterTest, LoggingAnAccountInAgainStartsWithItsUserName)
{
    const auto username = [&] {
        return navigator.entries().last().arguments.value(QStringLiteral("username")).toString();
    };
    EXPECT_EQ(adapter->opened(siteUrl(), QStringLiteral("demo")), siteUrl());
    pickTheCertificate();
    login();
    ASSERT_EQ(navigator.currentName(), LoginScreenNames::credentials);
    EXPECT_EQ(username(), QStringLiteral("demo"));
    navigator.pop();

    // A new login, or another site than the account's, starts empty.
    adapter->opened(QString());
    pickTheCertificate();
    login();
    ASSERT_EQ(navigator.currentName(), LoginScreenNames::credentials);
    EXPECT_EQ(username(), QString());
}

TEST_F(ValidateUrlAdapterTest, ASiteThatDemandsACertificateOffersToConfigureOneInsteadOfTheWrongAddressAlert)
{
    // Each protocol's alert for a missing certificate.
    for (const auto protocol : {fake_jira::CertificateDemandingHost::Protocol::Tls13,
                                fake_jira::CertificateDemandingHost::Protocol::Tls12}) {
        fake_jira::CertificateDemandingHost host(protocol);
        ASSERT_TRUE(host.start());
        const QString hostUrl = host.baseUrl().toString();
        adapter->reset();
        toasts.show(QStringLiteral("an older toast"));
        login(hostUrl);
        EXPECT_EQ(adapter->kind(), QStringLiteral("Error"));
        EXPECT_TRUE(waitUntil([&] { return host.refused() >= 1; }));
        EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);
        EXPECT_FALSE(dialogs.isOpen());
        EXPECT_FALSE(toasts.isVisible());
        ASSERT_EQ(toastBars.count(), 1);
        EXPECT_EQ(newestBar(), ValidateUrlAdapter::certificateFailedText);
        const QModelIndex bar = toastBars.index(0);
        EXPECT_EQ(toastBars.data(bar, ToastBars::ActionLabelRole).toString(), QStringLiteral("Configure"));
        EXPECT_TRUE(toastBars.data(bar, ToastBars::HasCloseRole).toBool());
        EXPECT_EQ(toastBars.data(bar, ToastBars::AnimationMsRole).toInt(), 500);

        // Untouched, the notice goes after five seconds.
        clock.advanceMs(ValidateUrlAdapter::kNoticeMs - 1);
        EXPECT_EQ(toastBars.count(), 1);
        clock.advanceMs(1);
        EXPECT_EQ(toastBars.count(), 0);
    }

    // Its "Configure" closes it and opens the list; with the certificate picked the site answers.
    const QByteArray info = R"({"baseUrl":"https://jira.example.test","version":"9.12.0"})";
    fake_jira::CertificateDemandingHost host(fake_jira::CertificateDemandingHost::Protocol::Tls13, info);
    ASSERT_TRUE(host.start());
    adapter->reset();
    login(host.baseUrl().toString());
    ASSERT_EQ(toastBars.count(), 1);
    pickTheCertificate([this] { toastBars.runAction(0); });
    EXPECT_EQ(toastBars.count(), 0);
    login(host.baseUrl().toString());
    ASSERT_EQ(adapter->kind(), QStringLiteral("GoToCredentials"));
    ASSERT_FALSE(host.answered().isEmpty());
    EXPECT_EQ(host.answered().last(), TestCertificates::client());
}

// The notice's action reaches the adapter: an adapter that goes takes its notice with it.
TEST_F(ValidateUrlAdapterTest, AnAdapterThatGoesTakesItsCertificateNoticeWithIt)
{
    fake_jira::CertificateDemandingHost host(fake_jira::CertificateDemandingHost::Protocol::Tls13);
    ASSERT_TRUE(host.start());
    adapter->reset();
    login(host.baseUrl().toString());
    ASSERT_EQ(toastBars.count(), 1);
    adapter.reset();
    EXPECT_EQ(toastBars.count(), 0);
}

TEST_F(ValidateUrlAdapterTest, TypingALinkedUrlChoosesItsCertificateOnceAndANewScreenStartsWithout)
{
    ASSERT_TRUE(testing_support::awaitDone(manager->linkCertificate(siteUrl(), manager->certificates().first())));
    adapter->urlEdited(QStringLiteral("https://unlinked.example.test"));
    EXPECT_FALSE(adapter->hasCertificate());
    EXPECT_EQ(toastBars.count(), 0);

    // Whatever was shown goes; the notice comes alone.
    toasts.show(QStringLiteral("an older toast"));
    ToastBars::Bar older;
    older.message = QStringLiteral("an older notice");
    toastBars.show(older);
    adapter->urlEdited(siteUrl());
    EXPECT_TRUE(adapter->hasCertificate());
    EXPECT_FALSE(toasts.isVisible());
    ASSERT_EQ(toastBars.count(), 1);
    EXPECT_EQ(newestBar(), ValidateUrlAdapter::certificateDetectedText);
    const QModelIndex bar = toastBars.index(0);
    EXPECT_TRUE(toastBars.data(bar, ToastBars::ActionLabelRole).toString().isEmpty());
    EXPECT_TRUE(toastBars.data(bar, ToastBars::HasCloseRole).toBool());
    EXPECT_EQ(toastBars.data(bar, ToastBars::AnimationMsRole).toInt(), 700);
    clock.advanceMs(ValidateUrlAdapter::kNoticeMs);
    EXPECT_EQ(toastBars.count(), 0);

    // The same certificate again shows nothing; an address without one keeps the choice.
    adapter->urlEdited(siteUrl());
    adapter->urlEdited(siteUrl() + QStringLiteral("x"));
    EXPECT_EQ(toastBars.count(), 0);
    EXPECT_TRUE(adapter->hasCertificate());

    // A dismissed list keeps the choice.
    adapter->configureCertificate();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == CertificatesManagerUi::listSheet; }));
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == LoginScreenNames::url; }));
    EXPECT_TRUE(adapter->hasCertificate());

    adapter->reset();
    EXPECT_FALSE(adapter->hasCertificate());
}

TEST_F(ValidateUrlAdapterTest, TheBrandsLoginTypeChoosesTheButtonsAndTheDoneAction)
{
    struct Case
    {
        LoginType type;
        bool basic;
        bool sso;
        const char *afterDone;
        const char *logged;
    };
    for (const Case &c : {Case{LoginType::BASIC, true, false, "Error", "trelliq_login_basic_button"},
                          Case{LoginType::BOTH, true, true, "Error", "trelliq_login_basic_button"},
                          Case{LoginType::SSO, false, true, "GoToWebView", "trelliq_login_sso_button"}}) {
        recorded.events.clear();
        brand = ConfigModel{};
        brand->loginType = c.type;
        EXPECT_EQ(adapter->basicLoginShown(), c.basic);
        EXPECT_EQ(adapter->ssoLoginShown(), c.sso);
        EXPECT_EQ(adapter->opened(QString()), QString()) << "no fixed address, no account: an empty field";
        // Typed with its scheme, single sign-on opens the page without a probe.
        adapter->done(siteUrl());
        ASSERT_TRUE(waitUntil([&] {
            return adapter->kind() == QLatin1String(c.afterDone);
        })) << adapter->kind().toStdString();
        ASSERT_EQ(recorded.names(), QStringList{QLatin1String(c.logged)});
        EXPECT_EQ(recorded.events.first().second, (QVariantMap{{QStringLiteral("url"), siteUrl()}}));
        if (c.type == LoginType::SSO) {
            const QVariantMap arguments = navigator.entries().last().arguments;
            EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), QStringLiteral("SSO login using web"));
            EXPECT_TRUE(arguments.value(QStringLiteral("username")).toString().isEmpty());
            EXPECT_EQ(arguments.value(QStringLiteral("loginUrl")).toString(), siteUrl());
        }
        if (dialogs.isOpen())
            dialogs.cancel();
        navigator.reset(LoginScreenNames::url);
    }
}

TEST_F(ValidateUrlAdapterTest, AFixedAddressIsCheckedOnOpeningAndItsFailureFreesTheField)
{
    brand = ConfigModel{};
    brand->fixedServerUrl = siteUrl();
    brand->serverUrlEditable = true;
    EXPECT_EQ(adapter->opened(QString()), siteUrl());
    EXPECT_EQ(permissions.calls, QStringList{QStringLiteral("request storage")}) << "each opening asks for storage";
    EXPECT_EQ(adapter->opened(QStringLiteral("https://account.example.test")), QStringLiteral("https://account.example.test"));
    EXPECT_TRUE(adapter->urlFieldEnabled());
    EXPECT_EQ(adapter->kind(), QStringLiteral("Initial")) << "an editable address waits for a tap";

    brand->serverUrlEditable = false;
    EXPECT_EQ(adapter->opened(QString()), siteUrl());
    EXPECT_FALSE(adapter->urlFieldEnabled());
    // Without the certificate the site refuses: the field becomes editable.
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("Error"); }));
    EXPECT_TRUE(adapter->urlFieldEnabled());
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);
    if (dialogs.isOpen())
        dialogs.cancel();
    adapter->opened(QString());
    EXPECT_FALSE(adapter->urlFieldEnabled()) << "a new screen starts locked again";
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("Error"); }));
    if (dialogs.isOpen())
        dialogs.cancel();
}

TEST_F(ValidateUrlAdapterTest, TheWrongUrlAlertsHelpButtonOpensTheLoginSteps)
{
    login(unreachable());
    EXPECT_EQ(toastBars.count(), 0);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.message(), ValidateUrlBloc::notCorrectText);
    dialogs.cancel(); // "ok"
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen(); }));
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);

    EXPECT_FALSE(recorded.names().contains(QStringLiteral("trelliq_how_to_login_button")));

    login(unreachable());
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.submit(); // "help"
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("webView"); }));
    EXPECT_EQ(recorded.names().last(), QStringLiteral("trelliq_how_to_login_button"));
    EXPECT_TRUE(recorded.events.last().second.isEmpty());
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(),
              LoginCommonFunctions::loginStepsUrl());
}

TEST_F(ValidateUrlAdapterTest, TheAlertAndTheScreensTextsComeFromTheAppsTextsByKey)
{
    marked = true;
    EXPECT_EQ(adapter->text(QStringLiteral("login"), QStringLiteral("Login")), QStringLiteral("«login»"));
    login(unreachable());
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("«invalidURL»"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("«wrongURL»"));
    dialogs.submit(); // "help": the login steps under their title by key
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("webView"); }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")).toString(), QStringLiteral("«loginSteps»"));
    navigator.reset(LoginScreenNames::url);

    marked = false;
    login(unreachable());
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Invalid URL")) << "untranslated, the English text";
    dialogs.cancel();
}


TEST_F(ValidateUrlAdapterTest, AnAnswerThatComesAfterTheScreenHasGoneOpensNothing)
{
    FakeJira::Options options;
    options.seed = false;
    options.requireLogin = false;
    FakeJira plain(options);
    ASSERT_TRUE(plain.start());
    const QByteArray info = R"({"baseUrl":")" + plain.baseUrl().toString().toUtf8() + R"(","version":"9.12.0"})";
    plain.route("GET", QStringLiteral("/rest/api/2/serverInfo"),
                [info](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                    return FakeResponse::json(info);
                },
                FakeJira::Access::Anonymous);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    plain.addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), fake_jira::Fault::normal().heldBy(hold));

    navigator.reset(QStringLiteral("greeting"));
    navigator.push(LoginScreenNames::url);
    adapter->opened(QString());
    adapter->basicLogin(plain.baseUrl().toString());
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    navigator.pop();
    hold->release();

    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("GoToCredentials"); }));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("greeting"));
    EXPECT_EQ(navigator.depth(), 1);

    // Back on the screen, the old answer stays handled; a new check leads on.
    navigator.push(LoginScreenNames::url);
    adapter->opened(QString());
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);
    adapter->basicLogin(plain.baseUrl().toString());
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == LoginScreenNames::credentials; }));
}

TEST_F(ValidateUrlAdapterTest, TheLoginEventsTellNoUserPasswordOrQuery)
{
    QUrl typed = site->baseUrl();
    typed.setUserInfo(QStringLiteral("ann:s3cret"));
    typed.setPath(QStringLiteral("/jira"));
    typed.setQuery(QStringLiteral("os_password=s3cret&token=abc"));
    typed.setFragment(QStringLiteral("frag"));
    const QString expected = siteUrl() + QStringLiteral("/jira");
    login(typed.toString());
    if (dialogs.isOpen())
        dialogs.cancel();
    bloc->reset();
    adapter->ssoLogin(typed.toString());
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("GoToWebView"); }));
    if (dialogs.isOpen())
        dialogs.cancel();
    QStringList logged;
    for (const auto &[name, properties] : recorded.events) {
        if (properties.contains(QStringLiteral("url")))
            logged << properties.value(QStringLiteral("url")).toString();
    }
    EXPECT_EQ(logged, (QStringList{expected, expected}));
}

} // namespace

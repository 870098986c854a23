/*
 * Takes each entry of one table of views through the same test: put fake state into an app scope,
 * load the QML file, wait for the first frame, and require that no message was collected. The
 * messages come by two paths, the Qt message handler and the engine's warnings signal, into one
 * static list that is cleared before each test. Most of the state sits on the navigator, toasts
 * and dialogs of the scope, which the setup functions fill before an engine or window exists. The
 * engine and view are gone again before the list is checked, so what they report while closing
 * counts too.
 */
#include "app/certificate_prompt.h"
#include "qml/app_scope.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"
#include "app_util/common_functions.h"
#include "app_util/views/date_actions.h"
#include "qml/loaded_view.h"
#include "app/location_services_manager/location_handler.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificate_form.h"
#include "screens/certificates/certificate_list.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/location_picker/location_picker.h"
#include "screens/updates/update_manager.h"
#include "screens/updates/update_screen_arguments.h"
#include "core/injections/get_it.h"
#include "local_data/sqlite/app_database.h"

#include "support/await.h"
#include "support/screenshots.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// Loads every view of the app offscreen with fake state; any QML warning or
// error fails the view. With TRELLIQ_SCREENSHOTS=DIR each view is also saved
// as DIR/<name>.png.
namespace {

using namespace std::chrono_literals;

// Cases on this root view differ in the state their setup leaves in the scope, not in the
// properties they pass.
const char *const kMain = "qrc:/Trelliq/App/qml/Main.qml";

/// Stores certificates with these tags, the first linked to the active
/// account's site, and opens the list sheet over the home screen.
void showCertificateList(AppScope &scope, const QStringList &tags)
{
    const QString site = QStringLiteral("https://jira.example.com");
    User user;
    user.baseUrl = site;
    scope.app->session.currentUser = user;
    // The manager comes from the scope's own services, so the certificates are stored where the
    // list opened below can find them.
    auto manager = scope.services.get<CertificatesManager>();
    for (const QString &tag : tags) {
        ClientCertificate certificate;
        certificate.tag = tag;
        certificate.path = QStringLiteral("/nowhere/client_certs/cert_1.p12");
        certificate.password = QStringLiteral("secret");
        // The comparison is by value, so a repeat of the first tag would be linked as well. An
        // empty list never gets here, which matters because first() must not be called on one.
        certificate.baseUrlsEncoded =
            tag == tags.first() ? ClientCertificate::encodeBaseUrls({site}) : QString();
        // Each store is awaited before the next, so the certificates go in by the order of the
        // tags and are all there before the list object is made.
        EXPECT_TRUE(testing_support::await(manager->addCertificate(certificate)));
    }
    Navigator &navigator = scope.app->navigator();
    // An empty root: the home shell would start the signed-in account's requests.
    navigator.reset(QStringLiteral("empty"));
    // The QVariant below carries just this pointer and does not own the object.
    auto *list = new CertificateList(*scope.services.get<CertificatesManagerUi>(), false, std::nullopt, &navigator);
    SheetOptions options;
    options.title = QStringLiteral("Certificates Manager");
    // The result is kept but not awaited: it is there for when the sheet closes, and here the
    // sheet has to stay open while the view is drawn.
    [[maybe_unused]] auto closed = navigator.showDialogOrBottomSheet(
        CertificatesManagerUi::listSheet, {{QStringLiteral("list"), QVariant::fromValue(list)}}, options);
}

/// Opens the add dialog, or the edit dialog of a stored certificate.
void showCertificateForm(AppScope &scope, bool edit)
{
    // Built in both cases but handed to the form only for an edit. It is not stored through the
    // manager, so the form shows what it is given here.
    ClientCertificate certificate;
    certificate.id = 1;
    certificate.tag = QStringLiteral("Corporate VPN");
    certificate.path = QStringLiteral("/nowhere/client_certs/cert_1700000000000.p12");
    certificate.password = QStringLiteral("secret");
    Navigator &navigator = scope.app->navigator();
    navigator.reset(QStringLiteral("home"));
    // The flag and the optional go together: true with a certificate, false with nullopt.
    auto *form = new CertificateForm(*scope.services.get<CertificatesManagerUi>(), edit,
                                     edit ? std::optional(certificate) : std::nullopt, &navigator);
    SheetOptions options;
    options.title = edit ? QStringLiteral("Edit Certificate") : QStringLiteral("Add new certificate");
    options.isScrollable = true;
    [[maybe_unused]] auto closed = navigator.showDialogOrBottomSheet(
        CertificatesManagerUi::addSheet, {{QStringLiteral("form"), QVariant::fromValue(form)}}, options);
}

/// The map picker over the home screen, its marker on the Eiffel tower.
void showMapPicker(AppScope &scope)
{
    Navigator &navigator = scope.app->navigator();
    // After the reset the stack holds one page, and the push puts the map on top of it. Reset must
    // come first, as it throws away whatever was on the stack.
    navigator.reset(QStringLiteral("home"));
    // Marker and camera get the same coordinates, so the map opens on the marker's position.
    navigator.push(LocationHandler::mapScreen, {{QStringLiteral("markerLatitude"), 48.8584},
                                                {QStringLiteral("markerLongitude"), 2.2945},
                                                {QStringLiteral("cameraLatitude"), 48.8584},
                                                {QStringLiteral("cameraLongitude"), 2.2945}});
}

// One row of the table: what to load, and how to prepare the scope for it. The setup runs before
// the view is loaded and its answer goes to the view unchanged.
struct ViewCase
{
    // Becomes the test's name and the picture's file name, so it must be unique and made of
    // letters, digits and underscores.
    const char *name;
    const char *url;
    /// Puts the fake state in place in the test's scope; answers the view's
    /// initial properties.
    std::function<QVariantMap(AppScope &scope)> setUp;
};

// Views join with one line here. Each case puts the stack it shows on the
// root navigator.
const ViewCase kViews[] = {
    {"main_splash", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("splash"));
         return QVariantMap();
     }},
    {"main_screens", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("welcome"));
         // Seven pushes on top of the reset make a stack of eight, so one run covers the loading
         // of all these pages and not just of the top one.
         for (const char *name : {"url", "home", "greeting", "shakeFeedback", "whatsNew", "empty", "splash"})
             scope.app->navigator().push(QString::fromLatin1(name));
         return QVariantMap();
     }},
    {"main_toast_and_dialog", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         scope.app->toasts().show(QStringLiteral("Issue created"), Toasts::Kind::Success, 0);
         // Left unanswered, so the dialog is still open together with the toast when the frame is
         // drawn.
         [[maybe_unused]] auto answer = scope.app->dialogs().alertDialog(
             QStringLiteral("Alert"), QStringLiteral("Are you sure you want to delete this certificate?"),
             {QStringLiteral("no"), QStringLiteral("yes")});
         return QVariantMap();
     }},
    {"main_centred_toast", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         // This overload takes an options object in place of a kind, to place the toast and colour
         // it.
         Toasts::Options options;
         options.gravity = Toasts::Gravity::Center;
         options.backgroundColor = QColor(Qt::white);
         scope.app->toasts().show(QStringLiteral("Copied"), options);
         return QVariantMap();
     }},
    {"main_sheet", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         SheetOptions options;
         options.title = QStringLiteral("Sort by");
         // The sheet's content is the empty screen, so the case shows the frame and title around
         // it and no more.
         [[maybe_unused]] auto closed =
             scope.app->navigator().showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
         return QVariantMap();
     }},
    {"main_sheet_as_dialog", kMain,
     [](AppScope &scope) {
         Navigator &navigator = scope.app->navigator();
         navigator.reset(QStringLiteral("home"));
         // No window exists yet to give its size, so the navigator is told a tablet's size by
         // hand. It has to know this before the sheet is requested, and together with
         // showDialogOnTablet it turns the sheet into a dialog.
         navigator.setWindowSize(QSizeF(800, 1200));
         SheetOptions options;
         options.title = QStringLiteral("Choose a certificate");
         options.showDialogOnTablet = true;
         [[maybe_unused]] auto closed = navigator.showDialogOrBottomSheet(QStringLiteral("empty"), {}, options);
         return QVariantMap();
     }},
    {"main_screen_as_dialog", kMain,
     [](AppScope &scope) {
         Navigator &navigator = scope.app->navigator();
         navigator.reset(QStringLiteral("home"));
         // The tablet size again comes before the request. Here openScreen gets no options, so the
         // size is all this setup adds.
         navigator.setWindowSize(QSizeF(800, 1200));
         [[maybe_unused]] auto closed = navigator.openScreen(QStringLiteral("empty"));
         return QVariantMap();
     }},
    {"main_simple_settings_sheet", kMain,
     [](AppScope &scope) {
         // The brand is set before the sheet is opened, so the sheet's content can read it.
         scope.app->session.brandConfig->brandKey = QStringLiteral("trelliq");
         scope.app->navigator().reset(QStringLiteral("url"));
         [[maybe_unused]] auto closed = CommonFunctions::showSimpleSettingsBottomsheet(scope.app->navigator());
         return QVariantMap();
     }},
    {"main_loading_indicator", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         scope.app->navigator().showTransparentLoadingIndicator();
         return QVariantMap();
     }},
    {"main_certificate_card", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         // Both callbacks are left empty, as nobody presses a button in this test.
         scope.app->certificatePrompt().show(
             QStringLiteral("The app failed to connect to the server due to an SSL certificate validation error."),
             QStringLiteral("Configure"), {}, {});
         return QVariantMap();
     }},
    {"main_update_toast", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         // Goes through the update manager and not straight to the toasts, so the manager's own
         // way of showing it is covered.
         scope.services.get<UpdateManager>()->showUpdateToast(QStringLiteral("New update available!"),
                                                              QStringLiteral("Update"));
         return QVariantMap();
     }},
    {"main_toast_bars", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         ToastBars &bars = scope.app->toastBars();
         // Three bars are shown one after another without hiding any: the first has no action
         // label, the other two have one.
         bars.show({QStringLiteral("Client certificate detected. Your URL has a client certificate, and we are using "
                                   "it automatically to ensure a secure connection."),
                    {}, true, {}, {}});
         bars.show({QStringLiteral("The app failed to connect to the server due to an SSL certificate validation "
                                   "error."),
                    QStringLiteral("Configure"), true, {}, {}});
         bars.show({QStringLiteral("New update available!"), QStringLiteral("Update"), true, {}, {}});
         return QVariantMap();
     }},
    {"main_date_actions", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         // A fixed day and time, 5 March 2024 at 14:30, keeps the picture the same on each run.
         [[maybe_unused]] auto closed = scope.app->dateActions().createEventFromDate(
             QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QStringLiteral("Fix login"));
         return QVariantMap();
     }},
    {"certificates_list", kMain,
     [](AppScope &scope) {
         // Of the three, Corporate VPN is the one linked to the site; Staging and Lab get no link,
         // so both kinds of row are in the list.
         showCertificateList(scope, {QStringLiteral("Corporate VPN"), QStringLiteral("Staging"),
                                     QStringLiteral("Lab")});
         return QVariantMap();
     }},
    {"certificates_list_empty", kMain,
     [](AppScope &scope) {
         // With no tags nothing is stored, and the list opens in its empty state.
         showCertificateList(scope, {});
         return QVariantMap();
     }},
    {"certificates_add_dialog", kMain,
     [](AppScope &scope) {
         showCertificateForm(scope, false);
         return QVariantMap();
     }},
    {"certificates_edit_dialog", kMain,
     [](AppScope &scope) {
         showCertificateForm(scope, true);
         return QVariantMap();
     }},
    {"location_picker", kMain,
     [](AppScope &scope) {
         showMapPicker(scope);
         return QVariantMap();
     }},
    {"location_picker_kinds", kMain,
     [](AppScope &scope) {
         showMapPicker(scope);
         // A second picker over the same services, used just to open the kinds. It is destroyed
         // when this setup returns, before the view is loaded.
         LocationPicker picker(*scope.services.get<LocationPickerServices>());
         picker.openKinds();
         return QVariantMap();
     }},
    {"settings_languages", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         scope.app->navigator().push(QStringLiteral("languages"));
         return QVariantMap();
     }},
    {"settings_about", kMain,
     [](AppScope &scope) {
         scope.app->navigator().reset(QStringLiteral("home"));
         scope.app->navigator().push(QStringLiteral("about"));
         return QVariantMap();
     }},
    {"update_screen_required", "qrc:/Trelliq/Updates/qml/UpdateScreen.qml",
     [](AppScope &) {
         // The lookup ignores the key and answers the fallback text, so what the screen says does
         // not depend on a translation being loaded.
         return updateScreenArguments({true, true, true, Version(2, 4, 0, 12), Version(3, 1, 0), QStringLiteral("trelliq")},
                                      [](const QString &, const QString &fallback) { return fallback; });
     }},
    {"update_screen_addon", "qrc:/Trelliq/Updates/qml/UpdateScreen.qml",
     [](AppScope &) {
         // Differs from the case above in its first two flags and in having no version in the
         // fourth place.
         return updateScreenArguments({false, false, true, std::nullopt, Version(3, 1, 0), QStringLiteral("trelliq")},
                                      [](const QString &, const QString &fallback) { return fallback; });
     }},
    {"splash_screen", "qrc:/Trelliq/SplashScreen/SplashScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("appName"), QStringLiteral("Trelliq")}}; }},
    {"placeholder_screen", "qrc:/Trelliq/App/qml/PlaceholderScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("screenName"), QStringLiteral("home")}}; }},
    {"empty_screen", "qrc:/Trelliq/App/qml/EmptyScreen.qml", [](AppScope &) { return QVariantMap(); }},
    {"core_widgets_empty_state", "qrc:/Trelliq/CoreWidgets/qml/EmptyState.qml",
     [](AppScope &) {
         return QVariantMap{{QStringLiteral("title"), QStringLiteral("Lumeq Error")},
                            {QStringLiteral("message"), QStringLiteral("It seems like the API key is missing.")},
                            {QStringLiteral("actionLabel"), QStringLiteral("How to fix")}};
     }},
    {"core_widgets_no_results", "qrc:/Trelliq/CoreWidgets/qml/NoResults.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("message"), QStringLiteral("No results")}}; }},
    {"login_url_screen", "qrc:/Trelliq/Login/qml/ValidateUrlScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("showBackButton"), true}}; }},
    {"login_credentials_screen", "qrc:/Trelliq/Login/qml/CredentialsScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("siteUrl"), QStringLiteral("https://jira.example.com")}}; }},
    {"login_api_token_screen", "qrc:/Trelliq/Login/qml/GenerateTokenScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("siteUrl"), QStringLiteral("https://team.atlassian.net")}}; }},
    {"login_personal_access_token_screen", "qrc:/Trelliq/Login/qml/GenerateTokenScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("baseUrl"), QStringLiteral("https://jira.example.com")}}; }},
    {"welcome_screen", "qrc:/Trelliq/WelcomeScreen/qml/WelcomeScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("appName"), QStringLiteral("Zephra Jira")}}; }},
    {"core_widgets_full_page_loader", "qrc:/Trelliq/CoreWidgets/qml/FullPageLoader.qml",
     [](AppScope &) { return QVariantMap(); }},
    {"login_greeting_screen", "qrc:/Trelliq/Login/qml/GreetingScreen.qml",
     [](AppScope &) { return QVariantMap{{QStringLiteral("displayName"), QStringLiteral("Ann Example")}}; }},
    {"login_switch_to_vantry_screen", "qrc:/Trelliq/Login/qml/SwitchToVantryScreen.qml",
     [](AppScope &) { return QVariantMap(); }},
    {"accounts_screen", "qrc:/Trelliq/Accounts/qml/ManageAccountsScreen.qml",
     [](AppScope &scope) {
         // Two accounts on the same site, ann and bob, are told apart by user name and mail
         // address. They must be in the database before the accounts screen is loaded.
         for (const char *name : {"ann", "bob"}) {
             User user;
             user.baseUrl = QStringLiteral("https://jira.example.com");
             user.username = QString::fromLatin1(name);
             user.emailAddress = QString::fromLatin1(name) + QStringLiteral("@example.com");
             user.authenticationType = QStringLiteral("Basic");
             user.authentication = QStringLiteral("Basic secret");
             // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not
             // compile in a lambda that answers a map.
             EXPECT_TRUE(testing_support::await(scope.app->appDatabase().insertUser(user)).has_value());
         }
         return QVariantMap{{QStringLiteral("canGoBack"), true}};
     }},
};

// The one list that the message handler, the engine's warnings and the test share. Being a static
// inside the function it is made on first use, and it lives on from test to test.
QStringList &messages()
{
    static QStringList list;
    return list;
}

// A global, since Qt takes a plain function as message handler and that function cannot capture
// anything.
QtMessageHandler previousHandler = nullptr;

// Passes each message on first, so the console output stays as it was, and then decides whether
// the message counts against the view.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    previousHandler(type, context, text);
    // These views run without an account: the home shell's Settings tab reports that, as it
    // should, and nothing else may speak.
    if (text.endsWith(u"Settings: no current account"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages() << (context.file ? QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(context.file)).arg(context.line).arg(text)
                                    : text);
}

// Puts the collecting handler around each test, so it also covers the building of the scope and
// the setup, which run in the test's body.
class QmlSmoke : public ::testing::TestWithParam<ViewCase>
{
protected:
    void SetUp() override
    {
        // Without this a warning from an earlier view would fail the next one.
        messages().clear();
        // Qt answers the handler it replaces, which collect() needs to pass messages on and
        // TearDown needs to put back.
        previousHandler = qInstallMessageHandler(collect);
    }

    void TearDown() override
    {
        // Runs after a failed ASSERT too, so the handler does not stay installed beyond its test.
        qInstallMessageHandler(previousHandler);
    }
};

TEST_P(QmlSmoke, LoadsWithoutWarnings)
{
    const ViewCase &view = GetParam();
    AppScope scope(QStringLiteral("Trelliq"));
    // Comes before the engine is made, so the view finds its state in place on loading and does
    // not have to react to a later change.
    const QVariantMap properties = view.setUp(scope);
    {
        // This block ends the life of the view and the engine before the list is checked, while
        // the scope they use outlives them.
        QQmlEngine engine;
        scope.attach(engine);
        // The engine can also print its warnings through the message handler, so one warning may
        // appear twice in the list. That does no harm, as the test asks only whether the list is
        // empty.
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                messages() << warning.toString();
        });
        LoadedView loaded(engine, QUrl(QString::fromLatin1(view.url)), properties);
        ASSERT_TRUE(loaded.error().isEmpty()) << loaded.error().toStdString();
        // Made before show(), so that the first swap is counted.
        QSignalSpy frames(loaded.window(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(loaded.show());
        // The first layout and paint, and the warnings they give, come with the first frame.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !frames.isEmpty(); }));

        // The extra wait is paid for only when pictures are wanted; a plain run goes on as soon as
        // a frame is there.
        if (testing_support::screenshotsWanted()) {
            testing_support::spinFor(400ms); // let enter transitions finish
            const QString file = QString::fromLatin1(view.name) + QStringLiteral(".png");
            EXPECT_TRUE(testing_support::saveScreenshot(loaded.window()->grabWindow(), file)) << file.toStdString();
        }
    }
    // Also reached with a picture that failed to save, since that is an EXPECT; a view that failed
    // to load has already left the test.
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

// The row's name replaces the running number in the test's name, so a single view can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Views, QmlSmoke, ::testing::ValuesIn(kViews),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

/*
 * Tests the settings rows from the tap or switch to its effect: an opened screen, a composed mail,
 * a stored flag or a request to a server. SettingsServices hands the rows the fixture's navigator,
 * preferences, mail, analytics and push calls, plus callbacks that read the fixture's current
 * fields. CommonSettings builds single rows, SimpleSettingsRows the short sheet, and
 * SingleSettingsRowController runs the two switches. Switch work is asynchronous, so tests wait
 * for the flag to load before switching and for the row to settle before checking stores and
 * requests.
 */
#include "support/rest/push_fixture.h"
#include "app_util/common_functions.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/support_mail.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/settings_screen/services/common_settings.h"
#include "screens/settings_screen/services/settings_services.h"
#include "screens/settings_screen/view/simple_settings_rows.h"
#include "screens/settings_screen/view/single_settings_row_controller.h"

#include "app_util/recording_mail_composer.h"
#include "support/await.h"
#include "support/fake_jira/push_routes.h"
#include "support/recording_analytics.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;

namespace {

/// Does what `act` does on the row and waits until the row's reads and
/// switches have ended.
template<typename Act>
bool rowSettled(SingleSettingsRowController &row, Act act)
{
    // An empty act is allowed and waits for work that is already running. The work has to be
    // counted by the time act returns, otherwise the wait would see zero and end at once.
    act();
    return waitUntil([&] { return row.runningCount() == 0; });
}

// The settings rows over the real push calls, against a fake Data Center site
// with the server add-on and a fake cloud backend, with the real support mail
// over a recording composer.
class SettingsRowsTest : public PushFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the push calls and services below are built over
        // its members. The brand texts are filled in before the push calls receive the brand.
        PushFixture::SetUp();
        brand.appName = QStringLiteral("Trelliq");
        brand.brandKey = QStringLiteral("trelliq");
        notifications = std::make_unique<NotificationsApiCalls>(
            api, preferences, [this] { return user; }, brand,
            NotificationsApiCalls::Device{[] { return QStringLiteral("push-token-1"); }, QStringLiteral("13"),
                                          QStringLiteral("2.4.0")});
        analytics.configure({&recorded});
        // The callbacks capture the fixture and read its fields when called, so a test can change
        // user, brand or canShake after this point and the rows follow. Translating by returning
        // the fallback makes the titles the English texts written in the code, which is what the
        // tests compare with.
        services = std::make_unique<SettingsServices>(SettingsServices{
            navigator,
            preferences,
            *notifications,
            mail,
            analytics,
            [this] { return user; },
            [this] { return std::optional<ConfigModel>(brand); },
            [this] { ++certificateListsOpened; },
            [](const QString &, const QString &fallback) { return fallback; },
            QStringLiteral("https://docs.example.com/branded-app"),
            [this](SettingsPane pane) { panes.push_back(std::move(pane)); },
            [this] { return canShake; },
            [this] { ++feedbackOpened; },
        });
    }

    static QStringList namesOf(const std::vector<SingleSettingsRow> &rows)
    {
        QStringList names;
        for (const SingleSettingsRow &row : rows)
            names << row.name;
        return names;
    }

    /// Taps the sheet's row of this name.
    void tapSheetRow(const QString &name)
    {
        // A fresh model picks up the brand as it is at this moment. It is destroyed when the
        // function returns, so work started by the tap, such as composing the mail, has to go on
        // without it.
        SimpleSettingsRows rows(*services);
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.data(rows.index(row), SimpleSettingsRows::NameRole).toString() == name) {
                rows.tap(row);
                return;
            }
        }
        // A missing name is a test failure instead of a silent return, so a renamed row cannot
        // make a test pass without its tap.
        ADD_FAILURE() << "no row " << name.toStdString();
    }

    // Decodes the form body into a JSON object, so that a check does not depend on the order of
    // the fields. Every value becomes a string, which is why the expected texts say "true" in
    // quotes.
    static boost::json::value formOf(const fake_jira::RecordedRequest &request)
    {
        boost::json::object fields;
        for (const auto &[name, value] : fake_jira::RecordedRequest::decodeQuery(request.body))
            fields[name.toStdString()] = value.toStdString();
        return fields;
    }

    // A read that yields no value counts as false here, so a check for true cannot pass on an
    // empty answer.
    bool registrationFlag() { return await(preferences.getRegistrationToPush()).value_or(false); }
    bool shakeFlag() { return await(preferences.getShakeToSendFeedback()).value_or(false); }

    std::unique_ptr<NotificationsApiCalls> notifications;
    Navigator navigator{nullptr};
    // Toasts, dialogs and the composer come before the mail that is built over them. The services
    // come last, so they are destroyed before the objects the rows were given.
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    RecordingMailComposer composer;
    int siteAsked = 0;
    bool canShake = true;
    int feedbackOpened = 0;
    SupportMail mail{clock,
                     composer,
                     navigator,
                     toasts,
                     dialogs,
                     [](const QString &, const QString &fallback) { return fallback; },
                     {QStringLiteral("linux"), QStringLiteral("12"), QStringLiteral("desktop")},
                     {QStringLiteral("Trelliq"), QStringLiteral("2.4.0"), QStringLiteral("support@trelliq.invalid"),
                      [] { return QStringLiteral("/data/Trelliq_logs.txt"); }, {}},
                     {[this] { return user.has_value(); },
                      [this]() -> QCoro::Task<QList<qint64>> {
                          // Counts how often the mail asks for the site's version, so a test can
                          // show that the sheet's mail never does. The parts 9 and 12 appear in
                          // the signed-in mail as "9.12".
                          ++siteAsked;
                          co_return QList<qint64>{9, 12};
                      },
                      []() -> QCoro::Task<QString> { co_return QStringLiteral("3.1.0"); }}};
    // Declared before the analytics manager, which is given a pointer to it and is therefore
    // destroyed first.
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    int certificateListsOpened = 0;
    std::vector<SettingsPane> panes;
    std::unique_ptr<SettingsServices> services;
};

TEST_F(SettingsRowsTest, TheSheetOffersTheBrandedEditionOnlyInTheMainBrand)
{
    // These four rows come first for each brand; only the entries after them differ. The
    // comparison covers the order too, so moving a row fails the test.
    const QStringList common{QStringLiteral("shakeToSendFeedback"), QStringLiteral("darkMode"),
                             QStringLiteral("contactSupportViaEmail"), QStringLiteral("changeLanguage")};
    struct Case
    {
        const char *brandKey;
        QStringList names;
    };
    const Case cases[] = {
        {"trelliq", common + QStringList{QStringLiteral("getYourOwnBrandedMobileApplication"), QStringLiteral("about")}},
        {"zephra", common + QStringList{QStringLiteral("about")}},
        {"Talpen", common + QStringList{QStringLiteral("about")}},
        {"dovrel", common + QStringList{QStringLiteral("about")}},
        // Compared exactly: a differently written main brand key is another brand.
        {"Trelliq", common + QStringList{QStringLiteral("about")}},
    };
    for (const Case &brandCase : cases) {
        SCOPED_TRACE(brandCase.brandKey);
        // SetUp has already run, but the services' callback returns the brand as it is now, so the
        // next rows built use the new key.
        brand.brandKey = QString::fromLatin1(brandCase.brandKey);
        EXPECT_EQ(namesOf(SimpleSettingsRows::rowsFor(*services)), brandCase.names);
        // The list model must have as many rows as the static builder gives for the same services.
        EXPECT_EQ(SimpleSettingsRows(*services).rowCount(), brandCase.names.size());
    }
}

TEST_F(SettingsRowsTest, EachRowCarriesItsOwnControlAndTitle)
{
    const SingleSettingsRow shake = CommonSettings::shakeFeedback(*services);
    EXPECT_EQ(shake.title, QStringLiteral("Shake to send feedback"));
    EXPECT_TRUE(shake.shakeSwitch);
    EXPECT_FALSE(shake.notificationSwitch);
    // A row with a switch has no tap action; the change goes through the switch alone.
    EXPECT_FALSE(shake.onTap);

    const SingleSettingsRow theme = CommonSettings::buildThemeToggleItem(*services);
    EXPECT_EQ(theme.title, QStringLiteral("Dark Mode"));
    EXPECT_EQ(theme.trailing, SingleSettingsRow::TrailingView::ThemeToggle);
    EXPECT_FALSE(theme.onTap);

    const SingleSettingsRow certificate = CommonSettings::clientCertificatePicker(*services);
    EXPECT_EQ(certificate.title, QStringLiteral("Configure Client Certificate"));
    EXPECT_EQ(certificate.iconSize, 20);
    certificate.onTap();
    // The tap runs the services' callback for opening the certificate list, which the fixture only
    // counts.
    EXPECT_EQ(certificateListsOpened, 1);

    for (const SingleSettingsRow &row : SimpleSettingsRows::rowsFor(*services)) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_FALSE(row.icon.isEmpty());
        EXPECT_FALSE(row.title.isEmpty());
        EXPECT_FALSE(row.titleColor.has_value());
    }
}

// A desktop without an accelerometer has no shake: the row opens the feedback page.
TEST_F(SettingsRowsTest, WithoutAShakeTheFeedbackRowOpensTheFeedback)
{
    canShake = false;
    const SingleSettingsRow row = CommonSettings::shakeFeedback(*services);
    EXPECT_EQ(row.title, QStringLiteral("Send Feedback"));
    EXPECT_FALSE(row.shakeSwitch);
    // Asserted because the next line calls it, and calling an empty std::function throws.
    ASSERT_TRUE(row.onTap);
    row.onTap();
    EXPECT_EQ(feedbackOpened, 1);
    EXPECT_EQ(CommonSettings::shakeFeedback(*services).name, QStringLiteral("sendFeedback"));

    // Whether the device can shake is asked each time the row is built, so the switch is back at
    // the next build. The count stays at 1 because building a row opens nothing.
    canShake = true;
    EXPECT_TRUE(CommonSettings::shakeFeedback(*services).shakeSwitch);
    EXPECT_EQ(feedbackOpened, 1);
}

TEST_F(SettingsRowsTest, LanguageAndAboutOpenTheirScreensAsPages)
{
    navigator.reset(QStringLiteral("url"));
    for (const auto &[row, screen] : {std::pair{QStringLiteral("changeLanguage"), QStringLiteral("languages")},
                                      std::pair{QStringLiteral("about"), QStringLiteral("about")}}) {
        SCOPED_TRACE(row.toStdString());
        tapSheetRow(row);
        // The stack starts with "url" alone, so a depth of 2 means the tap opened exactly one
        // screen. The pop at the end of the round brings it back to 1 for the next row.
        ASSERT_EQ(navigator.depth(), 2);
        const ScreenEntry &top = navigator.entries().last();
        EXPECT_EQ(top.name, screen);
        EXPECT_EQ(top.presentation, ScreenPresentation::Page);
        EXPECT_EQ(top.arguments, (QVariantMap{{QStringLiteral("isTablet"), false}}));
        navigator.pop();
    }
}

TEST_F(SettingsRowsTest, TheLanguagesOpenAsAPageOnATabletToo)
{
    navigator.reset(QStringLiteral("url"));
    // With a window of tablet size the sheet still opens a page, so the presentation does not come
    // from the window's width.
    navigator.setWindowSize(QSizeF(1024, 768));
    tapSheetRow(QStringLiteral("changeLanguage"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("languages"));
    EXPECT_EQ(navigator.entries().last().presentation, ScreenPresentation::Page);
}

// The tab's tablet layout opens the languages and about in its detail pane;
// its phone layout, and the short sheet (isLogin) always, as pages.
TEST_F(SettingsRowsTest, TheTabletTabOpensLanguagesAndAboutInItsPane)
{
    struct Case
    {
        const char *name;
        SingleSettingsRow row;
        QString screen;
        bool inPane;
    };
    // The third case passes true for the tablet and for isLogin, and the latter wins: a page opens
    // and the pane is left alone. The rows are built before the loop but act on the navigator and
    // panes only when tapped, so resetting both in each round is enough.
    const Case cases[] = {
        {"languages on a tablet", CommonSettings::changeLanguage(*services, true), QStringLiteral("languages"), true},
        {"languages on a phone", CommonSettings::changeLanguage(*services, false), QStringLiteral("languages"), false},
        {"languages from the sheet on a tablet", CommonSettings::changeLanguage(*services, true, true),
         QStringLiteral("languages"), false},
        {"about on a tablet", CommonSettings::about(*services, true), QStringLiteral("about"), true},
        {"about on a phone", CommonSettings::about(*services, false), QStringLiteral("about"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        navigator.reset(QStringLiteral("home"));
        panes.clear();
        c.row.onTap();
        if (c.inPane) {
            ASSERT_EQ(panes.size(), 1u);
            EXPECT_EQ(panes.front(), (SettingsPane{c.screen, {{QStringLiteral("isTablet"), true}}}));
            // The depth stays at 1, the "home" entry: opening in the pane must not push a page as
            // well.
            EXPECT_EQ(navigator.depth(), 1);
        } else {
            EXPECT_TRUE(panes.empty());
            EXPECT_EQ(navigator.currentName(), c.screen);
            // A page gets isTablet as false even where the row was built with true, as in the
            // sheet's case.
            EXPECT_EQ(navigator.entries().last().arguments, (QVariantMap{{QStringLiteral("isTablet"), false}}));
        }
    }
}

TEST_F(SettingsRowsTest, TheBrandedEditionPageOpensWithoutItsChromeAndWithoutTheAccountHeader)
{
    navigator.reset(QStringLiteral("url"));
    tapSheetRow(QStringLiteral("getYourOwnBrandedMobileApplication"));
    ASSERT_EQ(navigator.currentName(), QStringLiteral("webView"));
    const QVariantMap arguments = navigator.entries().last().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), QStringLiteral("Get your own branded app"));
    EXPECT_EQ(arguments.value(QStringLiteral("url")).toString(), QStringLiteral("https://docs.example.com/branded-app"));
    const QStringList scripts = arguments.value(QStringLiteral("elementsToHideList")).toStringList();
    // Asserted so that first() and last() below are not called on an empty list.
    ASSERT_EQ(scripts.size(), 7);
    EXPECT_EQ(scripts, CommonFunctions::documentationScripts());
    EXPECT_TRUE(scripts.first().contains(QStringLiteral("getElementById('header')")));
    EXPECT_TRUE(scripts.last().contains(QStringLiteral("getElementsByClassName('header')[1]")));
    // Compared as a QVariant and not through toBool(), because a missing argument would also
    // convert to false. An absent key gives an invalid QVariant, which differs from
    // QVariant(false), so both arguments have to be passed explicitly.
    EXPECT_EQ(arguments.value(QStringLiteral("withAuthHeader")), QVariant(false));
    EXPECT_EQ(arguments.value(QStringLiteral("isDocumentation")), QVariant(false));
}

TEST_F(SettingsRowsTest, TheSupportRowLogsItsEventThenOpensTheLoginMail)
{
    // The fixture's clock supplies the number in the subject, so a fixed time makes the whole
    // subject predictable: 1700000000000 gives "LOG-1700000000000".
    clock.setNowMs(1'700'000'000'000);
    tapSheetRow(QStringLiteral("contactSupportViaEmail"));
    // The event goes out as the row is tapped, before the mail is composed.
    ASSERT_EQ(recorded.events.size(), 1);
    EXPECT_EQ(recorded.events.first().first, QStringLiteral("trelliq_contact_support_by_email"));
    EXPECT_EQ(recorded.events.first().second.value(QStringLiteral("isLogin")), QVariant(true));

    // The draft arrives asynchronously, so it is waited for, unlike the event above, which must be
    // there when the tap returns.
    ASSERT_TRUE(waitUntil([&] { return !composer.drafts.isEmpty(); }));
    const MailDraft &draft = composer.drafts.first();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("support@trelliq.invalid")});
    EXPECT_EQ(draft.subject, QStringLiteral("Trelliq: LOG-1700000000000"));
    EXPECT_EQ(draft.attachments, QStringList{QStringLiteral("/data/Trelliq_logs.txt")});
    // From the sheet the site is not asked for its versions.
    EXPECT_EQ(siteAsked, 0);
}

TEST_F(SettingsRowsTest, TheSupportRowOfTheTabSendsTheSignedInMail)
{
    clock.setNowMs(1'700'000'000'000);
    // Built without the isLogin argument, the row logs the event with false and sends the
    // signed-in mail. Its subject starts with "Feedback-" instead of "LOG-", and its body names
    // the site's version.
    CommonSettings::contactSupportViaEmail(*services).onTap();
    EXPECT_EQ(recorded.events.first().second.value(QStringLiteral("isLogin")), QVariant(false));
    ASSERT_TRUE(waitUntil([&] { return !composer.drafts.isEmpty(); }));
    EXPECT_EQ(composer.drafts.first().subject, QStringLiteral("Trelliq: Feedback-1700000000000"));
    EXPECT_TRUE(composer.drafts.first().body.contains(QStringLiteral("2-JIRA-Version: 9.12")));
}

TEST_F(SettingsRowsTest, TheShakeSwitchIsOnUntilChangedAndIsKeptPerAccount)
{
    // The second constructor argument asks for the notification switch and the third for the shake
    // switch. Only the flag that was asked for is loaded, so registrationLoaded() stays false
    // here.
    SingleSettingsRowController first(*services, false, true);
    ASSERT_TRUE(waitUntil([&] { return first.shakeLoaded(); }));
    EXPECT_TRUE(first.shakeOn());
    EXPECT_FALSE(first.registrationLoaded());

    ASSERT_TRUE(rowSettled(first, [&] { first.switchShake(false); }));
    EXPECT_FALSE(first.shakeOn());
    // The key is made of the site's address, the user name and the flag's name, which is what
    // keeps accounts on one site apart.
    EXPECT_EQ(keyValues.value(base(*site) + QStringLiteral("_demo_shakeToSendFeedback")), QVariant(false));

    // Kept so that the first account can be restored after the check with another user name.
    const std::optional<User> demo = user;
    user->username = QStringLiteral("ann");
    SingleSettingsRowController other(*services, false, true);
    ASSERT_TRUE(waitUntil([&] { return other.shakeLoaded(); }));
    // Nothing is stored under this user's key, so the switch shows its default, on, although the
    // other account has turned it off.
    EXPECT_TRUE(other.shakeOn());

    user = demo;
    SingleSettingsRowController again(*services, false, true);
    ASSERT_TRUE(waitUntil([&] { return again.shakeLoaded(); }));
    // A new controller for the first account reads false, which shows that the choice was stored
    // and not just held by the earlier controller.
    EXPECT_FALSE(again.shakeOn());
    ASSERT_TRUE(rowSettled(again, [&] { again.switchShake(true); }));
    EXPECT_TRUE(shakeFlag());
}

TEST_F(SettingsRowsTest, WithoutAnAccountTheSwitchesFallBack)
{
    // Called before the controllers are created, since they read their flags on their own after
    // construction.
    signOutUser();
    // The shake flag is read under the store's signed-out prefix, so the row has its switch.
    SingleSettingsRowController shake(*services, false, true);
    ASSERT_TRUE(waitUntil([&] { return shake.shakeLoaded(); }));
    EXPECT_FALSE(shake.shakeReadFailed());
    // The notification switch shows its remembered value, off.
    SingleSettingsRowController push(*services, true, false);
    ASSERT_TRUE(waitUntil([&] { return push.registrationLoaded(); }));
    EXPECT_FALSE(push.registered());
    // A change is stored under the store's signed-out prefix and then shown.
    ASSERT_TRUE(rowSettled(shake, [&] { shake.switchShake(false); }));
    EXPECT_TRUE(shake.shakeLoaded());
    EXPECT_FALSE(shake.shakeReadFailed());
    EXPECT_FALSE(shake.shakeOn());
    // Without an account the address and the user name in the key are both the text "null", so the
    // change is stored apart from any signed-in account's value.
    EXPECT_EQ(keyValues.value(QStringLiteral("null_null_shakeToSendFeedback")), QVariant(false));
}

TEST_F(SettingsRowsTest, TheDataCenterSwitchPostsTheFormToTheAddOnAndIsBusyMeanwhile)
{
    // The device was registered at login.
    servlet->devices.insert(QStringLiteral("demo"), QStringLiteral("push-token-1"));
    SingleSettingsRowController row(*services, true, false);
    ASSERT_TRUE(waitUntil([&] { return row.registrationLoaded(); }));
    EXPECT_FALSE(row.registered());

    row.switchNotifications(true);
    // Busy is set before switchNotifications returns. That is what lets the row turn away a second
    // change made right after the first.
    EXPECT_TRUE(row.busy());
    // A second change while the first runs sends nothing.
    row.switchNotifications(false);
    // The count stays at 1 because the second change was dropped, not queued; otherwise the row
    // would end up off and the site would see two requests.
    EXPECT_EQ(row.runningCount(), 1);
    // The switch is already running, so the act is empty and only the wait matters.
    ASSERT_TRUE(rowSettled(row, [] {}));
    EXPECT_FALSE(row.busy());
    EXPECT_TRUE(row.registered());
    EXPECT_TRUE(registrationFlag());

    // A single request in total shows that loading the row asked the site nothing and that the
    // dropped change sent nothing.
    ASSERT_EQ(site->requests().size(), 1);
    const fake_jira::RecordedRequest request = lastSiteRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/plugins/servlet/trelliq/UserMobileNotification"));
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(formOf(request), parse(R"({"username":"demo","isNotifiEnabled":"true"})"));
    // The fallback is the opposite of the expected value, here and after switching off, so a user
    // the add-on has no entry for fails both checks.
    EXPECT_EQ(servlet->notificationsEnabled.value(QStringLiteral("demo"), false), true);
    EXPECT_TRUE(backend->requests().isEmpty());

    ASSERT_TRUE(rowSettled(row, [&] { row.switchNotifications(false); }));
    EXPECT_EQ(formOf(lastSiteRequest()), parse(R"({"username":"demo","isNotifiEnabled":"false"})"));
    EXPECT_EQ(servlet->notificationsEnabled.value(QStringLiteral("demo"), true), false);
    EXPECT_FALSE(row.registered());
    EXPECT_FALSE(registrationFlag());
}

TEST_F(SettingsRowsTest, AFailedSwitchStillShowsAndStoresTheChosenValue)
{
    // Stored before the row is created, because the row reads the flag when it starts. Starting
    // from true also makes the later false a real change.
    ASSERT_TRUE(awaitDone(preferences.setRegistrationToPush(true)));
    Reply down;
    down.status = 500;
    down.body = R"({"errorMessages":["down"]})";
    // From here on the servers answer 500, so the switch's request fails after it has been sent.
    answerAll(down);
    SingleSettingsRowController row(*services, true, false);
    ASSERT_TRUE(waitUntil([&] { return row.registrationLoaded(); }));
    EXPECT_TRUE(row.registered());

    ASSERT_TRUE(rowSettled(row, [&] { row.switchNotifications(false); }));
    EXPECT_EQ(formOf(lastSiteRequest()), parse(R"({"username":"demo","isNotifiEnabled":"false"})"));
    // The failure does not put the switch back: the row ends its busy state, shows off, and the
    // preference is false, the same as after a successful change.
    EXPECT_FALSE(row.busy());
    EXPECT_FALSE(row.registered());
    EXPECT_FALSE(registrationFlag());
}

TEST_F(SettingsRowsTest, TheCloudSwitchRegistersAndUnregistersWithTheCloudBackend)
{
    // The account becomes a Cloud one before the row is built, and the switch then talks to the
    // cloud backend instead of the site's add-on.
    setCloud(true);
    SingleSettingsRowController row(*services, true, false);
    ASSERT_TRUE(waitUntil([&] { return row.registrationLoaded(); }));

    row.switchNotifications(true);
    EXPECT_TRUE(row.busy());
    ASSERT_TRUE(rowSettled(row, [] {}));
    EXPECT_FALSE(row.busy());
    EXPECT_TRUE(row.registered());
    EXPECT_TRUE(registrationFlag());
    // Switching on is one request, and the device is then listed at the backend. Switching off
    // brings the total to 2 and removes the device again.
    ASSERT_EQ(backend->requests().size(), 1);
    EXPECT_EQ(backend->requests().last().path, QStringLiteral("/Customer"));
    EXPECT_EQ(cloud->devices.size(), 1);

    ASSERT_TRUE(rowSettled(row, [&] { row.switchNotifications(false); }));
    ASSERT_EQ(backend->requests().size(), 2);
    EXPECT_EQ(backend->requests().last().path, QStringLiteral("/CustomerLogout"));
    EXPECT_TRUE(cloud->devices.isEmpty());
    EXPECT_FALSE(row.registered());
    EXPECT_FALSE(registrationFlag());
    // Nothing goes to the site's add-on for a Cloud account.
    EXPECT_TRUE(site->requests().isEmpty());
}

} // namespace

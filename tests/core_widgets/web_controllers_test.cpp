/*
 * Checks the web view logic that needs no browser engine: which request gets the account's header,
 * when scripts run, where a page is sent next and what a permission prompt says. The controllers
 * are driven by calling the methods a view would call, such as viewCreated, progressChanged and
 * loadStopped, and watched through their load, runScripts and jiraLink signals. A controller's
 * settings are made before viewCreated(), because that call already sends out the first load.
 * Delays run on a manual clock, so no test waits in real time.
 */
#include "core_widgets/web/first_load_headers.h"
#include "app_util/common_functions.h"
#include "core_widgets/web/web_permission_question.h"
#include "core_widgets/web/web_view_screen_controller.h"
#include "core_widgets/web/web_view_widget_controller.h"

#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Credentials with two own sites, so the tests can show that a header goes to either of them and
// to no other host.
WebSiteCredentials account()
{
    WebSiteCredentials credentials;
    credentials.sites = {QUrl(QStringLiteral("https://jira.example.com")),
                         QUrl(QStringLiteral("https://custom.example.org"))};
    credentials.headers.set(QStringLiteral("authorization"), QStringLiteral("Basic c2VjcmV0"));
    return credentials;
}

// The header is given only if the requested address equals the armed one, the request is for the
// top-level page, and the address belongs to one of the account's sites. Each case below breaks at
// most one of these.
TEST(FirstLoadHeadersTest, GoOnceAndOnlyToTheOwnSite)
{
    struct Case
    {
        const char *armed;
        const char *requested;
        bool topLevel;
        bool carries;
    };
    // QUrl lower-cases the host while parsing, so the third case matches despite its capitals. In
    // the host cases armed and requested are equal, which leaves the site check as the sole reason
    // to refuse.
    const Case cases[] = {
        {"https://jira.example.com/browse/A-1", "https://jira.example.com/browse/A-1", true, true},
        {"https://custom.example.org/secure/Dashboard.jspa", "https://custom.example.org/secure/Dashboard.jspa", true, true},
        {"https://JIRA.example.com/browse/A-1", "https://jira.example.com/browse/A-1", true, true},
        // Another host, scheme or port: never.
        {"https://evil.example.net/x", "https://evil.example.net/x", true, false},
        {"http://jira.example.com/browse/A-1", "http://jira.example.com/browse/A-1", true, false},
        {"https://jira.example.com:8443/x", "https://jira.example.com:8443/x", true, false},
        {"https://jira.example.com.evil.net/x", "https://jira.example.com.evil.net/x", true, false},
        // Sub-resources and other addresses do not take the first load's header.
        {"https://jira.example.com/browse/A-1", "https://jira.example.com/browse/A-1", false, false},
        {"https://jira.example.com/browse/A-1", "https://jira.example.com/browse/A-2", true, false},
    };
    for (const Case &c : cases) {
        // A fresh object for each case, since a successful take() uses up the header.
        FirstLoadHeaders headers;
        headers.arm(QUrl(QString::fromUtf8(c.armed)), account());
        const HeaderMap given = headers.take(QUrl(QString::fromUtf8(c.requested)), c.topLevel);
        EXPECT_EQ(given.contains(QStringLiteral("authorization")), c.carries) << c.armed << " -> " << c.requested;
    }
    FirstLoadHeaders once;
    const QUrl page(QStringLiteral("https://jira.example.com/browse/A-1"));
    once.arm(page, account());
    EXPECT_FALSE(once.take(page, true).isEmpty());
    // The first take() emptied it; another arm() would be needed to send the header again.
    EXPECT_TRUE(once.take(page, true).isEmpty()) << "a reload carries no header";
}

TEST(WebViewScreenControllerTest, CookiesJoinAndLoginContinuesEncoded)
{
    EXPECT_EQ(WebViewScreenController::cookiesToString({}), QString());
    // Every cookie adds "name=value; ", so the text ends with a separator. The token page test
    // below searches for a cookie in this form, separator included.
    EXPECT_EQ(WebViewScreenController::cookiesToString({QNetworkCookie("a", "1"), QNetworkCookie("b", "2")}),
              QStringLiteral("a=1; b=2; "));
    // The target holds a "#", a "?" and an "&". Left unencoded, the "#" would cut the rest off
    // into the login address's own fragment, and "&b=2" would become a parameter of the login
    // page.
    const QUrl login = WebViewScreenController::loginContinuingTo(
        QUrl(QStringLiteral("https://id.atlassian.com/login")),
        QStringLiteral("https://x.atlassian.net/plugins/servlet/ac/io.tempo.jira/tempo-app#!/configuration/"
                       "api-integration?a=1&b=2"));
    // Compared fully encoded, because QUrl's default text form decodes some of the escapes this
    // test is about.
    EXPECT_EQ(login.toString(QUrl::FullyEncoded),
              QStringLiteral("https://id.atlassian.com/login?continue=https%3A%2F%2Fx.atlassian.net%2Fplugins%2Fservlet"
                             "%2Fac%2Fio.tempo.jira%2Ftempo-app%23%21%2Fconfiguration%2Fapi-integration%3Fa%3D1%26b%3D2"));
    EXPECT_TRUE(login.fragment().isEmpty());
}

// Records what the controller asks of its view: ran gets the number of scripts for each runScripts
// signal, and loads gets each address, with " +headers" appended when the load is to carry the
// account's headers.
class ScreenControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&controller, &WebViewScreenController::runScripts,
                         [this](const QStringList &scripts) { ran << scripts.size(); });
        QObject::connect(&controller, &WebViewScreenController::load, [this](const QUrl &url, bool withHeaders) {
            loads << url.toString(QUrl::FullyEncoded) + (withHeaders ? QStringLiteral(" +headers") : QString());
        });
    }
    WebViewScreenController controller;
    QList<int> ran;
    QStringList loads;
};

TEST_F(ScreenControllerTest, RunsTheScriptsAtFiftyEightyAndAHundredAndAtTheStop)
{
    controller.setUrl(QStringLiteral("https://jira.example.com/doc"));
    // The documentation list has seven scripts, which is the 7 expected for each run below.
    controller.setElementsToHideList(CommonFunctions::documentationScripts());
    controller.setIsDocumentation(true);
    // Progress reported before viewCreated() is dropped, as there is no page yet to run scripts
    // in.
    controller.progressChanged(50);
    EXPECT_TRUE(ran.isEmpty()) << "no view yet";
    controller.viewCreated();
    EXPECT_EQ(loads, QStringList{QStringLiteral("https://jira.example.com/doc")});
    EXPECT_TRUE(controller.isLoading());
    EXPECT_FALSE(controller.showsSideMenuButton());
    // Of these eight steps only 50, 80 and 100 start the scripts, which gives three runs; the stop
    // then adds a fourth.
    for (int percent : {10, 40, 50, 60, 70, 80, 90, 100})
        controller.progressChanged(percent);
    EXPECT_EQ(ran, (QList<int>{7, 7, 7}));
    controller.loadStopped(QUrl(QStringLiteral("https://jira.example.com/doc")), QString());
    EXPECT_EQ(ran.size(), 4);
    EXPECT_FALSE(controller.isLoading());
    EXPECT_TRUE(controller.showsSideMenuButton());
    // The button belongs to a loaded page, so any new load hides it until the next stop.
    controller.loadStarted();
    EXPECT_FALSE(controller.showsSideMenuButton());
}

TEST_F(ScreenControllerTest, SideMenuTogglesAndNothingRunsAfterClosing)
{
    QStringList scripts;
    // The fixture keeps only the number of scripts; this second connection keeps their text.
    QObject::connect(&controller, &WebViewScreenController::runScripts,
                     [&scripts](const QStringList &list) { scripts << list; });
    controller.viewCreated();
    controller.sideMenuPressed();
    controller.sideMenuPressed();
    ASSERT_EQ(scripts.size(), 2);
    // The first press opens the menu by making room for it and showing it, the second takes both
    // back. The page itself is not asked, so the state lives in the controller.
    EXPECT_TRUE(scripts[0].contains(QStringLiteral("'285px'")) && scripts[0].contains(QStringLiteral("'block'")));
    EXPECT_TRUE(scripts[1].contains(QStringLiteral("marginLeft = 0")) && scripts[1].contains(QStringLiteral("'none'")));
    EXPECT_FALSE(controller.isSideMenuShown());

    controller.setElementsToHideList({QStringLiteral("1;")});
    controller.refresh(QUrl(QStringLiteral("https://jira.example.com/now")));
    EXPECT_EQ(loads.last(), QStringLiteral("https://jira.example.com/now")) << "a refresh carries no header";
    // After detach() the view is gone, and neither progress nor a refresh may reach it.
    controller.detach();
    // Emptied after detach(), so that anything recorded from here on was sent to a closed view.
    ran.clear();
    loads.clear();
    controller.progressChanged(100);
    controller.refresh(QUrl(QStringLiteral("https://jira.example.com/now")));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(loads.isEmpty());
}

// Follows one sign-in from start to end. At each stop the controller decides from the page's
// address and its cookies whether to go to the login, to go back to the token page, or to stay.
TEST_F(ScreenControllerTest, TempoTokenPageDetoursThroughTheLogin)
{
    const QString token = QStringLiteral("https://x.atlassian.net") + QLatin1String(WebViewScreenController::kTempoTokenPage);
    const QUrl login(QStringLiteral("https://id.atlassian.com/login"));
    // All settings come before viewCreated(), which sends the first load with the values it finds.
    controller.setUrl(token);
    controller.setAtlassianLoginUrl(login);
    controller.setWithAuthHeader(true);
    controller.viewCreated();
    // takeFirst() removes the entry, so each later check sees only the loads of its own step.
    EXPECT_EQ(loads.takeFirst(), QUrl(token).toString(QUrl::FullyEncoded) + QStringLiteral(" +headers"));

    // Signed out on the token page: off to the login page.
    controller.loadStopped(QUrl(token), QStringLiteral("other=1; "));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_TRUE(loads.takeFirst().startsWith(QStringLiteral("https://id.atlassian.com/login?continue=https%3A")));
    // Still signed out on the login page: stay.
    controller.loadStopped(QUrl(QStringLiteral("https://id.atlassian.com/login?continue=x")), QString());
    EXPECT_TRUE(loads.isEmpty());
    // Signed in, somewhere else: back to the token page, without headers.
    const QList<QNetworkCookie> signedIn{QNetworkCookie("atlassian.xsrf.token", "t"), QNetworkCookie("cloud.session.token_lin", "1")};
    // The signed-in state is read from the cookie text handed to loadStopped(), here in the form
    // cookiesToString() makes.
    controller.loadStopped(QUrl(QStringLiteral("https://home.atlassian.com/")), WebViewScreenController::cookiesToString(signedIn));
    // No " +headers" although withAuthHeader is still set: only the first load carries them.
    EXPECT_EQ(loads, QStringList{QUrl(token).toString(QUrl::FullyEncoded)});
    loads.clear();
    // On the token page itself: nothing more.
    controller.loadStopped(QUrl(token), WebViewScreenController::cookiesToString(signedIn));
    // Without this stop the controller would load the token page again after each of its own
    // loads.
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_TRUE(controller.cookieText().contains(QStringLiteral("atlassian.xsrf.token=t; ")));
}

// A login address alone does not start the detour; the page must also be the token page. For other
// pages the cookies given to loadStopped() are not even kept.
TEST_F(ScreenControllerTest, OtherPagesNeverLookAtCookies)
{
    controller.setUrl(QStringLiteral("https://jira.example.com/help"));
    controller.setAtlassianLoginUrl(QUrl(QStringLiteral("https://id.atlassian.com/login")));
    controller.viewCreated();
    // Drops the first load, so the check below sees only what the stop causes.
    loads.clear();
    controller.loadStopped(QUrl(QStringLiteral("https://jira.example.com/help")), QStringLiteral("a=b; "));
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_TRUE(controller.cookieText().isEmpty());
}

TEST(WebViewWidgetControllerTest, IdentityFollowsTheMobileFlag)
{
    ManualClock clock;
    WebViewWidgetController controller(clock);
    // No flag has been set yet, so the phone identity is the default.
    EXPECT_EQ(controller.userAgent(), QLatin1String(WebViewWidgetController::kPhoneAgent));
    controller.setIsMobileView(false);
    EXPECT_EQ(controller.userAgent(), QLatin1String(WebViewWidgetController::kDesktopAgent));
}

// Scripts run repeatedly because a page may still be building the elements they change. They start
// at the tens while loading, at 100, and once more one second after the stop.
TEST(WebViewWidgetControllerTest, StartsTheScriptsWhileAndAfterLoading)
{
    ManualClock clock;
    WebViewWidgetController controller(clock);
    controller.setScripts({QStringLiteral("a();"), QStringLiteral("b();")});
    int runs = 0;
    QObject::connect(&controller, &WebViewWidgetController::runScripts, [&runs](const QStringList &scripts) {
        EXPECT_EQ(scripts.size(), 2);
        ++runs;
    });
    controller.loadStarted();
    EXPECT_TRUE(controller.isLoading());
    // 45 moves the progress bar but is no step at which scripts start.
    controller.progressChanged(45);
    EXPECT_EQ(runs, 0);
    EXPECT_DOUBLE_EQ(controller.progress(), 0.45);
    EXPECT_TRUE(controller.showsProgress());
    for (int percent = 40; percent <= 90; percent += 10)
        controller.progressChanged(percent);
    // 40, 50, 60, 70, 80 and 90 make six runs.
    EXPECT_EQ(runs, 6);
    controller.progressChanged(100);
    EXPECT_EQ(runs, 7);
    // Reaching 100 already ends the loading state, before loadStopped() is called.
    EXPECT_FALSE(controller.isLoading());
    EXPECT_FALSE(controller.showsProgress());
    controller.loadStopped();
    // The last run is due exactly 1000 ms after the stop: not at 999, but with the next
    // millisecond.
    clock.advanceMs(999);
    EXPECT_EQ(runs, 7);
    clock.advanceMs(1);
    EXPECT_EQ(runs, 8);
}

TEST(WebViewWidgetControllerTest, HandsHistoryToTheLinkHandlingOnlyWhenAsked)
{
    ManualClock clock;
    WebViewWidgetController controller(clock);
    QSignalSpy links(&controller, &WebViewWidgetController::jiraLink);
    // Link handling is off by default, so this address is not handed over.
    controller.historyUpdated(QUrl(QStringLiteral("https://jira.example.com/browse/A-1")));
    EXPECT_EQ(links.count(), 0);
    controller.setHandleJiraLinks(true);
    controller.historyUpdated(QUrl(QStringLiteral("https://jira.example.com/browse/A-1")));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.first().first().toUrl().path(), QStringLiteral("/browse/A-1"));
    // An empty script list starts nothing.
    QSignalSpy scripts(&controller, &WebViewWidgetController::runScripts);
    // Both values would start scripts if there were any, so the silence comes from the empty list.
    controller.progressChanged(50);
    controller.progressChanged(100);
    EXPECT_EQ(scripts.count(), 0);
}

} // namespace

// The question names only scheme, host and port. The user name, password, path and query are left
// out, since a page could use them to look like another site; the path here ends in a
// trusted-looking host name for that reason.
TEST(WebPermissionQuestionTest, AsksForCameraAndMicrophoneOnlyNamingTheOrigin)
{
    const QUrl page(QStringLiteral("https://user:pw@meet.example.com:8443/room/jira.example.com?x=1#y"));
    struct Case
    {
        bool camera;
        bool microphone;
        QString question;
    };
    // With neither device asked for, the text is empty: there is nothing to ask.
    const QList<Case> cases{
        {true, true, QStringLiteral("Allow https://meet.example.com:8443 to use your camera and microphone?")},
        {true, false, QStringLiteral("Allow https://meet.example.com:8443 to use your camera?")},
        {false, true, QStringLiteral("Allow https://meet.example.com:8443 to use your microphone?")},
        {false, false, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebPermissionQuestion::forDevices(page, c.camera, c.microphone), c.question)
            << c.camera << c.microphone;
    // An empty address has no origin to name, so a general wording takes its place.
    EXPECT_EQ(WebPermissionQuestion::forDevices(QUrl(), false, true),
              QStringLiteral("Allow this page to use your microphone?"));
}

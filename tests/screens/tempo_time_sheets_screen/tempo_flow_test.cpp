// A person signs in to the fake Cloud site, picks "Tempo timesheets" in the home sheet,
// is asked for a Tempo token when the week's first Tempo request is refused, adds it,
// then starts a tracker, sees it in the strip and opens the trackers' page.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/app_policy_prompts.h"
#include "app/app_services.h"
#include "core/injections/component_scope.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/test_certificates.h"
#include "support/qml_warnings.h"
#include "support/scoped_env.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeTempoCloud;
using testing_support::waitUntil;

class TempoFlowTest : public testing_support::WithoutQmlWarnings<ProjectAppFlowTest>
{
protected:
    TempoFlowTest()
    {
        // Tall enough for the home sheet to show its last choice.
        windowSize = QSize(400, 1400);
        useCloud();
    }

    void prepare() override
    {
        ASSERT_TRUE(tempo.start());
        apiHost.emplace("TRELLIQ_TEMPO_CLOUD_API_URL", tempo.apiUrl().toString().toUtf8());
        appHost.emplace("TRELLIQ_TEMPO_CLOUD_APP_URL", tempo.appUrl().toString().toUtf8());
        scope->app->api().setTrust({{}, {fake_jira::TestCertificates::ca()}});
        scope->app->api().setTokenHosts({tempo.apiUrl(), tempo.appUrl()});
        AppServices &app = *scope->app;
        prompts.emplace(app.texts(), app.certificatePrompt(), app.toastBars(), app.navigator(), app.toasts(),
                        [] {}, [](const QString &) { return QString(); });
        app.api().policy().setPrompts(&*prompts);
    }

    void TearDown() override
    {
        if (scope)
            scope->app->api().policy().setPrompts(nullptr);
        testing_support::WithoutQmlWarnings<ProjectAppFlowTest>::TearDown();
    }

    QString top() const { return scope->app->navigator().currentName(); }

    /// Taps the home sheet's choice of this kind.
    void tapChoice(const QString &kind)
    {
        for (int i = 0; i < 40; ++i) {
            QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(i));
            if (choice && choice->property("modelData").toMap().value(QStringLiteral("kind")) == kind) {
                EXPECT_EQ(choice->property("modelData").toMap().value(QStringLiteral("title")),
                          QStringLiteral("Tempo Timesheets"));
                tap(QStringLiteral("homeChoice%1").arg(i));
                return;
            }
        }
        QStringList offered;
        for (int i = 0; QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(i)); ++i)
            offered << choice->property("modelData").toMap().value(QStringLiteral("kind")).toString();
        ADD_FAILURE() << "no home sheet choice " << kind.toStdString() << " among " << offered.join(u',').toStdString();
    }

    FakeTempoCloud tempo{QDate(2024, 3, 11)};
    std::optional<testing_support::ScopedEnv> apiHost;
    std::optional<testing_support::ScopedEnv> appHost;
    /// The app's prompts of the HTTP service's status policy, as its start makes them.
    std::optional<AppPolicyPrompts> prompts;
};

TEST_F(TempoFlowTest, FromTheHomeSheetThroughTheTokenToTheTrackers)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
    tap(QStringLiteral("issueListTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
    tapChoice(QStringLiteral("tempoTimesheets"));
    // The week's first Tempo request, as the list view makes it: without a token the user is asked.
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoAuthenticate"))) << top().toStdString();
    EXPECT_TRUE(tempo.requests().isEmpty()) << "no request without a token";
    // Another refused request while the user is asked opens no second prompt.
    TempoServices &services = *scope->services.get<TempoServices>();
    TempoApiCalls calls(services.api, {services.currentUser, services.hosts});
    const int depth = scope->app->navigator().depth();
    auto refusedAgain [[maybe_unused]] = calls.getTempoTimeSheetsWorkAttribute();
    EXPECT_EQ(scope->app->navigator().depth(), depth);
    EXPECT_EQ(shownItem(QStringLiteral("tempoAddToken"))->property("text").toString(), QStringLiteral("Add API Token"));
    tap(QStringLiteral("tempoAddToken"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTokenField"))) << top().toStdString() << " " << qmlWarnings.join(u'\n').toStdString();
    EXPECT_EQ(shownItem(QStringLiteral("logTimeFieldInput"))->property("echoMode").toInt(), 2) << "shown as a password";
    type(QStringLiteral("logTimeFieldInput"), QStringLiteral("typo"));
    tap(QStringLiteral("logTimeFieldClear"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("logTimeFieldInput"))->property("text").toString().isEmpty(); }));
    EXPECT_FALSE(shownItem(QStringLiteral("logTimeFieldClear"))) << "nothing to clear";
    tap(QStringLiteral("tempoTokenSave"));
    EXPECT_TRUE(tempo.requests().isEmpty()) << "a cleared token checks nothing";
    type(QStringLiteral("logTimeFieldInput"), FakeTempoCloud::demoToken);
    tap(QStringLiteral("tempoTokenSave"));
    ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("home"); }));
    ASSERT_TRUE(scope->app->session.currentUser);
    EXPECT_EQ(scope->app->session.currentUser->tempoCloudAuthenticationToken, FakeTempoCloud::demoToken);

    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTimesheets")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBody_tempoTimesheetsListView")));
    EXPECT_TRUE(shownItem(QStringLiteral("tempoBody_tempoTimesheetsListView"))->property("item").value<QObject *>())
        << "the list view's screen is loaded";

    // The add sheet's Log Time opens the form as a page.
    tap(QStringLiteral("tempoAdd"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoLogTime")));
    tap(QStringLiteral("tempoLogTime"));
    ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("logTempoTimeScreen"); }));
    ASSERT_TRUE(scope->app->navigator().pop());

    // The next request carries the token.
    const auto answered = testing_support::await(calls.getTempoTimeSheets(QStringLiteral("2024-03-11"),
                                                                          QStringLiteral("2024-03-17")));
    ASSERT_TRUE(answered && *answered);
    EXPECT_EQ((*answered)->statusCode, 200);

    // A tracker: the menu as the page, the tracker in the strip, its page from the strip.
    services.startIssueTracking(QStringLiteral("TRL-1"), QStringLiteral("Reviewing"), QDateTime::currentDateTime());
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("stopwatchStrip")));
    EXPECT_EQ(shownItem(QStringLiteral("stopwatchIssueKey"))->property("text").toString(), QStringLiteral("TRL-1"));
    tap(QStringLiteral("stopwatchIssueKey"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTrackers")));
    tap(QStringLiteral("tempoTrackersClose"));
    ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("home"); }));

    // The menu's title opens the home sheet; Submit Timesheets makes the overview the page,
    // and its back arrow brings the menu back.
    tap(QStringLiteral("tempoTitleTap"));
    ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("homeSheet"); }));
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("home"); }));
    const auto page = [&] {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&scope->components->get<HomeScreenBloc>().state());
        return loaded ? loaded->page.screen : QString();
    };
    tap(QStringLiteral("tempoSubmitTimesheets"));
    ASSERT_TRUE(waitUntil([&] { return page() == QStringLiteral("submitTempoTimesheets"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("submitTempoTimesheets")));
    tap(topStillItem(QStringLiteral("tempoBack")));
    ASSERT_TRUE(waitUntil([&] { return page() == QStringLiteral("tempoMenu"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoMyWork")));

    // The menu's My Work: the timesheets again.
    tap(QStringLiteral("tempoMyWork"));
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&scope->components->get<HomeScreenBloc>().state());
        return loaded && loaded->page.screen == QStringLiteral("tempoTimesheets");
    }));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoAdd")));

    // The strip's pause leaves an empty Log Time form as the page, with no way back from it.
    tap(QStringLiteral("stopwatchToggle"));
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&scope->components->get<HomeScreenBloc>().state());
        return loaded && loaded->page.screen == QStringLiteral("logTempoTime");
    }));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeScreen")));
    EXPECT_EQ(top(), QStringLiteral("home")) << "shown as the home page, not over it";
    EXPECT_FALSE(shownItem(QStringLiteral("tempoBack")));
}

} // namespace

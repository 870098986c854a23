/*
 * Runs board screen tests against a fake Jira server, once as Cloud and once as Data Center. SetUp
 * starts the server, signs the app's session in to it, and then copies the board services and
 * swaps their sheet and navigation hooks for lambdas that write to the fixture's own lists and
 * counters. Tests drive the components through the accessors, wait with the settled helpers, and
 * read those records or the states kept by the recorder. The order matters: the server address is
 * read after the start, and the recorder is attached last, when the session is complete.
 */
#pragma once

#include "app/analytics/analytics_manager.h"
#include "app/localization/app_texts.h"
#include "network/app_service/api_service.h"
#include "core/navigation/navigator.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/board_view_services.h"

#include "qml/app_scope.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/recording_analytics.h"
#include "support/state_recorder.h"

#include <gtest/gtest.h>

#include <optional>

/// The app's services signed in to the fake Jira of the test's deployment, with the app-wide
/// board and backlog components and the board views' services, whose card and sprint sheets
/// and home-shell hand-offs are recorded.
class BoardViewSite : public testing::TestWithParam<fake_jira::FakeJira::Deployment>
{
protected:
    struct Shown
    {
        model::Board board;
        bool isBacklog = false;
        QString key;
    };

    void SetUp() override
    {
        site.setDeployment(GetParam());
        // A failed start ends SetUp here and gtest skips the test body; TearDown still runs, and
        // resetting the empty recorder is harmless.
        ASSERT_TRUE(site.start());
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.isCloud = cloud();
        // The credential differs by deployment, while the authentication type below is Basic for
        // both.
        me.authentication = QString::fromLatin1(cloud() ? site.apiTokenAuthorization() : site.basicAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.jiraVersion = QStringLiteral("9.4.0");
        scope.app->texts().setLanguage(QStringLiteral("en"), false);
        scope.app->session.currentUser = me;
        // Comes after the user is assigned, so a client built from here on finds the signed-in
        // user in the session.
        scope.app->api().resetSharedClient();
        scope.app->analytics().configure({&analytics});
        navigator().setWindowSize(QSizeF(400, 800));
        // The home shell's page at the bottom of the stack, as in the app.
        navigator().reset(QStringLiteral("empty"));
        // This is a copy, so the hooks set below belong to the fixture's object and not to the one
        // in the scope. A test must hand on `services` itself for its calls to be recorded.
        services.emplace(*scope.services.get<BoardViewServices>());
        // The issue is dereferenced, so it must not be null; an issue without a key is recorded
        // with an empty one.
        services->showActions = [this](const model::Board &board, bool isBacklog,
                                       const model::IssuePtr &issue) -> QCoro::Task<> {
            actions.push_back({board, isBacklog, issue->key.value_or(QString())});
            co_return;
        };
        services->showSprintActions = [this](const model::Board &, const model::Sprint &sprint) {
            sprintActions << sprint.name.value_or(QString());
        };
        services->showHomePage = [this](const QString &screen, const QVariantMap &arguments) {
            homePages.push_back({screen, arguments});
        };
        services->showHomeSheet = [this] { ++homeSheets; };
        services->showSprints = [this] { ++sprintSheets; };
        boardRecorder.emplace(board());
    }

    void TearDown() override { boardRecorder.reset(); }

    bool cloud() const { return GetParam() == fake_jira::FakeJira::Deployment::Cloud; }
    Navigator &navigator() { return scope.app->navigator(); }
    BoardScreenBloc &board() { return scope.components->get<BoardScreenBloc>(); }
    BacklogBoardBloc &backlog() { return scope.components->get<BacklogBoardBloc>(); }

    static model::Board boardOf(qint64 id, const char *name, const char *type)
    {
        model::Board board;
        board.id = id;
        board.name = QString::fromLatin1(name);
        board.type = QString::fromLatin1(type);
        return board;
    }

    /// Waits until the board component has ended its work and is loaded.
    const BoardScreenLoaded *settledBoard()
    {
        // A timeout is recorded as a failure but does not end the test, because a function that
        // returns a value cannot use ASSERT.
        EXPECT_TRUE(testing_support::waitUntil([&] {
            const auto *loaded = std::get_if<BoardScreenLoaded>(&board().state());
            return loaded && board().runningCount() == 0 && !loaded->isLoading;
        }));
        // Points into the component's current state, so fetch it again after each action. It is
        // null when the board is not loaded.
        return std::get_if<BoardScreenLoaded>(&board().state());
    }

    // Like settledBoard(), but sprints have a loading flag of their own that must drop as well.
    const BacklogBoardLoaded *settledBacklog()
    {
        EXPECT_TRUE(testing_support::waitUntil([&] {
            const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
            return loaded && backlog().runningCount() == 0 && !loaded->isLoading && !loaded->isLoadingSprints;
        }));
        return std::get_if<BacklogBoardLoaded>(&backlog().state());
    }

    /// How many recorded states of the board component were of this kind since `from`.
    template<typename Predicate>
    int countStates(std::size_t from, Predicate predicate) const
    {
        // Take the recorder's size before an action and pass it as `from`: with 5 states and
        // `from` 3, states 3 and 4 are tested. A `from` at or past the end gives 0.
        int count = 0;
        const auto &states = boardRecorder->states();
        for (std::size_t i = from; i < states.size(); ++i)
            if (predicate(states[i]))
                ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the server declared first outlives the scope
    // whose services talk to it.
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{}};
    AppScope scope{QStringLiteral("Trelliq")};
    RecordingAnalytics analytics;
    std::optional<BoardViewServices> services;
    std::optional<testing_support::StateRecorder<BoardScreenBloc>> boardRecorder;
    std::vector<Shown> actions;
    QStringList sprintActions;
    std::vector<std::pair<QString, QVariantMap>> homePages;
    int homeSheets = 0;
    int sprintSheets = 0;
};

// Use it once per suite; the lambda turns the parameter into a readable suffix, as in
// BothDeployments/Suite.Test/Cloud.
#define TRELLIQ_BOARD_DEPLOYMENTS(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(BothDeployments, suite,                                                            \
                             ::testing::Values(fake_jira::FakeJira::Deployment::Cloud,                          \
                                               fake_jira::FakeJira::Deployment::DataCenter),                    \
                             [](const auto &info) {                                                             \
                                 return info.param == fake_jira::FakeJira::Deployment::Cloud ? std::string("Cloud") \
                                                                                             : std::string("DataCenter"); \
                             })

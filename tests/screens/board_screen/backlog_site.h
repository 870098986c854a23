/*
 * Prepares a user, preferences, the board and backlog components and a service bundle, so that a
 * test can drive backlog code against the fake Jira and read the effects from plain members. SetUp
 * works in dependency order: the user feeds the preferences, both feed the two components, and the
 * bundle comes last. The bundle's callbacks read or write this fixture, so a change to `user` or
 * `zone` shows at the next call, and clipboard texts, home sheets and board views end up in lists
 * and counters. TearDown destroys both components and waits until they are gone.
 */
#pragma once

// The demo user on the fake Jira of the test's deployment, with the app-wide board and backlog
// components and the services the backlog screen, the sprint forms and the sprint sheets share.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"

#include <QPointer>

#include <boost/json.hpp>

#include <optional>

class BacklogSite : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo");
        user.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        user.isCloud = cloud();
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        // Cloud knows a user by account id, Data Center by username. Both are set above, which the
        // dereference relies on.
        const auto watcher = [this] { return cloud() ? *user.accountId : *user.username; };
        backlog = makeBloc<BacklogBoardBloc>(BacklogBoardBloc::Services{*api, *preferences, watcher});
        board = makeBloc<BoardScreenBloc>(BoardScreenBloc::Services{*api, *preferences, watcher});
        // The component is also the connection's context, so the counter's lambda goes when it
        // does. Loading states from before this point are not counted.
        BacklogBoardBloc *component = backlog.get();
        QObject::connect(component, &BlocBase::stateChanged, component, [this, component] {
            if (std::holds_alternative<BacklogBoardLoading>(component->state()))
                ++backlogLoads;
        });
        analytics.configure({&recorded});
        navigator.replaceRoot(QStringLiteral("backlogView"));
        // Comes last because it dereferences the pointers filled above. The final callback returns
        // the English text, so tests compare against English, and a board without an id is
        // recorded as 0.
        services.emplace(BacklogScreenServices{
            *backlog, *board, *api, navigator, dialogs, toasts, analytics, *preferences, clock,
            [this] { return zone; }, [this] { return *user.baseUrl; },
            [this](const QString &text) { clipboard << text; }, [this] { ++homeSheets; },
            [this](const model::Board &shown) { boardViews << shown.id.value_or(0); },
            [](const QString &, const QString &english) { return english; }});
    }

    void TearDown() override
    {
        for (BlocBase *bloc : std::initializer_list<BlocBase *>{backlog.get(), board.get()}) {
            // Taken before the reset, which empties the owning pointer. The QPointer turns null
            // only when the object itself is destroyed.
            QPointer<QObject> closing(bloc);
            if (bloc == backlog.get())
                backlog.reset();
            else
                board.reset();
            EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
        }
    }

    static model::Board trlBoard()
    {
        model::Board b;
        b.id = 1;
        b.name = QStringLiteral("TRL board");
        b.type = QStringLiteral("scrum");
        return b;
    }

    /// The agile side's sprint of this id, or nullptr.
    boost::json::object *storedSprint(std::int64_t id)
    {
        // The pointer leads into the seed itself, so writing through it changes the stored sprint.
        // Adding sprints to the array may invalidate it.
        for (auto &sprint : jira->seed()->agile.at("sprints").as_array())
            if (sprint.at("id").as_int64() == id)
                return &sprint.as_object();
        return nullptr;
    }

    /// The requests to the sprint resources, as "METHOD path".
    QStringList sprintRequests() const
    {
        QStringList sent;
        for (const auto &request : jira->requests())
            if (request.path.contains(u"/sprint"))
                sent << QString::fromUtf8(request.method) + u' ' + request.path;
        return sent;
    }

    /// The names on the navigator, bottom first.
    QStringList stack() const
    {
        QStringList names;
        for (const ScreenEntry &entry : navigator.entries())
            names << (entry.presentation == ScreenPresentation::LoadingIndicator ? QStringLiteral("[loading]") : entry.name);
        return names;
    }

    // A fixed start, 15:20 UTC on 4 March 2024, keeps results that depend on the time repeatable.
    ManualClock clock{QDateTime(QDate(2024, 3, 4), QTime(15, 20), QTimeZone::utc()).toMSecsSinceEpoch()};
    QTimeZone zone = QTimeZone::utc();
    User user;
    // Members are destroyed in reverse order, so the store and the preferences outlast the
    // components declared after them.
    MemoryKeyValueStore store;
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<BacklogBoardBloc> backlog;
    BlocPtr<BoardScreenBloc> board;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    Toasts toasts{clock, nullptr};
    QStringList clipboard;
    int homeSheets = 0;
    QList<qint64> boardViews;
    int backlogLoads = 0;
    std::optional<BacklogScreenServices> services;
};

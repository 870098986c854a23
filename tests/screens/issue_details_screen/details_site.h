#pragma once

#include "../issues_list_screen/issue_list_site.h"

#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/sqlite/app_database.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"

#include <QTemporaryDir>

#include <functional>

/// The demo user of the test's deployment with a details component over the fake Jira:
/// on Cloud the user has an account id and no name or key, on Data Center the reverse.
/// Recent items go to a real database file.
class DetailsSite : public IssueListSite
{
protected:
    void SetUp() override;
    void TearDown() override;

    IssueDetailsScreenBloc &details();
    /// Sends the event and waits for a state the check accepts among those it emits.
    void send(issue_details::IssueDetailsScreenEvent event,
              const std::function<bool(const issue_details::IssueDetailsState &)> &done);
    /// Loads the issue and waits for its loaded (or failed) state.
    void open(const QString &key, bool refresh = false);
    const issue_details::IssueDetailsLoaded *shown() const;
    /// The ids of the field views in display order.
    QStringList viewIds() const;
    const IssueFieldsWidget *view(const QString &id) const;
    /// The response field with the id (the master copy).
    model::InstanceField master(const QString &id) const;
    /// The issue record in the fake's store.
    boost::json::object &stored(const QString &key);
    QList<RecentlyViewed> recentRows();

    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
    QTemporaryDir dataDir;
    std::unique_ptr<AppDatabase> database;
    BlocPtr<IssueDetailsScreenBloc> bloc;
    model::IssuePtr issue;
};

#pragma once

#include "../issues_list_screen/issue_list_site.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/user.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QList>

#include <tuple>

#include <memory>
#include <optional>

/// The demo user on a seeded site of the test's deployment and on the fake Tempo
/// Cloud, with the Tempo screens' services over them; what the services were asked
/// to do is recorded.
class TempoSite : public IssueListSite
{
protected:
    void SetUp() override;

    /// A second account of the same site, for switches.
    User otherUser() const;

    std::unique_ptr<fake_jira::FakeTempoCloud> tempo;
    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock{1710147600000};
    std::optional<SharedPreferenceWrapper> preferences;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::optional<TempoServices> services;

    QList<User> updatedUsers;
    QList<HomePage> homePages;
    int homeSheets = 0;
    int homePageRemembered = 0;
    QList<AnalyticsEventKey> events;
    /// The trackers started: key, description, start.
    QList<std::tuple<QString, QString, QDateTime>> trackers;
};

#pragma once

#include "../issues_list_screen/issue_list_site.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/recently_viewed.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "platform/crash_reporter.h"
#include "screens/create_screen/bloc/create_screen_bloc.h"
#include "screens/create_screen/create_screen_services.h"

#include "fields/field_test_support.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QStringList>

#include <memory>
#include <optional>

/// The create component on a seeded fake Jira with the create routes, signed
/// in as the demo user, with the app's navigator, toasts and dialogs.
class CreateSite : public IssueListSite
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts a form as the screen does and waits for its loaded state.
    void startForm(GetProjectsFromServer start = {});
    /// Waits until the form holds fields, the stack loader gone.
    bool waitForForm() const;
    const CreateScreenLoaded *loaded() const;
    FieldModelPtr fieldOf(const QString &id) const;
    /// Requests to the path with the method, oldest first.
    QList<fake_jira::RecordedRequest> requests(const QByteArray &method, const QString &path) const;
    void storeRecent(const QString &project, const QString &issueType);

    struct Crashes final : CrashReporter
    {
        void recordError(const QString &reason) override { reasons << reason; }
        QStringList reasons;
    };

    ManualClock clock;
    MemoryKeyValueStore store;
    User user;
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<Toasts> toasts;
    std::unique_ptr<Dialogs> dialogs;
    Crashes crashes;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    /// The app's form host; the component's form builds report to the component itself.
    RecordingHost host;
    std::unique_ptr<SearchApiCalls> searches;
    std::unique_ptr<IssueLinksApiCalls> issueLinks;
    std::unique_ptr<ElementConnectApiCalls> elementConnect;
    std::unique_ptr<ApiSearchCalls> searchCalls;
    std::unique_ptr<CreateScreenServices> services;
    QList<RecentlyViewed> recent;
    BlocPtr<CreateScreenBloc> bloc;
};

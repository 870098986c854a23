#pragma once

#include "core/bloc/bloc.h"
#include "local_data/records/recently_viewed.h"
#include "local_data/records/user.h"
#include "model/list_view/cloud_tenant_info.h"
#include "model/voters_response.h"
#include "model/watchers_response.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/issues/votes_api_calls.h"
#include "network/extensions/issues/watches_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/issue_details_screen/details/issue_details_screen_event.h"
#include "screens/issue_details_screen/details/issue_details_state.h"

#include <functional>
#include <optional>

class ApiService;
class Clock;
class SharedPreferenceWrapper;

/// What the details of an issue reach.
struct IssueDetailsServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    const Clock &clock;
    std::function<std::optional<User>()> currentUser;
    /// Stores a recently viewed row without waiting (AppBloc's write).
    std::function<void(RecentlyViewed)> addRecentItem;
    /// A translation with its English fallback; without it the fallback.
    std::function<QString(const QString &key, const QString &english)> text;
    /// The brand's add-on servlet path ("/plugins/servlet/trelliq/").
    QString servletPath;
    /// The API gateway that serves Jira forms.
    QString formsGateway;
};

/// The details of one issue: loads the issue with its field order, watchers, voters and
/// forms, keeps the response's fields (the master copy), the shared issue record and the
/// field views in step, and applies the changes the screen and other screens send.
///
/// Handlers interleave at their awaits. Each load takes a new generation when it arrives; a
/// load overtaken by a later one emits nothing and changes nothing once its answers come.
class IssueDetailsScreenBloc
    : public Bloc<issue_details::IssueDetailsScreenEvent, issue_details::IssueDetailsState>
{
public:
    explicit IssueDetailsScreenBloc(IssueDetailsServices services);

    /// The issue now shown; changed in place, so its other holders see the changes.
    const model::IssuePtr &issue() const { return m_issue; }

protected:
    ~IssueDetailsScreenBloc() override = default;

    QCoro::Task<> onEvent(issue_details::IssueDetailsScreenEvent event) override;

private:
    // Loading.
    QCoro::Task<> loadDetails(issue_details::LoadDetails event);
    void takeIssue(model::IssuesDetailsResponse response);
    QCoro::Task<bool> loadForms(quint64 generation);
    void writeRecentItem();
    model::InstanceField pseudoField(const QString &id, const QString &name) const;

    // Updates (issue_details_screen_bloc_updates.cpp).
    QCoro::Task<> vote();
    QCoro::Task<> watch();
    void updateWatchers(const QList<model::Watcher> &watchers);
    /// Puts the watcher list into the three copies; `at` is the response's watches field.
    void applyWatchers(const QList<model::Watcher> &watchers, bool watching, qsizetype at,
                       const model::InstanceField &concerned);
    QCoro::Task<> updateAssignee(model::JiraUser user);
    void updateStatus(const model::Status &status);
    void updateLogwork(const std::optional<model::TimeTracking> &timeTracking);
    QCoro::Task<> updateAttachment();
    void updateAttachments(const issue_details::UpdateAttachments &event);
    QCoro::Task<> deleteAttachment(issue_details::DeleteAttachment event);
    QCoro::Task<> deleteIssueLink(issue_details::DeleteIssueLink event);
    /// Another issue shown in the field (link, epic child, parent, sub-task) has a new status.
    void updateRelatedStatus(const model::InstanceField &field,
                             const std::function<boost::json::value(const boost::json::value &)> &change);
    void updateIssue(model::IssuePtr issue);
    void updateComments(int count);
    QCoro::Task<> recountComments();
    QCoro::Task<> updateCustomerRequest(model::RequestType requestType);

    // The three copies.
    /// The index of the first response field of the system key; -1 for none.
    qsizetype responseIndexOf(const QString &system) const;
    qsizetype responseIndexOf(const model::InstanceField &field) const;
    /// The index of the first view of the system key; -1 for none.
    qsizetype viewIndexOf(const QString &system) const;
    qsizetype viewIndexOf(const model::InstanceField &field) const;
    model::InstanceField responseField(qsizetype index) const;
    /// Writes the value into the response field; answers the field written.
    model::InstanceField writeMaster(qsizetype index, boost::json::value value);
    void replaceView(qsizetype index, model::InstanceField field);
    /// A loaded state of the working state.
    issue_details::IssueDetailsLoaded loaded() const;
    void emitProgress(const model::InstanceField &field);
    void emitClosing(bool updateIssueList, std::optional<QString> errorMessage = std::nullopt);

    // The signed-in user.
    bool cloud() const;
    std::optional<User> me() const;
    /// Found by account id on Cloud, by name or key on Data Center; an absent id matches none.
    bool isMe(const model::JiraUser &user) const;
    /// The signed-in user as Jira writes a watcher or voter.
    boost::json::object myUserJson(bool withEmail) const;
    QString text(const QString &key, const QString &english) const;

    IssueDetailsServices m_services;
    IssueDetailsApiCalls m_details;
    CloudIssueListProjectModeApiCalls m_tenant;
    WatchesApiCalls m_watches;
    VotesApiCalls m_votes;
    UsersApiCalls m_users;
    AttachmentsApiCalls m_attachments;
    IssueLinksApiCalls m_links;
    RequestTypesApiCalls m_requestTypes;

    quint64 m_generation = 0;
    std::optional<model::CloudTenantInfo> m_tenantInfo;
    int m_commentsCount = 0;
    std::shared_ptr<model::IssuesDetailsResponse> m_response;
    std::optional<model::VotersResponse> m_voters;
    std::optional<model::WatchersResponse> m_watchers;
    QStringList m_orderKeys;
    QList<IssueFieldsWidget> m_fieldViews;
    bool m_showAiTip = false;
    QList<model::JiraAttachedForm> m_attachedForms;
    QList<model::JiraAttachedFormDetails> m_attachedFormDetails;
    model::IssuePtr m_issue;
};

#pragma once

#include "core/bloc/bloc.h"
#include "local_data/records/user.h"
#include "model/project.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "network/extensions/issues/votes_api_calls.h"
#include "network/extensions/issues/watches_api_calls.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "network/extensions/search/fields_api_calls.h"
#include "network/extensions/service_desk/queues_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/issues_list_screen/helpers/list_query.h"
#include "screens/issues_list_screen/issues/issues_event.h"
#include "screens/issues_list_screen/issues/issues_state.h"
#include "screens/issues_list_screen/services/issue_list_screen_remote_service.h"

#include <functional>
#include <optional>

class ApiService;
class SharedPreferenceWrapper;

/// What an issue list reaches: the account's HTTP service, its preferences and
/// the signed-in user's record.
struct IssuesServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    std::function<std::optional<User>()> currentUser;
};

/// The issues of one JQL query, 20 at a time, with the in-list search, the
/// sort, the card layout and fields, the queues of a service desk and the
/// actions on one issue.
///
/// Handlers interleave at their awaits. Each load that replaces the list takes
/// a new generation, and an answer for an older one is dropped, so the newest
/// request decides the list. One next-page request runs at a time, and the
/// offset or token only moves on once its page has arrived. The next page
/// starts after the issues received so far: a site may cap a page below the
/// size asked.
class IssuesBloc : public Bloc<IssuesEvent, IssuesState>
{
public:
    static constexpr int pageSize = 20;
    /// The JQL of a list opened without one.
    static QString defaultJql();

    explicit IssuesBloc(IssuesServices services);

protected:
    ~IssuesBloc() override = default;

    QCoro::Task<> onEvent(IssuesEvent event) override;
    /// A replaced list of issues and the answers it was read from take a frame to free.
    void release(IssuesState previous) override;

private:
    QCoro::Task<> getIssues(GetIssues event);
    QCoro::Task<> getMoreIssues();
    QCoro::Task<> searchForIssues(QString text);
    QCoro::Task<> clearSearch();
    QCoro::Task<> clearSort();
    QCoro::Task<> sortIssuesMulti(QList<model::InstanceField> sorters);
    QCoro::Task<> changeView(stored::IssueListViewEnum viewType);
    QCoro::Task<> toggleDisplayFields(model::InstanceField field);
    QCoro::Task<> createFilter(QString name);
    QCoro::Task<> watchIssue(model::IssuePtr issue);
    QCoro::Task<> voteForAnIssue(model::IssuePtr issue);
    /// The signed-in user's watch or vote turned over: `request`, then on
    /// success `change` on the list's copy and a state with `doneMessage`.
    QCoro::Task<> markIssue(model::IssuePtr issue, std::function<QCoro::Task<Result<Nothing>>()> request,
                            std::function<void(model::Fields &)> change, QString doneMessage);
    QCoro::Task<> updateAssignee(model::IssuePtr issue, model::JiraUser user);
    QCoro::Task<> deleteIssue(model::IssuePtr issue);
    QCoro::Task<> editIssue(model::IssuePtr issue);
    /// `issue` must not be the list's own pointer: the list's entry is replaced.
    void replaceIssue(const model::IssuePtr &issue, std::function<void(model::Issue &)> change, bool refreshSelected,
                      const std::optional<QString> &message = std::nullopt);
    QCoro::Task<> loadQueues(const QString &projectKey, const std::optional<model::Queue> &chosen, bool picked);
    QCoro::Task<> loadCloudQueues(const QString &projectKey, const std::optional<model::Queue> &chosen, bool picked);
    QCoro::Task<> loadDataCenterQueues(const QString &projectKey, const std::optional<model::Queue> &chosen);

    /// Loads a first page of the current query; false when it failed or was overtaken.
    QCoro::Task<std::optional<Result<model::IssueList>>> firstPage(IssueSearchPage page = {});
    void takeFirstPage(const model::IssueList &page);
    bool hasMoreAfter(const model::IssueList &page, qint64 offset) const;
    bool cloud() const;
    QString currentJql() const;
    /// The JQL a page is asked with: the current one, narrowed to unresolved issues while the
    /// account's settings hide resolved ones.
    QString requestJql() const;

    IssuesLoaded loaded() const;
    /// The loaded state with the first issue shown as selected.
    IssuesLoaded loadedFirst() const;
    IssuesListLoading loading() const;
    qsizetype indexOf(const model::IssuePtr &issue) const;
    bool isSelected(const model::IssuePtr &issue) const;
    bool isSignedInUser(const model::JiraUser &user) const;
    /// The signed-in user as Jira writes a watcher or voter.
    boost::json::object signedInUserJson(bool withEmail) const;

    IssuesServices m_services;
    IssueListScreenRemoteService m_remote;
    FieldsApiCalls m_fields;
    ProjectsApiCalls m_projects;
    QueuesApiCalls m_queues;
    WatchesApiCalls m_watches;
    VotesApiCalls m_votes;
    UsersApiCalls m_users;
    FiltersApiCalls m_filters;

    QList<model::InstanceField> m_instanceFields;
    /// The fields the list's first page asked for; every later request of the list asks the
    /// same, so that appended and reloaded cards carry the values the first ones do.
    std::optional<QStringList> m_pageFields;
    QList<model::QueueCategory> m_queueCategories;
    std::optional<model::Project> m_project;
    std::optional<ListQuery> m_query;
    /// The account's "Show resolved issues" setting, read by each load.
    bool m_showResolved = true;
    std::optional<QString> m_nextPageToken;
    QList<model::IssuePtr> m_issues;
    model::IssuePtr m_selectedIssue;
    bool m_hasMore = true;
    std::optional<qint64> m_total;
    stored::IssueListViewEnum m_viewType = stored::IssueListViewEnum::roomy;
    bool m_showAppearance = false;
    quint64 m_generation = 0;
    /// The generation whose next page is being asked for.
    std::optional<quint64> m_pageRequestFor;
};

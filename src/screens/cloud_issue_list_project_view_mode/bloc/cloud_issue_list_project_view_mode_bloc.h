#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_event.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_state.h"

#include <functional>
#include <optional>

class SharedPreferenceWrapper;

/// The List tab of one Cloud project: its rows from the site's gateway, page
/// by page, with the chosen columns, the filter and the grouping kept per
/// project, the in-list search, the inline edits and the quick create. A newer
/// load supersedes an older one: the older emits nothing more and asks for no
/// further page.
class CloudIssueListProjectViewModeBloc
    : public Bloc<CloudIssueListProjectViewModeEvent, CloudIssueListProjectViewModeState>
{
public:
    struct Services
    {
        ApiService &api;
        SharedPreferenceWrapper &preferences;
        /// Shows a failed edit's or create's error.
        std::function<void(const QString &text)> showErrorToast;
    };

    static inline const QString createdMessage = QStringLiteral("Ticket created successfully");
    static inline const QString refreshedMessage = QStringLiteral("done");

    explicit CloudIssueListProjectViewModeBloc(Services services);

protected:
    ~CloudIssueListProjectViewModeBloc() override = default;

    QCoro::Task<> onEvent(CloudIssueListProjectViewModeEvent event) override;

private:
    QCoro::Task<> getIssueList(cloud_list::GetIssueList event);
    void toggleFieldSelection(const cloud_list::ToggleFieldSelection &event);
    void reorderFields(const cloud_list::ReorderFields &event);
    void selectGroupByField(const cloud_list::SelectGroupByField &event);
    void groupIssues();
    void searchIssues(const cloud_list::SearchIssues &event);
    void updateFilterData(const cloud_list::UpdateFilterData &event);
    QCoro::Task<> createIssue(cloud_list::CreateIssue event);
    QCoro::Task<> editIssue(cloud_list::EditIssue event);
    QCoro::Task<> editAssignee(cloud_list::EditAssignee event);

    /// The loaded state of the held data; the caller sets what differs.
    CloudIssueListProjectViewModeLoaded current(bool isLoading) const;
    void emitLoaded(CloudIssueListProjectViewModeLoaded state);
    /// Reloads after a write, or ends the busy state with the write's error shown.
    void afterWrite(const Result<Nothing> &written, std::optional<QString> message);
    /// Holds one page of a load: rows not held yet, in rank order.
    void takePage(QList<model::JiraIssue> &rows, QSet<QString> &ids, const model::JiraIssueList &page) const;
    void regroup();
    /// The stored filter, or none when it is missing or cannot be read.
    QCoro::Task<std::optional<model::FilterData>> storedFilter();

    Services m_services;
    CloudIssueListProjectModeApiCalls m_calls;
    std::optional<model::JiraIssueList> m_issues;
    std::optional<model::CloudTenantInfo> m_tenant;
    std::optional<model::Project> m_project;
    std::optional<QString> m_jql;
    QStringList m_visibleFieldIds;
    QList<model::JiraProjectField> m_fields;
    std::optional<model::JiraProjectField> m_groupByField;
    std::optional<model::FilterData> m_filterData;
    std::optional<GroupedIssues> m_groupedIssues;
    quint64 m_loads = 0;
    quint64 m_revision = 0;
    bool m_creating = false;
};

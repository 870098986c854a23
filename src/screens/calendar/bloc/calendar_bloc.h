#pragma once

#include "core/bloc/bloc.h"
#include "model/cloud_project_calendar_dates.h"
#include "model/list_view/cloud_tenant_info.h"
#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "network/extensions/projects/status_api_calls.h"
#include "screens/calendar/bloc/calendar_event.h"
#include "screens/calendar/bloc/calendar_state.h"
#include "screens/issues_list_screen/issue_list_remote_service.h"

#include <QTimeZone>

#include <functional>
#include <optional>

class Clock;

/// The calendar tab of one Cloud project: the shown month's issues by the
/// calendar's configured start and end fields, the project's unscheduled
/// issues, the four filter lists with their choices, the text search, quick
/// create and scheduling. A newer load or search supersedes an older one: the
/// older emits nothing. The project is the first load's and never changes.
class CalendarBloc : public Bloc<calendar::CalendarEvent, calendar::CalendarState>
{
public:
    struct Services
    {
        ApiService &api;
        Clock &clock;
        /// The account's zone: the calendar's days are its days.
        std::function<QTimeZone()> zone;
    };

    static inline const QString createdMessage = QStringLiteral("Ticket created successfully");
    static inline const QString createFailedMessage = QStringLiteral("Ticket failed to be created");
    static inline const QString scheduledMessage = QStringLiteral("Tickets scheduled successfully");
    /// The issues one search page asks for; every search is read to its last page.
    static constexpr qint64 kPageSize = 100;
    /// How often a bulk task is asked for its status, and how often at most.
    static constexpr qint64 kPollIntervalMs = 1000;
    static constexpr int kMaxPolls = 120;

    explicit CalendarBloc(Services services);

    /// The fields every search asks for: the shown ones, then the start and end field ids.
    QStringList requestedFields() const;
    /// The configured field ids, empty when unknown.
    QString startFieldId() const;
    QString endFieldId() const;
    QDate today() const;

protected:
    ~CalendarBloc() override = default;

    QCoro::Task<> onEvent(calendar::CalendarEvent event) override;

private:
    QCoro::Task<> getIssues(calendar::GetIssues event);
    QCoro::Task<> applyFilters();
    QCoro::Task<> showMonth(calendar::ShowMonth event);
    void searchIssues(const calendar::SearchIssues &event);
    template<typename T>
    void toggle(QList<T> &list, const T &entry);
    QCoro::Task<> createIssue(calendar::CreateIssue event);
    QCoro::Task<> scheduleIssues(calendar::ScheduleIssues event);

    /// The shown month's issues for `filter`, and the unscheduled ones when asked, both searched
    /// at once; false when a newer search began meanwhile. A failed search keeps what was held.
    QCoro::Task<bool> search(QString filter, bool withUnscheduled);
    /// Every page of one search, prepared; none when a page failed.
    QCoro::Task<std::optional<QList<model::IssuePtr>>> allPages(QString jql);
    /// The bulk task to its end: true once COMPLETE.
    QCoro::Task<bool> finished(QString taskId);
    QString projectKey() const;
    QString selectedFilter() const;
    calendar::CalendarLoaded copy(bool isLoading = false, std::optional<QString> message = std::nullopt);

    Services m_services;
    ProjectsApiCalls m_projects;
    StatusApiCalls m_statusCalls;
    CloudIssueListProjectModeApiCalls m_listCalls;
    IssueListScreenRemoteService m_search;

    std::optional<model::Project> m_project;
    QList<model::IssuePtr> m_issues;
    QList<model::IssuePtr> m_unscheduled;
    QList<model::Status> m_statuses;
    QList<model::JiraUser> m_users;
    QList<model::Priority> m_priorities;
    QList<model::IssueType> m_issueTypes;
    std::optional<model::CloudTenantInfo> m_tenant;
    std::optional<model::CloudProjectCalendarDates> m_dates;
    /// The first day of the shown month; the current month until the screen moves.
    QDate m_month;
    /// The JQL of the applied filters; the project clause after a load.
    QString m_filter;
    QString m_query;
    quint64 m_searches = 0;
    /// Counts the loads of the option lists: of two, the later one alone keeps its answers.
    quint64 m_loads = 0;
    /// A load began whose unscheduled issues no search has brought yet.
    bool m_unscheduledStale = false;
    quint64 m_revision = 0;
    bool m_scheduling = false;
};

#pragma once

#include "core/bloc/bloc.h"
#include "model/notifications/notifications_response.h"
#include "network/app_service/result.h"
#include "screens/notification_screen/notification_event.h"
#include "screens/notification_screen/notification_state.h"

#include <functional>
#include <memory>
#include <optional>

class ApiService;
class Clock;
class IssuesApiCalls;
class NotificationsApiCalls;

/// The notifications page's component, app-wide: the signed-in user's
/// history in pages of 20 (whole on Cloud), each entry with the issue it
/// names, sorted into today, yesterday and earlier, and on wide layouts the
/// selected row with its issue beside the list.
class NotificationBloc : public Bloc<NotificationEvent, NotificationState>
{
public:
    struct Services
    {
        NotificationsApiCalls &notifications;
        /// For the issue searches that name each notification's issue.
        ApiService &api;
        const Clock &clock;
        std::function<bool()> isCloud;
    };

    static constexpr qint64 kPageSize = 20;

    explicit NotificationBloc(Services services);

    /// The issues of a page, searched 20 keys at a time so that every entry
    /// gets its own.
    QCoro::Task<QList<model::SingleNotification>> decorate(QList<model::SingleNotification> page);

protected:
    ~NotificationBloc() override;

    QCoro::Task<> onEvent(NotificationEvent event) override;

private:
    QCoro::Task<> firstPage(RequestNotification request);
    QCoro::Task<> morePages();
    /// The whole history on Cloud, the first 20 on Data Center.
    QCoro::Task<Result<model::NotificationsResponse>> historyFirstPage();
    void emitLoaded();
    QDate today() const;

    Services m_services;
    std::unique_ptr<IssuesApiCalls> m_issues;
    qint64 m_offset = 0;
    /// Counts first-page requests: the answer of one that a later one superseded, and a
    /// further page asked for before it, are dropped (two would fill the groups twice).
    quint64 m_generation = 0;
    QString m_username;
    QList<model::SingleNotification> m_all;
    NotificationGroups m_groups;
    qint64 m_selectedTimestamp = 0;
    QString m_selectedText;
    bool m_wide = false;
    std::optional<NotificationPane> m_secondPane;
    quint64 m_paneIdentity = 0;
};

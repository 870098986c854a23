#include "screens/notification_screen/notification_bloc.h"

#include "core/clock/clock.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/jql.h"
#include "network/extensions/notifications/notifications_api_calls.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotifications, "trelliq.notifications")

namespace {

const QStringList kDecorationFields{QStringLiteral("summary"), QStringLiteral("issuetype"), QStringLiteral("key"),
                                    QStringLiteral("status")};

} // namespace

NotificationBloc::NotificationBloc(Services services)
    : Bloc(NotificationInitial{})
    , m_services(std::move(services))
    , m_issues(std::make_unique<IssuesApiCalls>(m_services.api))
{
}

NotificationBloc::~NotificationBloc() = default;

QDate NotificationBloc::today() const
{
    return QDateTime::fromMSecsSinceEpoch(m_services.clock.nowMs()).date();
}

QCoro::Task<> NotificationBloc::onEvent(NotificationEvent event)
{
    if (auto *request = std::get_if<RequestNotification>(&event)) {
        co_await firstPage(std::move(*request));
    } else if (std::holds_alternative<RequestMoreNotifications>(event)) {
        co_await morePages();
    } else if (const auto *select = std::get_if<SetSecondPane>(&event)) {
        if (!std::holds_alternative<NotificationLoaded>(state()))
            co_return;
        m_selectedTimestamp = select->timestamp;
        m_selectedText = select->text;
        m_secondPane = select->pane;
        if (m_secondPane)
            m_secondPane->identity = ++m_paneIdentity;
        emit(NotificationLoaded{m_groups, m_secondPane, m_selectedTimestamp, m_selectedText});
    }
}

QCoro::Task<QList<model::SingleNotification>> NotificationBloc::decorate(QList<model::SingleNotification> page)
{
    QStringList keys;
    for (const model::SingleNotification &entry : page)
        if (entry.isEligible() && !keys.contains(*entry.issueKey))
            keys << *entry.issueKey;
    QHash<QString, model::IssuePtr> found;
    bool searched = true;
    // A search answers at most 20 issues: one search per 20 keys.
    for (qsizetype start = 0; start < keys.size(); start += kPageSize) {
        QStringList quoted;
        for (const QString &key : keys.mid(start, kPageSize))
            quoted << Jql::quote(key);
        const QString caller = QStringLiteral("NotificationBloc");
        const QString jql = QStringLiteral("key in (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
        const auto answer = co_await m_issues->getTasksList(caller, jql, kDecorationFields);
        const auto *list = answer ? std::get_if<model::IssueList>(&*answer) : nullptr;
        if (!list) {
            qCDebug(lcNotifications).noquote() << "Error fetching issue details:"
                                               << (answer ? std::get<QString>(*answer) : QString());
            searched = false;
            continue;
        }
        for (const model::IssuePtr &issue : list->issues)
            if (issue && issue->key && !found.contains(issue->key->toUpper()))
                found.insert(issue->key->toUpper(), issue);
    }
    if (keys.isEmpty())
        co_return page;
    for (model::SingleNotification &entry : page) {
        if (!entry.isEligible())
            continue;
        // After a failed search an entry it would have found stays as it came.
        const model::IssuePtr issue = found.value(entry.issueKey->toUpper());
        if (issue || searched)
            entry = entry.decoratedWith(issue);
    }
    co_return page;
}

QCoro::Task<> NotificationBloc::firstPage(RequestNotification request)
{
    emit(LoadingNotification{});
    const quint64 generation = ++m_generation;
    m_username = request.username;
    m_offset = 0;
    m_all.clear();
    m_groups = {};
    if (request.wide)
        m_wide = true;
    const Result<model::NotificationsResponse> answer = co_await historyFirstPage();
    if (generation != m_generation)
        co_return;
    if (answer.isError()) {
        emit(NotificationError{answer.error().message});
        co_return;
    }
    if (answer.value().entries().isEmpty()) {
        emit(NotificationEmpty{});
        co_return;
    }
    QList<model::SingleNotification> entries = co_await decorate(answer.value().entries());
    if (generation != m_generation)
        co_return;
    m_all = std::move(entries);
    NotificationDays::addTo(m_groups, m_all, today());
    if (m_wide) {
        const model::SingleNotification &first = m_all.constFirst();
        m_selectedTimestamp = first.notificationDateAsTimestamp.value_or(0);
        m_selectedText = first.message.value_or(QString());
        if (first.issueKey)
            m_secondPane = NotificationPane{*first.issueKey, 0, ++m_paneIdentity};
    }
    emitLoaded();
}

QCoro::Task<Result<model::NotificationsResponse>> NotificationBloc::historyFirstPage()
{
    if (m_services.isCloud())
        co_return co_await m_services.notifications.getNotificationListCloud();
    co_return co_await m_services.notifications.getNotificationList(m_username, 0);
}

QCoro::Task<> NotificationBloc::morePages()
{
    // A Cloud history comes whole with the first page.
    if (m_services.isCloud())
        co_return;
    const quint64 generation = m_generation;
    const qint64 offset = m_offset + kPageSize;
    qCDebug(lcNotifications).noquote() << "Loading more notifications (startAt=" << offset << ")";
    const Result<model::NotificationsResponse> answer =
        co_await m_services.notifications.getNotificationList(m_username, offset);
    if (generation != m_generation)
        co_return;
    if (answer.isError()) {
        qCDebug(lcNotifications).noquote() << "Error loading more notifications:" << answer.error().message;
        co_return;
    }
    if (answer.value().entries().isEmpty())
        co_return;
    // Only a page that came moves the offset on, so a failed one is asked again.
    const QList<model::SingleNotification> page = co_await decorate(answer.value().entries());
    if (generation != m_generation)
        co_return;
    m_offset = offset;
    m_all << page;
    NotificationDays::addTo(m_groups, page, today());
    emitLoaded();
}

void NotificationBloc::emitLoaded()
{
    emit(NotificationLoaded{m_groups, m_wide ? m_secondPane : std::nullopt, m_selectedTimestamp, m_selectedText});
}

#include "screens/notification_screen/notification_adapter.h"

#include "app_util/status_colors.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/notification_screen/notification_bloc.h"
#include "screens/notification_screen/notification_row.h"
#include "screens/notification_screen/notification_screen_services.h"
#include "screens/notification_screen/relative_time.h"

#include <QQmlEngine>

namespace {

const QString kIssueDetails = QStringLiteral("issueDetails");

QString notificationStateKind(const NotificationState &state)
{
    static const char *const names[] = {"Initial", "Loading", "Loaded", "Empty", "Error"};
    return QString::fromLatin1(names[state.index()]);
}

QList<model::SingleNotification> listed(const QList<model::SingleNotification> &entries)
{
    QList<model::SingleNotification> shown;
    for (const model::SingleNotification &entry : entries)
        if (NotificationRow::isListed(entry))
            shown << entry;
    return shown;
}

} // namespace

NotificationAdapter::NotificationAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

NotificationAdapter::NotificationAdapter(NotificationScreenServices &services, bool wide, QObject *parent)
    : BlocAdapter(parent)
    , m_wide(wide)
{
    start(services);
}

NotificationAdapter::~NotificationAdapter() = default;

void NotificationAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<NotificationScreenServices>());
}

void NotificationAdapter::start(NotificationScreenServices &services)
{
    m_services = &services;
    followBloc();
    loadNotifications();
}

void NotificationAdapter::followBloc()
{
    // Following again shows the current state anew, read for the current layout.
    disconnect(&m_services->bloc, &BlocBase::stateChanged, this, nullptr);
    follow(m_services->bloc, [this](const NotificationState &state) {
        m_moreAsked = false;
        return viewOf(state);
    });
}

void NotificationAdapter::setWide(bool wide)
{
    if (m_wide == wide)
        return;
    m_wide = wide;
    // The highlight shows on a wide layout only.
    if (m_services)
        followBloc();
    Q_EMIT wideChanged();
}

void NotificationAdapter::loadNotifications()
{
    if (!m_services)
        return;
    m_tapped.reset();
    const std::optional<User> user = m_services->currentUser();
    m_services->bloc.add(RequestNotification{user ? user->username.value_or(QString()) : QString(), m_wide});
}

void NotificationAdapter::pulled(qreal overshoot)
{
    if (overshoot < -kPullDistance)
        loadNotifications();
}

void NotificationAdapter::loadMoreNotifications()
{
    if (!m_services || m_moreAsked || !std::holds_alternative<NotificationLoaded>(m_services->bloc.state()))
        return;
    m_moreAsked = true;
    m_services->bloc.add(RequestMoreNotifications{});
}

const QList<model::SingleNotification> *NotificationAdapter::section(const QString &name) const
{
    const auto *loaded = std::get_if<NotificationLoaded>(&m_services->bloc.state());
    if (!loaded)
        return nullptr;
    if (name == QLatin1String("today"))
        return &loaded->groups.today;
    if (name == QLatin1String("yesterday"))
        return &loaded->groups.yesterday;
    if (name == QLatin1String("earlier"))
        return &loaded->groups.earlier;
    return nullptr;
}

void NotificationAdapter::tapRow(const QString &sectionName, int row, bool wideRow)
{
    if (!m_services)
        return;
    const QList<model::SingleNotification> *entries = section(sectionName);
    const QList<model::SingleNotification> shown = entries ? listed(*entries) : QList<model::SingleNotification>();
    if (row < 0 || row >= shown.size())
        return;
    const NotificationRow tapped = NotificationRow::from(shown.at(row));
    if (wideRow) {
        m_tapped = {sectionName, row};
        std::optional<NotificationPane> pane;
        if (tapped.opensIssue())
            pane = NotificationPane{tapped.issueKey, tapped.tab, 0};
        m_services->bloc.add(SetSecondPane{pane, tapped.text, tapped.timestamp});
        return;
    }
    // A row without an issue key opens nothing.
    if (tapped.opensIssue())
        m_services->navigator.push(kIssueDetails, {{QStringLiteral("issueKey"), tapped.issueKey},
                                                   {QStringLiteral("initialTab"), tapped.tab}});
}

std::pair<QString, int> NotificationAdapter::selectedRow(const NotificationLoaded &loaded) const
{
    if (!m_wide || loaded.selectedTimestamp == 0)
        return {QString(), -1};
    const auto holdsSelection = [&loaded](const model::SingleNotification &entry) {
        const NotificationRow row = NotificationRow::from(entry);
        // The first page selects by the message, a tap by the row's text.
        return row.timestamp == loaded.selectedTimestamp
            && (row.text == loaded.selectedText || entry.message.value_or(QString()) == loaded.selectedText);
    };
    if (m_tapped) {
        const QList<model::SingleNotification> *entries = section(m_tapped->first);
        const QList<model::SingleNotification> shown = entries ? listed(*entries) : QList<model::SingleNotification>();
        if (m_tapped->second < shown.size() && holdsSelection(shown.at(m_tapped->second)))
            return *m_tapped;
    }
    for (const QString &name : {QStringLiteral("today"), QStringLiteral("yesterday"), QStringLiteral("earlier")}) {
        const QList<model::SingleNotification> *entries = section(name);
        const QList<model::SingleNotification> shown = entries ? listed(*entries) : QList<model::SingleNotification>();
        for (int row = 0; row < shown.size(); ++row)
            if (holdsSelection(shown.at(row)))
                return {name, row};
    }
    return {QString(), -1};
}

QVariantList NotificationAdapter::rowsOf(const QList<model::SingleNotification> &entries, int selectedRow) const
{
    QVariantList rows;
    const qint64 now = m_services->clock.nowMs();
    int index = 0;
    for (const model::SingleNotification &entry : listed(entries)) {
        const NotificationRow row = NotificationRow::from(entry);
        const std::optional<qint64> stamp = entry.notificationDateAsTimestamp;
        rows << QVariantMap{
            {QStringLiteral("avatar"), row.avatar},
            {QStringLiteral("actor"), row.actor},
            {QStringLiteral("action"), row.action},
            {QStringLiteral("issueKey"), row.issueKey},
            {QStringLiteral("messageLine"), row.messageLine},
            {QStringLiteral("summary"), row.summary},
            {QStringLiteral("issueTypeIcon"), row.issueTypeIcon},
            {QStringLiteral("hasStatus"), row.hasStatus},
            {QStringLiteral("statusName"), row.statusName},
            {QStringLiteral("statusCategoryId"), row.statusCategoryId},
            {QStringLiteral("statusBackground"), colorKeyName(StatusColors::backgroundKey(int(row.statusCategoryId)))},
            {QStringLiteral("statusForeground"), colorKeyName(StatusColors::foregroundKey(int(row.statusCategoryId)))},
            {QStringLiteral("selected"), index++ == selectedRow},
            {QStringLiteral("chevron"), row.opensIssue()},
            {QStringLiteral("relativeTime"),
             stamp ? RelativeTime::since(NotificationDays::timestampMs(*stamp), now, m_services->translate) : QString()},
        };
    }
    return rows;
}

StateView NotificationAdapter::viewOf(const NotificationState &state) const
{
    QVariantMap data;
    if (const auto *loaded = std::get_if<NotificationLoaded>(&state)) {
        const std::pair<QString, int> selected = selectedRow(*loaded);
        const auto sectionOf = [&](const QString &name, const QList<model::SingleNotification> &group) {
            return QVariantMap{{QStringLiteral("shown"), !group.isEmpty()},
                               {QStringLiteral("rows"), rowsOf(group, selected.first == name ? selected.second : -1)}};
        };
        data.insert(QStringLiteral("today"), sectionOf(QStringLiteral("today"), loaded->groups.today));
        data.insert(QStringLiteral("yesterday"), sectionOf(QStringLiteral("yesterday"), loaded->groups.yesterday));
        data.insert(QStringLiteral("earlier"), sectionOf(QStringLiteral("earlier"), loaded->groups.earlier));
        if (loaded->secondPane) {
            const QVariantMap arguments{{QStringLiteral("issueKey"), loaded->secondPane->issueKey},
                                        {QStringLiteral("initialTab"), loaded->secondPane->tab}};
            data.insert(QStringLiteral("secondPane"),
                        QVariantMap{{QStringLiteral("identity"), QString::number(loaded->secondPane->identity)},
                                    {QStringLiteral("source"), m_services->navigator.screenSource(kIssueDetails)},
                                    {QStringLiteral("properties"),
                                     m_services->navigator.screenProperties(kIssueDetails, arguments)}});
        }
    } else if (const auto *error = std::get_if<NotificationError>(&state)) {
        data.insert(QStringLiteral("message"), error->message);
    }
    return StateView{notificationStateKind(state), data};
}

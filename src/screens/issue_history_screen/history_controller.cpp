/*
 * Turns an issue's changelog into the plain maps and lists the history screen shows. Opening the
 * screen and pulling a fresh copy both go through refresh, which announces the loading kind,
 * starts the request and hands the answer to show. There the kind is settled and announced
 * together with the new rows, which changesOf builds from the answer and a given current time.
 */
#include "screens/issue_history_screen/history_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "model/history_response.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "screens/issue_history_screen/history_text.h"
#include "screens/issue_history_screen/issue_history_services.h"

#include <QQmlEngine>
#include <QTimeZone>

#include <boost/json.hpp>

namespace {

QString stringAt(const boost::json::value *value)
{
    // Anything but a JSON string, a null pointer included, reads as empty text, so results of at
    // can be passed in unchecked.
    return value && value->is_string() ? QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()))
                                       : QString();
}

// Follows the keys through nested objects and gives null at the first missing key or non-object.
// The pointer leads into value, so value must outlive it.
const boost::json::value *at(const boost::json::value &value, std::initializer_list<const char *> path)
{
    const boost::json::value *current = &value;
    for (const char *key : path) {
        const auto *object = current->if_object();
        current = object ? object->if_contains(key) : nullptr;
        if (!current)
            return nullptr;
    }
    return current;
}

// Jira writes the offset without a colon ("+0000"), which Qt's ISO reading wants.
QDateTime jiraTime(QString text)
{
    // In "2024-03-05T10:00:00.000+0000" the sign stands five from the end, so a colon goes in
    // before the last two digits, giving "+00:00". An offset that already has its colon has a
    // digit in that place and stays as it is.
    if (text.size() > 5 && (text.at(text.size() - 5) == u'+' || text.at(text.size() - 5) == u'-') && !text.endsWith(u'Z'))
        text.insert(text.size() - 2, u':');
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The family answers a failed request with both maps empty; an issue always has fields.
bool isFailure(const model::HistoryResponse &history)
{
    // Both maps must be present and empty; an answer that merely lacks its changelog is no failure
    // and ends as "empty".
    return history.fields && history.fields->empty() && history.changelog && history.changelog->empty();
}

} // namespace

HistoryController::HistoryController(QObject *parent)
    : QObject(parent)
{
}

HistoryController::HistoryController(IssueHistoryServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void HistoryController::componentComplete()
{
    // The services must be in place before start, which uses them at once; without an engine those
    // from the constructor stay.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueHistoryServices>().get();
    start();
}

void HistoryController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::historyPage);
    refresh();
}

void HistoryController::refresh()
{
    // The earlier rows stay in m_changes while loading; show replaces or clears them when the
    // answer comes.
    m_kind = QStringLiteral("loading");
    Q_EMIT changed();
    IssuesApiCalls calls(m_services->api);
    m_tasks.run(calls.getHistoryOfIssue(m_issueKey),
                [this](const std::optional<model::HistoryResponse> &history) { show(history); });
}

void HistoryController::show(const std::optional<model::HistoryResponse> &history)
{
    if (!history || isFailure(*history)) {
        m_kind = QStringLiteral("failed");
        m_changes.clear();
    } else {
        m_changes = changesOf(*history, QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), QTimeZone::utc()),
                              *m_services);
        m_kind = m_changes.isEmpty() ? QStringLiteral("empty") : QStringLiteral("loaded");
    }
    Q_EMIT changed();
}

QVariantList HistoryController::changesOf(const model::HistoryResponse &history, const QDateTime &now,
                                          IssueHistoryServices &services)
{
    QVariantList changes;
    if (!history.changelog)
        return changes;
    // This local value has to live through the whole loop, since the pointers from at lead into
    // it.
    const boost::json::value changelog(*history.changelog);
    const auto *histories = at(changelog, {"histories"});
    if (!histories || !histories->is_array())
        return changes;
    for (const boost::json::value &change : histories->get_array()) {
        QVariantList items;
        if (const auto *list = at(change, {"items"}); list && list->is_array()) {
            for (const boost::json::value &item : list->get_array()) {
                const history_text::ChangeText text = history_text::changeText(item, services.crashes);
                items.append(QVariantMap{{QStringLiteral("title"), text.title},
                                         {QStringLiteral("from"), text.from},
                                         {QStringLiteral("to"), text.to}});
            }
        }
        const QDateTime created = jiraTime(stringAt(at(change, {"created"})));
        // Prepending turns the order round: entries A, B, C come out as C, B, A. No dates are
        // compared, so newest first rests on the answer listing its oldest entry first. An
        // unreadable date leaves "ago" empty but keeps the row.
        changes.prepend(QVariantMap{{QStringLiteral("author"), stringAt(at(change, {"author", "displayName"}))},
                                    {QStringLiteral("avatar"), stringAt(at(change, {"author", "avatarUrls", "48x48"}))},
                                    {QStringLiteral("ago"), created.isValid() ? history_text::timeAgo(created, now) : QString()},
                                    {QStringLiteral("items"), items}});
    }
    return changes;
}

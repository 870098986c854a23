/*
 * Turns a list of issue keys into a JSON history once, at the install, and answers each request
 * with those same bytes, whatever the request asks.
 */
#include "support/fake_jira/notification_history_routes.h"

#include "support/fake_jira/fake_jira.h"

#include <boost/json.hpp>

namespace fake_jira {

void NotificationHistoryRoutes::installCloudHistory(FakeJira &backend, QStringList issueKeys, QString day)
{
    boost::json::array history;
    // The id comes from the position, not the key: "A-1" given twice makes "h-0" and "h-1". The
    // entries share one time of day, and an empty list answers "[]".
    for (qsizetype i = 0; i < issueKeys.size(); ++i) {
        const std::string key = issueKeys.at(i).toStdString();
        history.push_back(boost::json::object{{"id", "h-" + std::to_string(i)},
                                              {"notificationTitle", key + " was updated"},
                                              {"notificationMessage", "Demo updated " + key},
                                              {"issueKey", key},
                                              {"notificationDate", day.toStdString() + "T09:00:00Z"}});
    }
    const QByteArray body = QByteArray::fromStdString(boost::json::serialize(history));
    backend.route("GET", QStringLiteral("/NotificationsHistory"),
                  [body](const RecordedRequest &, const RouteParams &) { return FakeResponse::json(body); });
}

} // namespace fake_jira

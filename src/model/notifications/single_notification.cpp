#include "model/notifications/single_notification.h"

#include "model/json_reader.h"

namespace model {

namespace {

// The add-on and the cloud backend name some members differently.
OptString either(const JsonReader &r, std::string_view key, std::string_view otherKey)
{
    return r.has(key) ? r.text(key) : r.text(otherKey);
}

} // namespace

SingleNotification SingleNotification::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SingleNotification");
    SingleNotification notification;
    notification.id = r.asText("id");
    notification.actionMaker = r.text("ActionMaker");
    notification.avatar = r.text("Avatar");
    notification.isCustomEvent = r.text("IsCustomEvent");
    notification.issueKey = either(r, "IssueKey", "issueKey");
    notification.message = either(r, "Message", "notificationMessage");
    notification.notificationDate = either(r, "NotificationDate", "notificationDate");
    notification.title = either(r, "Title", "notificationTitle");
    if (const boost::json::value *stamp = r.find("NotificationDateAsTimestamp")) {
        if (const auto *text = stamp->if_string()) {
            bool ok = false;
            const qint64 number = JsonReader::toQString(*text).toLongLong(&ok);
            if (!ok)
                r.fail("NotificationDateAsTimestamp", "a number");
            notification.notificationDateAsTimestamp = number;
        } else {
            notification.notificationDateAsTimestamp = r.integer("NotificationDateAsTimestamp");
        }
    }
    return notification;
}

} // namespace model

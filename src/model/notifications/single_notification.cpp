/*
 * Reads one notification from the add-on or the cloud backend into a common record, and answers
 * whether its issue should be searched for. An entry starts without an issue; isEligible picks
 * those worth a search, and decoratedWith then makes the copy that carries the result.
 */
#include "model/notifications/single_notification.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/notifications/addon_number.h"

namespace model {

namespace {

// The add-on and the cloud backend name some members differently.
OptString either(const JsonReader &r, std::string_view key, std::string_view otherKey)
{
    // Presence of the first key decides, not its content: with both "IssueKey" and "issueKey"
    // there, only "IssueKey" is read.
    return r.has(key) ? r.text(key) : r.text(otherKey);
}

} // namespace

SingleNotification SingleNotification::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SingleNotification");
    SingleNotification notification;
    notification.id = r.asText("id");
    notification.notificationDateAsTimestamp = addonNumber(r, "NotificationDateAsTimestamp");
    notification.notificationDate = either(r, "NotificationDate", "notificationDate");
    notification.message = either(r, "Message", "notificationMessage");
    notification.actionMaker = r.text("ActionMaker");
    notification.title = either(r, "Title", "notificationTitle");
    notification.issueKey = either(r, "IssueKey", "issueKey");
    notification.isCustomEvent = r.text("IsCustomEvent");
    notification.avatar = r.text("Avatar");
    return notification;
}

boost::json::object SingleNotification::toJson() const
{
    // One spelling is written whichever was read: a title that came as "notificationTitle" goes
    // out as "Title".
    return JsonWriter(9)
        .add("id", id)
        .add("NotificationDateAsTimestamp", notificationDateAsTimestamp)
        .add("NotificationDate", notificationDate)
        .add("Message", message)
        .add("ActionMaker", actionMaker)
        .add("Title", title)
        .add("IssueKey", issueKey)
        .add("IsCustomEvent", isCustomEvent)
        .add("Avatar", avatar)
        .take();
}

bool SingleNotification::isCustom() const
{
    // An absent flag counts as not custom, as does any other text, such as "1".
    return isCustomEvent.value_or(QString()).toLower() == QLatin1String("true");
}

bool SingleNotification::isEligible() const
{
    return issueKey.has_value() && !isCustom();
}

SingleNotification SingleNotification::decoratedWith(IssuePtr found) const
{
    SingleNotification copy(*this);
    // The defaulted == compares ids too, so the copy differs from an original that had one.
    copy.id.reset();
    copy.issue = found ? std::move(found) : std::make_shared<Issue>();
    return copy;
}

} // namespace model

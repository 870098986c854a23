/*
 * Maps one add-on notification between JSON and its record, member by member. The two methods use
 * the same capitalised keys, so a renamed key has to change in both.
 */
#include "model/notifications/single_jira_notification.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/notifications/addon_number.h"

namespace model {

SingleJiraNotification SingleJiraNotification::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SingleJiraNotification");
    SingleJiraNotification notification;
    // This member goes through addonNumber, as "total" does in the list response, and not through
    // the plain text reader.
    notification.notificationDateAsTimestamp = addonNumber(r, "NotificationDateAsTimestamp");
    notification.notificationDate = r.text("NotificationDate");
    notification.message = r.text("Message");
    notification.title = r.text("Title");
    notification.issueKey = r.text("IssueKey");
    notification.avatar = r.text("Avatar");
    notification.summary = r.text("Summary");
    notification.issueTypeUrl = r.text("IssueTypeUrl");
    // Taken without asking for a particular type, unlike the text members around it.
    notification.status = r.anyValue("Status");
    notification.isCustomEvent = r.text("IsCustomEvent");
    notification.actionMaker = r.text("ActionMaker");
    return notification;
}

boost::json::object SingleJiraNotification::toJson() const
{
    // The argument equals the number of members added below; a new member changes both.
    return JsonWriter(11)
        .add("NotificationDateAsTimestamp", notificationDateAsTimestamp)
        .add("NotificationDate", notificationDate)
        .add("Message", message)
        .add("Title", title)
        .add("IssueKey", issueKey)
        .add("Avatar", avatar)
        .add("Summary", summary)
        .add("IssueTypeUrl", issueTypeUrl)
        .add("Status", status)
        .add("IsCustomEvent", isCustomEvent)
        .add("ActionMaker", actionMaker)
        .take();
}

} // namespace model

#pragma once

#include "model/json_types.h"

namespace model {

/// One entry of the add-on's "notificationlist" answer as the badge count reads it.
struct SingleJiraNotification
{
    OptInt notificationDateAsTimestamp;
    OptString notificationDate;
    OptString message;
    OptString title;
    OptString issueKey;
    OptString avatar;
    OptString summary;
    OptString issueTypeUrl;
    /// Whatever the add-on sends, kept as read (null when absent).
    boost::json::value status;
    OptString isCustomEvent;
    OptString actionMaker;

    static SingleJiraNotification fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

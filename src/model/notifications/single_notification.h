#pragma once

#include "model/json_types.h"

namespace model {

/// One notification of the add-on's list or the cloud backend's history.
struct SingleNotification
{
    /// Read as text.
    OptString id;
    OptString actionMaker;
    OptString avatar;
    OptString isCustomEvent;
    OptString issueKey;
    OptString message;
    OptString notificationDate;
    OptString title;
    OptInt notificationDateAsTimestamp;

    static SingleNotification fromJson(const boost::json::value &json);
};

} // namespace model

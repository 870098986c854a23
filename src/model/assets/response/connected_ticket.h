/*
 * Holds the summary of a Jira issue as it is shown beside an Assets object.
 */
#pragma once

#include "model/assets/response/priority.h"
#include "model/assets/response/status.h"
#include "model/assets/response/type.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// A Jira issue connected to an Assets object.
struct ConnectedTicket
{
    OptString workspaceId;
    OptString globalId;
    OptString key;
    OptString id;
    OptString reporter;
    OptString created;
    OptString updated;
    OptString title;
    std::optional<Status> status;
    // A nested record here, unlike the whole number called type in HistoryActivity.
    std::optional<Type> type;
    std::optional<Priority> priority;

    static ConnectedTicket fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // Compares the three nested records as well, so a changed status alone makes two otherwise
    // equal issues differ.
    bool operator==(const ConnectedTicket &) const = default;
};

} // namespace model::assets::response

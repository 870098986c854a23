#pragma once

#include "model/worklog_item.h"

#include <QList>

namespace model {

/// One page of an issue's work logs.
struct WorkLog
{
    OptInt startAt;
    OptInt maxResults;
    OptInt total;
    /// A null element reads as an empty work log entry.
    QList<WorklogItem> worklogs;

    static WorkLog fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

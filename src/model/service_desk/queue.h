/*
 * Holds a service-desk queue as read from JSON; single values can be absent, while columns is a
 * plain list.
 */
#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// A service-desk queue.
struct Queue
{
    OptInt id;
    OptString name;
    OptString jql;
    OptString completeJql;
    OptInt order;
    QList<QString> columns;

    static Queue fromJson(const boost::json::value &json);
};

} // namespace model

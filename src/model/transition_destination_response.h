#pragma once

#include "model/transitions.h"

#include <QList>

namespace model {

/// The transitions an issue can take, in the server's order.
struct TransitionDestinationResponse
{
    QList<Transitions> transitions;

    static TransitionDestinationResponse fromJson(const boost::json::value &json);
    /// Takes the transitions' field objects over without copying them.
    static TransitionDestinationResponse fromJson(boost::json::value &&json);
    boost::json::object toJson() const;
};

} // namespace model

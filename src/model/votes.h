#pragma once

#include "model/voter.h"

#include <QList>

namespace model {

/// The vote summary of an issue.
struct Votes
{
    OptString self;
    OptInt votes;
    /// Whether the current user voted.
    OptBool hasVoted;
    QList<Voter> voters;

    static Votes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    Votes copyWith(bool hasVoted, const std::optional<QList<Voter>> &voters = std::nullopt,
                   OptInt votes = std::nullopt) const;
};

} // namespace model

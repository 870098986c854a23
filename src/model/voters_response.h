#pragma once

#include "model/voter.h"

namespace model {

/// The votes of an issue and who cast them.
struct VotersResponse
{
    OptString self;
    OptInt votes;
    OptBool hasVoted;
    QList<Voter> voters;

    /// A missing "voters" gives an empty list.
    static VotersResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// Keeps `self`; a given value replaces the current one.
    VotersResponse copyWith(OptBool hasVoted = std::nullopt, std::optional<QList<Voter>> voters = std::nullopt,
                            OptInt votes = std::nullopt) const;
};

} // namespace model

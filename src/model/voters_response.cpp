/*
 * Carries an issue's vote count, the current flag and the list of voters between JSON and a
 * struct, and makes changed copies of it. The count is stored as sent and is not calculated from
 * the list.
 */
#include "model/voters_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

VotersResponse VotersResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "VotersResponse");
    return VotersResponse{r.text("self"), r.integer("votes"), r.flag("hasVoted"), r.list<Voter>("voters")};
}

boost::json::object VotersResponse::toJson() const
{
    // Starts as an empty array, so without voters the key is written as [].
    boost::json::array users;
    for (const Voter &voter : voters)
        users.push_back(voter.toJson());
    return JsonWriter(4)
        .add("self", self)
        .add("votes", votes)
        .add("hasVoted", hasVoted)
        .add("voters", boost::json::value(std::move(users)))
        .take();
}

// An empty list that is given does replace the voters; only nullopt keeps them. The list arrives
// by value, so it can be moved into the copy.
VotersResponse VotersResponse::copyWith(OptBool hasVoted, std::optional<QList<Voter>> voters, OptInt votes) const
{
    VotersResponse copy(*this);
    if (hasVoted)
        copy.hasVoted = hasVoted;
    if (voters)
        copy.voters = std::move(*voters);
    if (votes)
        copy.votes = votes;
    return copy;
}

} // namespace model

/*
 * Reads, writes and copies an issue's vote summary. The number of votes and the list of voters are
 * separate values that callers keep in step.
 */
#include "model/votes.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Votes Votes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Votes");
    Votes votes;
    votes.self = r.text("self");
    votes.votes = r.integer("votes");
    votes.hasVoted = r.flag("hasVoted");
    votes.voters = r.list<Voter>("voters");
    return votes;
}

boost::json::object Votes::toJson() const
{
    return JsonWriter(4).add("self", self).add("votes", votes).add("hasVoted", hasVoted).add("voters", voters).take();
}

// The flag is always replaced, the rest only when given. With 2 votes, passing true and a list of
// three voters still leaves the count at 2 unless 3 is passed too.
Votes Votes::copyWith(bool hasVoted, const std::optional<QList<Voter>> &voters, OptInt votes) const
{
    Votes copy(*this);
    copy.hasVoted = hasVoted;
    if (voters)
        copy.voters = *voters;
    if (votes)
        copy.votes = votes;
    return copy;
}

} // namespace model

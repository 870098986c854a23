/*
 * Holds the answer to a watchers request, reads and writes it, and makes updated copies after a
 * change. Count and list are stored side by side without being compared.
 */
#include "model/watchers_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

WatchersResponse WatchersResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "WatchersResponse");
    WatchersResponse response;
    response.self = r.text("self");
    response.isWatching = r.flag("isWatching");
    response.watchCount = r.integer("watchCount");
    response.watchers = r.list<Watcher>("watchers");
    return response;
}

boost::json::object WatchersResponse::toJson() const
{
    return JsonWriter(4)
        .add("self", self)
        .add("isWatching", isWatching)
        .add("watchCount", watchCount)
        .add("watchers", watchers)
        .take();
}

// Flag and list are always replaced, so passing an empty list removes the watchers. The count
// stays as it was unless given: 4 remains 4 whatever the length of the new list.
WatchersResponse WatchersResponse::copyWith(bool isWatching, const QList<Watcher> &watchers, OptInt watchCount) const
{
    WatchersResponse copy(*this);
    copy.isWatching = isWatching;
    copy.watchers = watchers;
    if (watchCount)
        copy.watchCount = watchCount;
    return copy;
}

} // namespace model

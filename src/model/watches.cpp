/*
 * Reads, writes and copies the watch summary of an issue, with its count placed before the flag in
 * the JSON.
 */
#include "model/watches.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Watches Watches::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Watches");
    Watches watches;
    watches.self = r.text("self");
    watches.watchCount = r.integer("watchCount");
    watches.isWatching = r.flag("isWatching");
    watches.watchers = r.list<Watcher>("watchers");
    return watches;
}

boost::json::object Watches::toJson() const
{
    return JsonWriter(4)
        .add("self", self)
        .add("watchCount", watchCount)
        .add("isWatching", isWatching)
        .add("watchers", watchers)
        .take();
}

// Only the flag is mandatory. Without a list the current watchers stay, and a given empty list
// clears them; the count does not follow the list, so going from 3 to 4 watchers means passing 4
// as well.
Watches Watches::copyWith(bool isWatching, OptInt watchCount, const std::optional<QList<Watcher>> &watchers) const
{
    Watches copy(*this);
    copy.isWatching = isWatching;
    if (watchCount)
        copy.watchCount = watchCount;
    if (watchers)
        copy.watchers = *watchers;
    return copy;
}

} // namespace model

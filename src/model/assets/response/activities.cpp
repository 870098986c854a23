/*
 * Chooses the record type by the activityType text when reading, and by the alternative the
 * variant holds when writing.
 */
#include "model/assets/response/activities.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Activities Activities::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Activities");
    Activities entry;
    entry.activityType = r.text("activityType");
    const boost::json::value *activity = r.find("activity");
    // The type text must be read by now, as it selects the reader. The comparison is
    // case-sensitive, and an absent type matches neither branch, so the variant stays at
    // monostate.
    if (activity && entry.activityType == QLatin1String("history"))
        entry.activity = HistoryActivity::fromJson(*activity);
    else if (activity && entry.activityType == QLatin1String("comment"))
        entry.activity = CommentActivity::fromJson(*activity);
    return entry;
}

boost::json::object Activities::toJson() const
{
    JsonWriter w(2);
    // For monostate neither branch runs, and the entry is written with activityType alone.
    if (const auto *history = std::get_if<HistoryActivity>(&activity))
        w.add("activity", boost::json::value(history->toJson()));
    else if (const auto *comment = std::get_if<CommentActivity>(&activity))
        w.add("activity", boost::json::value(comment->toJson()));
    return w.add("activityType", activityType).take();
}

} // namespace model::assets::response

/*
 * Converts three avatar sizes, accepting two key names for the medium one but writing just one.
 */
#include "model/avatar_urls.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

AvatarUrls AvatarUrls::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AvatarUrls");
    AvatarUrls urls;
    urls.x48 = r.text("48x48");
    urls.x24 = r.text("24x24");
    // The key "medium" wins when both exist: "medium": "a" with "32x32": "b" reads as "a" and is
    // written as "32x32": "a".
    urls.medium = r.has("medium") ? r.text("medium") : r.text("32x32");
    return urls;
}

boost::json::object AvatarUrls::toJson() const
{
    return JsonWriter(3).add("48x48", x48).add("24x24", x24).add("32x32", medium).take();
}

} // namespace model

/*
 * Maps four avatar sizes between JSON keys such as "48x48" and members such as `x48`; reading and
 * writing go through the keys in the same order, largest first.
 */
#include "model/field_meta/avatar_urls.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::field_meta {

AvatarUrls AvatarUrls::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AvatarUrls");
    AvatarUrls urls;
    urls.x48 = r.text("48x48");
    urls.x24 = r.text("24x24");
    urls.x16 = r.text("16x16");
    urls.x32 = r.text("32x32");
    return urls;
}

boost::json::object AvatarUrls::toJson() const
{
    return JsonWriter(4).add("48x48", x48).add("24x24", x24).add("16x16", x16).add("32x32", x32).take();
}

} // namespace model::field_meta

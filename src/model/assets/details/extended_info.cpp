/*
 * Reads and writes two optional yes/no facts about an object, which ObjectDetails carries as a
 * nested record.
 */
#include "model/assets/details/extended_info.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::details {

ExtendedInfo ExtendedInfo::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ExtendedInfo");
    ExtendedInfo record;
    // Read with the reader's own flag, not with the looseBool used for list objects.
    record.openIssuesExists = r.flag("openIssuesExists");
    record.attachmentsExists = r.flag("attachmentsExists");
    return record;
}

boost::json::object ExtendedInfo::toJson() const
{
    JsonWriter w(2);
    w.add("openIssuesExists", openIssuesExists);
    w.add("attachmentsExists", attachmentsExists);
    return w.take();
}

} // namespace model::assets::details

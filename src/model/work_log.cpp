#include "model/work_log.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

WorkLog WorkLog::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "WorkLog");
    WorkLog page;
    page.startAt = r.integer("startAt");
    page.maxResults = r.integer("maxResults");
    page.total = r.integer("total");
    if (const boost::json::value *worklogs = r.find("worklogs")) {
        const boost::json::array *array = worklogs->if_array();
        if (!array)
            r.fail("worklogs", "an array");
        const boost::json::value empty = boost::json::object();
        for (const boost::json::value &element : *array)
            page.worklogs.append(WorklogItem::fromJson(element.is_null() ? empty : element));
    }
    return page;
}

boost::json::object WorkLog::toJson() const
{
    return JsonWriter(4)
        .add("startAt", startAt)
        .add("maxResults", maxResults)
        .add("total", total)
        .add("worklogs", worklogs)
        .take();
}

} // namespace model

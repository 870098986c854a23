/*
 * Reads and writes the parts of a whole board view, each part converting itself, and offers a
 * shortcut to its issues.
 */
#include "model/boards/all_board_data_response.h"

#include "model/json_writer.h"

namespace model {

AllBoardDataResponse AllBoardDataResponse::fromJson(const boost::json::value &json)
{
    using namespace board_data;
    const JsonReader r(json, "AllBoardDataResponse");
    // Read for its kind only; the result is dropped, so toJson does not write this key at the top
    // level.
    r.integer("rapidViewId");
    // The braces fill the members by position, so this order must follow the declaration in the
    // header.
    return AllBoardDataResponse{r.record<ColumnsData>("columnsData"), r.record<SwimlanesData>("swimlanesData"),
                                r.record<IssuesData>("issuesData"),   r.record<OrderData>("orderData"),
                                r.record<SprintsData>("sprintsData"), r.record<EtagData>("etagData"),
                                r.record<EpicData>("epicData"),       r.flag("emptyFilterBoard"),
                                r.text("cardColorStrategy")};
}

boost::json::object AllBoardDataResponse::toJson() const
{
    JsonWriter w(9);
    // Leaves out the key of a part that is absent; the last two fields are handed to the writer
    // unconditionally.
    const auto part = [&w](std::string_view key, const auto &value) {
        if (value)
            w.add(key, value);
    };
    part("columnsData", columnsData);
    part("swimlanesData", swimlanesData);
    part("issuesData", issuesData);
    part("orderData", orderData);
    part("sprintsData", sprintsData);
    part("etagData", etagData);
    part("epicData", epicData);
    w.add("emptyFilterBoard", emptyFilterBoard).add("cardColorStrategy", cardColorStrategy);
    return w.take();
}

QList<board_data::Issue> AllBoardDataResponse::issues() const
{
    // Two levels may be missing, the part and its list; both cases give an empty list.
    return issuesData && issuesData->issues ? *issuesData->issues : QList<board_data::Issue>();
}

} // namespace model

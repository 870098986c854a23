/*
 * Converts the parts of the older board resource from and to JSON. Containers such as IssuesData
 * and SwimlanesData read their nested records through the reader, which leads down to the leaf
 * types. Several parts carry their own rapidViewId, and nothing here compares them. The fromJson
 * methods fill members by position, so their argument order is tied to the member order of each
 * type.
 */
#include "model/boards/board_data/all_board_data_parts.h"

#include "model/json_writer.h"

namespace model::board_data {

namespace {

// Keeps missing and empty apart: no value leaves the key out, while an empty list is still written
// as an empty array.
template<class T>
void addListWhenPresent(JsonWriter &w, std::string_view key, const std::optional<QList<T>> &list)
{
    if (list)
        w.add(key, JsonWriter::array(*list));
}

} // namespace

Columns Columns::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Columns");
    // The statistics value goes through the decimal helper instead of the integer read; toJson
    // uses the matching toValue to write it.
    return Columns{r.integer("id"), r.text("name"), r.textList("statusIds"), decimal(r, "statisticsFieldValue")};
}

boost::json::object Columns::toJson() const
{
    return JsonWriter(4)
        .add("id", id).add("name", name)
        .add("statusIds", boost::json::value(JsonWriter::array(statusIds)))
        .add("statisticsFieldValue", board_data::toValue(statisticsFieldValue))
        .take();
}

ColumnsData ColumnsData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ColumnsData");
    // An optional list, so that toJson can leave out columns that were never sent.
    return ColumnsData{r.integer("rapidViewId"), r.optionalList<Columns>("columns")};
}

boost::json::object ColumnsData::toJson() const
{
    JsonWriter w(2);
    w.add("rapidViewId", rapidViewId);
    addListWhenPresent(w, "columns", columns);
    return w.take();
}

Swimlanes Swimlanes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Swimlanes");
    // Read for its kind only; the epic is not stored and so is not written back.
    r.text("epic");
    // Name, query and description are adjacent texts, and the two flags are adjacent too; swapping
    // either group would compile but mix the values.
    return Swimlanes{r.integer("id"),          r.text("name"),
                     r.text("query"),          r.text("description"),
                     integerList(r, "issueIds"), r.flag("maxIssuesExceeded"),
                     r.flag("defaultSwimlane")};
}

boost::json::object Swimlanes::toJson() const
{
    boost::json::array ids;
    // Ids are copied one by one in their stored order, duplicates included; no ids give an empty
    // array, and the key is still written.
    for (qint64 issueId : issueIds)
        ids.emplace_back(issueId);
    return JsonWriter(7)
        .add("id", id).add("name", name).add("query", query).add("description", description)
        .add("issueIds", boost::json::value(std::move(ids)))
        .add("maxIssuesExceeded", maxIssuesExceeded).add("defaultSwimlane", defaultSwimlane)
        .take();
}

CustomSwimlanesData CustomSwimlanesData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CustomSwimlanesData");
    // This level only wraps the list: SwimlanesData holds this record, which holds the swimlanes.
    return CustomSwimlanesData{r.optionalList<Swimlanes>("swimlanes")};
}

boost::json::object CustomSwimlanesData::toJson() const
{
    JsonWriter w(1);
    addListWhenPresent(w, "swimlanes", swimlanes);
    return w.take();
}

SwimlanesData SwimlanesData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SwimlanesData");
    return SwimlanesData{r.integer("rapidViewId"), r.text("swimlaneStrategy"),
                         r.record<CustomSwimlanesData>("customSwimlanesData")};
}

boost::json::object SwimlanesData::toJson() const
{
    JsonWriter w(3);
    w.add("rapidViewId", rapidViewId).add("swimlaneStrategy", swimlaneStrategy);
    // Without custom swimlanes the whole nested object is left out, so two keys are written
    // instead of three.
    if (customSwimlanesData)
        w.add("customSwimlanesData", customSwimlanesData);
    return w.take();
}

Projects Projects::fromJson(const boost::json::value &json)
{
    // The label carries the namespace, unlike the others in this file.
    const JsonReader r(json, "board_data::Projects");
    // Only the id is kept; other project data in the answer is ignored.
    return Projects{r.integer("id")};
}

boost::json::object Projects::toJson() const
{
    return JsonWriter(1).add("id", id).take();
}

IssuesData IssuesData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssuesData");
    // Issues and projects are separate optional lists, so either may be absent while the other is
    // filled. The three flags after them must stay in member order.
    return IssuesData{r.integer("rapidViewId"),   r.optionalList<Issue>("issues"),
                      r.optionalList<Projects>("projects"), r.flag("canRelease"),
                      r.flag("hasBulkChangePermission"),    r.flag("issueArchivingEnabled")};
}

boost::json::object IssuesData::toJson() const
{
    JsonWriter w(6);
    w.add("rapidViewId", rapidViewId);
    // Each list decides for itself whether its key appears; with both absent, four of the six keys
    // remain.
    addListWhenPresent(w, "issues", issues);
    addListWhenPresent(w, "projects", projects);
    w.add("canRelease", canRelease).add("hasBulkChangePermission", hasBulkChangePermission)
        .add("issueArchivingEnabled", issueArchivingEnabled);
    return w.take();
}

CanRankPerProject CanRankPerProject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CanRankPerProject");
    // One entry pairs a project's id and key with its own ranking permission.
    return CanRankPerProject{r.integer("projectId"), r.text("projectKey"), r.flag("canRank")};
}

boost::json::object CanRankPerProject::toJson() const
{
    return JsonWriter(3).add("projectId", projectId).add("projectKey", projectKey).add("canRank", canRank).take();
}

OrderData OrderData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "OrderData");
    return OrderData{r.integer("rapidViewId"), r.flag("rankable"), r.integer("rankCustomFieldId"),
                     r.optionalList<CanRankPerProject>("canRankProject")};
}

boost::json::object OrderData::toJson() const
{
    JsonWriter w(4);
    w.add("rapidViewId", rapidViewId).add("rankable", rankable).add("rankCustomFieldId", rankCustomFieldId);
    addListWhenPresent(w, "canRankPerProject", canRankPerProject);
    return w.take();
}

SprintsData SprintsData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SprintsData");
    // Takes only the permission to manage sprints; the sprints themselves are not read here.
    return SprintsData{r.integer("rapidViewId"), r.flag("canManageSprints")};
}

boost::json::object SprintsData::toJson() const
{
    return JsonWriter(2).add("rapidViewId", rapidViewId).add("canManageSprints", canManageSprints).take();
}

EtagData EtagData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EtagData");
    // The filters and sprints are read as texts here, not as lists, and go back out unchanged in
    // form. The flag at the end is separate from the one of the same name on the whole response.
    return EtagData{r.integer("rapidViewId"), r.integer("issueCount"), r.integer("lastUpdated"),
                    r.text("quickFilters"),   r.text("sprints"),       r.text("etag"),
                    r.flag("emptyFilterBoard")};
}

boost::json::object EtagData::toJson() const
{
    return JsonWriter(7)
        .add("rapidViewId", rapidViewId).add("issueCount", issueCount).add("lastUpdated", lastUpdated)
        .add("quickFilters", quickFilters).add("sprints", sprints).add("etag", etag)
        .add("emptyFilterBoard", emptyFilterBoard)
        .take();
}

EpicData EpicData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EpicData");
    // Only the number of epics is kept, and this part has no rapidViewId of its own.
    return EpicData{r.integer("epicsCount")};
}

boost::json::object EpicData::toJson() const
{
    return JsonWriter(1).add("epicsCount", epicsCount).take();
}

} // namespace model::board_data

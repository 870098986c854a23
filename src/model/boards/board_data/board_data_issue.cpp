/*
 * Turns one issue of the older board data, with its nested epic, statistic and time records, from
 * JSON into structs and back. Issue::fromJson drives the reading and asks the reader for the
 * nested records, and ColumnStatistic in turn asks for its StatFieldValue. Writing runs the same
 * way in reverse but treats fields in two ways: some go to the writer as they are, others pass
 * through addWhenPresent and lose their key when empty. Nothing is shared between calls, so the
 * records can be read and written in any order.
 */
#include "model/boards/board_data/board_data_issue.h"

#include "model/json_writer.h"

namespace model::board_data {

namespace {

// Drops the key itself when the optional is empty, instead of leaving the writer to deal with an
// empty value. The optional is passed on whole, so the same helper serves plain texts and nested
// records.
template<class T>
void addWhenPresent(JsonWriter &w, std::string_view key, const std::optional<T> &value)
{
    if (value)
        w.add(key, value);
}

} // namespace

EpicField EpicField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EpicField");
    // The values fill the struct by position, so this order must match the declaration in the
    // header. Many neighbours are OptString, and swapping two of them would still compile.
    return EpicField{r.text("id"),        r.text("label"),     r.flag("editable"),       r.text("renderer"),
                     r.integer("issueId"), r.text("summary"),  r.text("epicKey"),        r.text("epicColor"),
                     r.text("color"),      r.text("text"),     r.text("issueTypeId"),    r.text("issueTypeIconUrl"),
                     r.flag("canRemoveEpic")};
}

boost::json::object EpicField::toJson() const
{
    return JsonWriter(13)
        .add("id", id).add("label", label).add("editable", editable).add("renderer", renderer)
        .add("issueId", issueId).add("summary", summary).add("epicKey", epicKey).add("epicColor", epicColor)
        .add("color", color).add("text", text).add("issueTypeId", issueTypeId)
        .add("issueTypeIconUrl", issueTypeIconUrl).add("canRemoveEpic", canRemoveEpic)
        .take();
}

StatFieldValue StatFieldValue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "StatFieldValue");
    return StatFieldValue{decimal(r, "value"), r.text("text")};
}

boost::json::object StatFieldValue::toJson() const
{
    // The decimal goes through toValue, so an empty one becomes JSON null: a record with only the
    // text "3h" gives "value": null and "text": "3h".
    return JsonWriter(2).add("value", board_data::toValue(value)).add("text", text).take();
}

ColumnStatistic ColumnStatistic::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ColumnStatistic");
    return ColumnStatistic{r.text("statFieldId"), r.record<StatFieldValue>("statFieldValue")};
}

boost::json::object ColumnStatistic::toJson() const
{
    JsonWriter w(2);
    w.add("statFieldId", statFieldId);
    // Without a value record the object carries statFieldId but has no statFieldValue key.
    addWhenPresent(w, "statFieldValue", statFieldValue);
    return w.take();
}

TimeInColumn TimeInColumn::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TimeInColumn");
    return TimeInColumn{r.integer("enteredStatus"), r.integer("durationPreviously")};
}

boost::json::object TimeInColumn::toJson() const
{
    return JsonWriter(2).add("enteredStatus", enteredStatus).add("durationPreviously", durationPreviously).take();
}

Issue Issue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "board_data::Issue");
    Issue issue;
    issue.id = r.integer("id");
    issue.key = r.text("key");
    issue.hidden = r.flag("hidden");
    issue.typeId = r.text("typeId");
    issue.summary = r.text("summary");
    issue.priorityId = r.text("priorityId");
    issue.priorityUrl = r.text("priorityUrl");
    issue.done = r.flag("done");
    issue.assignee = r.text("assignee");
    issue.epicField = r.record<EpicField>("epicField");
    issue.typeUrl = r.text("typeUrl");
    issue.flagged = r.flag("flagged");
    issue.color = r.text("color");
    issue.assigneeName = r.text("assigneeName");
    issue.avatarUrl = r.text("avatarUrl");
    issue.hasCustomUserAvatar = r.flag("hasCustomUserAvatar");
    issue.columnStatistic = r.record<ColumnStatistic>("columnStatistic");
    issue.estimateStatisticRequired = r.flag("estimateStatisticRequired");
    issue.statusId = r.text("statusId");
    issue.timeInColumn = r.record<TimeInColumn>("timeInColumn");
    issue.projectId = r.integer("projectId");
    issue.extraFields = r.optionalList<ExtraFields>("extraFields");
    // Read for their kinds only.
    r.text("epic");
    // These results are dropped on purpose: the struct has no fields for them, so toJson cannot
    // write them back.
    r.text("epicId");
    r.text("parentKey");
    return issue;
}

boost::json::object Issue::toJson() const
{
    // 21 is the number of keys added below when every optional part is present; change it together
    // with the add calls.
    JsonWriter w(21);
    w.add("id", id).add("key", key).add("hidden", hidden).add("typeId", typeId).add("summary", summary)
        .add("priorityId", priorityId).add("done", done).add("assignee", assignee).add("assigneeName", assigneeName)
        .add("avatarUrl", avatarUrl).add("hasCustomUserAvatar", hasCustomUserAvatar);
    addWhenPresent(w, "columnStatistic", columnStatistic);
    w.add("estimateStatisticRequired", estimateStatisticRequired).add("statusId", statusId);
    // From here the key is left out when the field is empty, unlike hidden or assignee above,
    // which go to the writer either way.
    addWhenPresent(w, "typeUrl", typeUrl);
    addWhenPresent(w, "color", color);
    addWhenPresent(w, "priorityUrl", priorityUrl);
    addWhenPresent(w, "timeInColumn", timeInColumn);
    w.add("projectId", projectId);
    // A list that is present but empty is still written, as an empty array; only a missing list
    // leaves the key out. The check must also come first because the list is dereferenced.
    if (extraFields)
        w.add("extraFields", JsonWriter::array(*extraFields));
    addWhenPresent(w, "epicField", epicField);
    return w.take();
}

} // namespace model::board_data

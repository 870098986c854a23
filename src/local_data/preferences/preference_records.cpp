#include "local_data/preferences/preference_records.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace stored {

using model::JsonReader;
using model::JsonWriter;

namespace {
std::optional<QDateTime> dateOf(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(JsonReader::toQString(value->get_string()), Qt::ISODateWithMs);
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

boost::json::value dateJson(const std::optional<QDateTime> &date)
{
    return date ? JsonWriter::toValue(date->toString(Qt::ISODateWithMs)) : boost::json::value();
}

boost::json::value optionsJson(const std::optional<QList<FilterOption>> &options)
{
    return options ? boost::json::value(JsonWriter::array(*options)) : boost::json::value();
}
} // namespace

BoardQuickFilter BoardQuickFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardQuickFilter");
    BoardQuickFilter filter;
    filter.id = r.integer("id");
    filter.jql = r.text("jql");
    filter.name = r.text("name");
    filter.isSelected = true;
    return filter;
}

boost::json::object BoardQuickFilter::toJson() const
{
    return JsonWriter(3).add("id", id).add("jql", jql).add("name", name).take();
}

Queue Queue::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Queue");
    Queue queue;
    queue.id = r.integer("id");
    queue.name = r.text("name");
    queue.jql = r.text("jql");
    queue.completeJql = r.text("completeJql");
    queue.order = r.integer("order");
    queue.columns = r.textList("columns");
    return queue;
}

boost::json::object Queue::toJson() const
{
    return JsonWriter(2).add("id", id).add("completeJql", completeJql).take();
}

FilterOption FilterOption::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterOption");
    const QString term = r.textOrEmpty("jqlTerm");
    return FilterOption{term, term, r.flag("isSelected").value_or(false)};
}

boost::json::object FilterOption::toJson() const
{
    return JsonWriter(2).add("jqlTerm", jqlTerm).add("isSelected", isSelected).take();
}

FilterData FilterData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterData");
    FilterData data;
    data.assignedToMe = r.flag("assignedToMe").value_or(false);
    data.dueThisWeek = r.flag("dueThisWeek").value_or(false);
    data.doneItems = r.flag("doneItems").value_or(false);
    data.dateRangeStart = dateOf(r, "dateRangeStart");
    data.dateRangeEnd = dateOf(r, "dateRangeEnd");
    data.createdFrom = dateOf(r, "createdFrom");
    data.createdTo = dateOf(r, "createdTo");
    data.updatedFrom = dateOf(r, "updatedFrom");
    data.updatedTo = dateOf(r, "updatedTo");
    data.assignees = r.list<FilterOption>("assignees");
    data.reporters = r.list<FilterOption>("reporters");
    data.statuses = r.list<FilterOption>("statuses");
    data.issueTypes = r.list<FilterOption>("issueTypes");
    data.labels = r.list<FilterOption>("labels");
    data.priorities = r.list<FilterOption>("priorities");
    return data;
}

boost::json::object FilterData::toJson() const
{
    return JsonWriter(15)
        .add("assignedToMe", assignedToMe)
        .add("dueThisWeek", dueThisWeek)
        .add("doneItems", doneItems)
        .add("dateRangeStart", dateJson(dateRangeStart))
        .add("dateRangeEnd", dateJson(dateRangeEnd))
        .add("createdFrom", dateJson(createdFrom))
        .add("createdTo", dateJson(createdTo))
        .add("updatedFrom", dateJson(updatedFrom))
        .add("updatedTo", dateJson(updatedTo))
        .add("assignees", optionsJson(assignees))
        .add("reporters", optionsJson(reporters))
        .add("statuses", optionsJson(statuses))
        .add("issueTypes", optionsJson(issueTypes))
        .add("labels", optionsJson(labels))
        .add("priorities", optionsJson(priorities))
        .take();
}

} // namespace stored

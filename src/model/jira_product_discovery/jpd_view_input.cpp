/*
 * Builds the input object that saves a view, merging the stored view with the choices made on it.
 * The name and emoji prefer a choice and fall back to the view; the fields, filter, sort and
 * vertical grouping come from the choices alone; the rest comes mainly from the view. Field
 * references shrink to their keys, except in matrix axes. Some members are left out when absent
 * and others are sent as null or an empty list, so the two forms must not be swapped.
 */
#include "model/jira_product_discovery/jpd_views.h"

#include "model/json_writer.h"

#include <boost/json/array.hpp>

namespace model::jpd_views {

namespace {

// The key is the field's id, which PolarisField::fromJson fills from "id" or, without one, from
// "key".
boost::json::value keyOf(const std::optional<PolarisField> &field)
{
    return field ? JsonWriter::toValue(field->id) : boost::json::value(nullptr);
}

// A list the view holds as read; an absent one is sent empty.
boost::json::value listOrEmpty(const boost::json::value &value)
{
    return value.is_array() ? value : boost::json::value(boost::json::array{});
}

// The hidden fields are read as field references and written as their keys.
boost::json::array hiddenKeys(const boost::json::value &hidden)
{
    // [{"id": "a"}, {"key": "b"}] becomes ["a", "b"]; a value that is not a list gives an empty
    // one.
    boost::json::array keys;
    if (hidden.is_array())
        for (const boost::json::value &entry : hidden.as_array())
            keys.push_back(keyOf(PolarisField::fromJson(entry)));
    return keys;
}

} // namespace

// Always writes "axes", empty when there are none, and leaves out the type name that toJson
// includes.
boost::json::object MatrixConfig::toGraphQLJson() const
{
    boost::json::array list;
    for (const Axes &axis : axes.value_or(QList<Axes>()))
        list.push_back(axis.toJson());
    return boost::json::object{{"axes", std::move(list)}};
}

// A column without a field has no "field" key at all, whereas a missing size is sent as null.
boost::json::object TableColumnSizes::toGrapQLJson() const
{
    boost::json::object column;
    if (field)
        column["field"] = keyOf(field);
    column["size"] = size ? boost::json::value(*size) : boost::json::value(nullptr);
    return column;
}

boost::json::object Views::toGraphQLJson(const ViewInputChoices &choices) const
{
    boost::json::object input;
    input["name"] = JsonWriter::toValue(choices.name ? OptString(*choices.name) : name);
    // The emoji choice has three states: not set keeps the view's emoji, empty text removes it by
    // sending null, and other text replaces it.
    if (!choices.emoji)
        input["emoji"] = JsonWriter::toValue(emoji);
    else
        input["emoji"] = choices.emoji->isEmpty() ? boost::json::value(nullptr) : JsonWriter::toValue(*choices.emoji);
    if (description)
        input["description"] = description->toJson();
    boost::json::array fieldKeys;
    for (const QString &key : choices.fields)
        fieldKeys.push_back(JsonWriter::toValue(key));
    input["fields"] = std::move(fieldKeys);
    input["hidden"] = hiddenKeys(hidden);
    input["groupBy"] = keyOf(groupBy);
    input["verticalGroupBy"] = JsonWriter::toValue(choices.verticalGroupBy);
    input["groupValues"] = listOrEmpty(groupValues);
    // Sent empty whatever the view holds, unlike "groupValues" above.
    input["verticalGroupValues"] = boost::json::array{};
    input["hideEmptyGroups"] = hideEmptyGroups ? boost::json::value(*hideEmptyGroups) : boost::json::value(nullptr);
    input["hideEmptyColumns"] = hideEmptyColumns ? boost::json::value(*hideEmptyColumns) : boost::json::value(nullptr);
    input["filter"] = choices.filter;
    input["sort"] = choices.sort;
    input["sortMode"] = JsonWriter::toValue(sortMode);
    if (matrixConfig)
        input["matrixConfig"] = matrixConfig->toGraphQLJson();
    // This timestamp is the view's stored one; the next comes from the choices.
    input["lastCommentsViewedTimestamp"] = JsonWriter::toValue(lastCommentsViewedTimestamp);
    input["lastViewedTimestamp"] = JsonWriter::toValue(choices.lastViewedTimestamp);
    input["enabledAutoSave"] = choices.enabledAutoSave;
    input["fieldRollups"] = listOrEmpty(fieldRollups);
    // The key is written only if the view has column sizes; an existing but empty list is still
    // sent as [].
    if (tableColumnSizes) {
        boost::json::array columns;
        for (const TableColumnSizes &column : *tableColumnSizes)
            columns.push_back(column.toGrapQLJson());
        input["tableColumnSizes"] = std::move(columns);
    }
    input["layoutType"] = layoutType;
    return input;
}

} // namespace model::jpd_views

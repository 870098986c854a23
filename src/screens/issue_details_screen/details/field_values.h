#pragma once

#include "model/assignee.h"
#include "model/instance_field.h"
#include "model/status.h"

#include <boost/json/value.hpp>

#include <exception>
#include <optional>

/// Reading and writing the JSON values of an issue's fields.
namespace field_values {

/// The record read from the value; none for null or a value of another shape.
template<typename T>
std::optional<T> readValue(const boost::json::value &json)
{
    if (json.is_null())
        return std::nullopt;
    try {
        return T::fromJson(json);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

/// The list of records read from an array; empty for anything else, elements that fail left out.
template<typename T>
QList<T> readValues(const boost::json::value &json)
{
    QList<T> items;
    if (!json.is_array())
        return items;
    for (const auto &element : json.get_array()) {
        if (auto item = readValue<T>(element))
            items << std::move(*item);
    }
    return items;
}

template<typename T>
boost::json::value toJsonList(const QList<T> &items)
{
    boost::json::array out;
    for (const T &item : items)
        out.push_back(item.toJson());
    return out;
}

/// The schema's system key; empty without one.
QString systemOf(const model::InstanceField &field);
std::optional<QString> textOf(const boost::json::value &value);
model::Assignee assigneeOf(const model::JiraUser &user);
/// Puts the status into an issue object's "fields".
void setIssueStatus(boost::json::value &issue, const model::Status &status);
/// Whether the object's "id" is this text.
bool hasId(const boost::json::value &object, const QString &id);

} // namespace field_values

/*
 * Helpers over the raw JSON of issue fields that tolerate values of another shape: the readers
 * answer none or false, and the status writer leaves an issue that is not an object untouched.
 */
#include "screens/issue_details_screen/details/field_values.h"

#include <boost/json.hpp>

namespace field_values {

QString systemOf(const model::InstanceField &field)
{
    return field.schema ? field.schema->system.value_or(QString()) : QString();
}

std::optional<QString> textOf(const boost::json::value &value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
}

model::Assignee assigneeOf(const model::JiraUser &user)
{
    model::Assignee assignee;
    // Copies only the JiraUser part; whatever Assignee adds keeps its default.
    static_cast<model::JiraUser &>(assignee) = user;
    return assignee;
}

void setIssueStatus(boost::json::value &issue, const model::Status &status)
{
    if (!issue.is_object())
        return;
    // The lookup inserts a null "fields" when there is none; anything but an object is then
    // replaced by an empty one, so the write below succeeds.
    auto &fields = issue.get_object()["fields"];
    if (!fields.is_object())
        fields.emplace_object();
    fields.get_object()["status"] = status.toJson();
}

bool hasId(const boost::json::value &object, const QString &id)
{
    if (!object.is_object())
        return false;
    const auto *value = object.get_object().if_contains("id");
    // Only a text id can match: a numeric 10001 differs from "10001", as textOf gives none for it.
    return value && textOf(*value) == id;
}

} // namespace field_values

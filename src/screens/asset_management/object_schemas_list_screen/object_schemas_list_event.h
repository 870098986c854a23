#pragma once

#include <QString>

#include <variant>

namespace object_schemas_list {

/// Loads the workspace and its schemas: the screen's first frame and every pull.
struct GetWorkspace
{
    bool operator==(const GetWorkspace &) const = default;
};

/// The search field's text after its pause, also when it became empty.
struct SearchText
{
    QString text;
    bool operator==(const SearchText &) const = default;
};

/// The field's clear control, and closing the field.
struct ClearSearchText
{
    bool operator==(const ClearSearchText &) const = default;
};

using ObjectSchemasListEvent = std::variant<GetWorkspace, SearchText, ClearSearchText>;

} // namespace object_schemas_list

#pragma once

#include "model/instance_field_schema.h"

#include <QList>

#include <tuple>

namespace model {

/// A Jira field of the site's field list, or one field of an issue with its value (details
/// answer); value-equal on `id`.
struct InstanceField
{
    OptString id;
    OptString name;
    OptBool custom;
    OptBool orderable;
    OptBool searchable;
    OptBool navigable;
    QList<QString> clauseNames;
    std::optional<InstanceFieldSchema> schema;
    /// The value of the field (details answer only); null when empty.
    boost::json::value value;
    /// The rendered (HTML) value (details answer only); null when empty.
    boost::json::value renderedValue;
    /// Position among the chosen columns or sort keys.
    OptInt order;
    /// Whether the user chose it as a list column or sort key.
    OptBool chosen;
    /// Sort direction, true for ascending.
    OptBool asc;
    /// Selection mark of field pickers.
    OptBool isSelected;

    static InstanceField fromJson(const boost::json::value &json);
    /// A JSON null `value` counts as not given.
    InstanceField copyWith(OptBool asc = std::nullopt, OptBool chosen = std::nullopt,
                           OptBool isSelected = std::nullopt, OptInt order = std::nullopt,
                           const std::optional<boost::json::value> &value = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const InstanceField &other) const { return props() == other.props(); }
};

std::size_t qHash(const InstanceField &field, std::size_t seed = 0);

} // namespace model

#pragma once

#include "model/json_types.h"

#include <QList>

#include <tuple>

namespace model {

/// One section of a form's design; value-equal on both fields.
struct JiraFormSection
{
    OptString sectionType;
    /// The section's conditions, unchanged.
    std::optional<QList<boost::json::value>> conditions;

    static JiraFormSection fromJson(const boost::json::value &json);
    auto props() const { return std::tie(sectionType, conditions); }
    bool operator==(const JiraFormSection &other) const { return props() == other.props(); }
};

} // namespace model

#pragma once

#include "model/field_meta/issue_types_fields.h"
#include "model/transition_to.h"

#include <tuple>

namespace model {

/// One workflow transition of an issue; value-equal on `id`.
struct Transitions
{
    /// A whole number or a text holding one ("11"); -1 when absent.
    qint64 id = -1;
    OptString name;
    OptString description;
    std::optional<TransitionTo> to;
    /// The fields of the transition screen, when the request expands them.
    field_meta::IssueTypesFieldsPtr fields;
    OptInt targetStatus;
    OptBool hasTransitionView;

    static Transitions fromJson(const boost::json::value &json);
    /// Takes the "fields" object over without copying it.
    static Transitions fromJson(boost::json::value &&json);
    /// Writes "id" and "name" only.
    boost::json::object toJson() const;

    auto props() const { return std::tie(id); }
    bool operator==(const Transitions &other) const { return props() == other.props(); }
};

std::size_t qHash(const Transitions &transition, std::size_t seed = 0);

} // namespace model

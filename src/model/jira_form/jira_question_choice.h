#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// One offered choice of a question; value-equal on all its fields.
struct JiraQuestionChoice
{
    /// Read as text.
    OptString id;
    OptString label;
    OptBool other;

    static JiraQuestionChoice fromJson(const boost::json::value &json);
    auto props() const { return std::tie(id, label, other); }
    bool operator==(const JiraQuestionChoice &other) const { return props() == other.props(); }
};

} // namespace model

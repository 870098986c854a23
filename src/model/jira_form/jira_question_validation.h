#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A question's validation; value-equal on `rq`.
struct JiraQuestionValidation
{
    /// The question must be answered.
    OptBool rq;

    static JiraQuestionValidation fromJson(const boost::json::value &json);
    auto props() const { return std::tie(rq); }
    bool operator==(const JiraQuestionValidation &other) const { return props() == other.props(); }
};

} // namespace model

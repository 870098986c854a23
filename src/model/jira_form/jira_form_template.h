#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// The template a form was made from; value-equal on `id`.
struct JiraFormTemplate
{
    OptString id;

    static JiraFormTemplate fromJson(const boost::json::value &json);
    auto props() const { return std::tie(id); }
    bool operator==(const JiraFormTemplate &other) const { return props() == other.props(); }
};

} // namespace model

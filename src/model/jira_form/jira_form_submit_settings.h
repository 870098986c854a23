#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// What submitting a form does; value-equal on both flags.
struct JiraFormSubmitSettings
{
    OptBool lock;
    OptBool pdf;

    static JiraFormSubmitSettings fromJson(const boost::json::value &json);
    auto props() const { return std::tie(lock, pdf); }
    bool operator==(const JiraFormSubmitSettings &other) const { return props() == other.props(); }
};

} // namespace model

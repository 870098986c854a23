#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A file given as a form answer; value-equal on all its fields.
struct JiraFormAnswerFile
{
    OptString id;
    OptString name;
    /// Any number by its whole part; anything else gives none.
    OptInt creationDate;
    OptInt size;
    OptString type;

    static JiraFormAnswerFile fromJson(const boost::json::value &json);
    auto props() const { return std::tie(id, name, creationDate, size, type); }
    bool operator==(const JiraFormAnswerFile &other) const { return props() == other.props(); }
};

} // namespace model

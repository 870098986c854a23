#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// A rich-text document in the Atlassian document format; value-equal on `version`, `type` and
/// `content` (its nodes compared by content).
struct AdfDoc
{
    /// Any number by its whole part; anything else gives none.
    OptInt version;
    OptString type;
    /// The document's nodes as they were read.
    std::optional<QList<JsonObjectPtr>> content;

    static AdfDoc fromJson(const boost::json::value &json);
    bool operator==(const AdfDoc &other) const;
};

} // namespace model

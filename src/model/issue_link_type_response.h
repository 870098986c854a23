#pragma once

#include "model/issue_link_type.h"

#include <QList>

namespace model {

/// One entry of the link-direction picker of the create and edit forms.
struct IssueLinkTypeResponse
{
    /// The link type id.
    OptString id;
    /// The phrase of one direction.
    OptString name;
    /// True for the inward phrase.
    OptBool inWard;

    /// Writes "name", "id", "inWard".
    boost::json::object toJson() const;

    /// The picker entries of the given link types: per type its outward phrase (left out when it
    /// equals the inward one), then its inward phrase.
    static QList<IssueLinkTypeResponse> fromLinkTypes(const QList<IssueLinkType> &types);
};

} // namespace model

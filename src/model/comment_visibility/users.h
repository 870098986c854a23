#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// One user entry of a project role.
struct Users
{
    OptString name;
    OptString emailAddress;
    OptString avatarUrl;
    OptString lastSession;
    OptString displayName;
    OptBool active;
    OptString key;
    std::optional<QList<QString>> applicationRoleNames;

    static Users fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model

#pragma once

#include "screens/updates/models/version.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

/// The lowest still allowed and the newest available version of one build.
struct TypeVersion
{
    Version minVersion;
    Version latestVersion;

    static TypeVersion fromMap(const boost::json::value &value);
    /// Both bounds in their text form.
    boost::json::object toMap() const;
    QString toJson() const;
    bool operator==(const TypeVersion &) const = default;
};

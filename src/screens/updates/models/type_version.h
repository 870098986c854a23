#pragma once

#include "screens/updates/models/version.h"

#include <boost/json/value.hpp>

/// The lowest still allowed and the newest available version of one build.
struct TypeVersion
{
    Version minVersion;
    Version latestVersion;

    static TypeVersion fromMap(const boost::json::value &value);
    bool operator==(const TypeVersion &) const = default;
};

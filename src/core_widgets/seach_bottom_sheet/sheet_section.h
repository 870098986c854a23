#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <vector>

/// One block of a picker list: an optional heading and its items.
struct SheetSection
{
    QString title;
    std::vector<boost::json::value> items;
    /// The record kind the items are read as ("ProjectMetaData", "JiraUser", ...); empty for JSON.
    QString recordKind = {};

    bool operator==(const SheetSection &) const = default;
};

#pragma once

#include <QString>

#include <boost/json/value.hpp>

/// The two text forms of a log record: JSON indented by two blanks per level,
/// and the plain map form ("{key: value, …}", texts without quotes).
class JsonText
{
public:
    static QString indented(const boost::json::value &value);
    static QString plainMap(const boost::json::value &value);
    static QString compact(const boost::json::value &value);
};

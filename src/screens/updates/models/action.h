#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QString>

#include <optional>

/// A link a release note offers.
struct Action
{
    QString url;
    std::optional<QString> text;

    static Action fromMap(const boost::json::value &value);
    /// "url" and "text" (null when absent).
    boost::json::object toMap() const;
    QString toJson() const;
    bool operator==(const Action &) const = default;
};

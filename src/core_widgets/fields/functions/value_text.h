#pragma once

#include <QString>

#include <boost/json/value.hpp>

/// The text forms of untyped values that the field rules compare and send.
class ValueText
{
public:
    /// A text as it is, a number's digits, "true"/"false", and "null" for null;
    /// a map or list in its printed form.
    static QString textOf(const boost::json::value &value);
    /// The text of an entry, "null" when the entry is absent.
    static QString textOf(const boost::json::value *value);
    /// Maps as "{key: value, ...}", lists as "[a, b]", texts without quotes.
    static QString printed(const boost::json::value &value);
};

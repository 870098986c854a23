#pragma once

#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

/// An option of a picker: a JSON map or text from an answer, or a record of
/// the data model, which travels as its kind name and its properties.
struct PickerItem
{
    boost::json::value value;
    /// The record kind ("JiraUser", "AssetObject", ...); empty for plain JSON.
    QString recordKind;

    PickerItem() = default;
    PickerItem(boost::json::value json)
        : value(std::move(json))
    {
    }
    static PickerItem record(QString kind, boost::json::object properties);

    bool isRecord() const { return !recordKind.isEmpty(); }
    bool isMap() const { return !isRecord() && value.is_object(); }
    bool isText() const { return !isRecord() && value.is_string(); }
    /// A map's entry or a record's property; null when it has none.
    const boost::json::value *entry(std::string_view key) const;
    bool has(std::string_view key) const { return entry(key) != nullptr; }
    /// The entry as text; empty when it is absent or not a text.
    QString text(std::string_view key) const;
};

#pragma once

#include "core_widgets/fields/skeletons/field_enums.h"

#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// What the picker sources read of the form a field sits on: the create,
/// edit or transition form that opened the sheet.
class SheetForm
{
public:
    virtual ~SheetForm() = default;

    /// Which form it is: some sources read other fields only on create and edit.
    virtual ScreensEnum screen() const = 0;
    /// None when the form has no project or issue type yet.
    virtual std::optional<QString> projectId() const = 0;
    virtual std::optional<QString> issueTypeId() const = 0;
    /// The key of the form's project, where the form knows it.
    virtual std::optional<QString> projectKey() const { return std::nullopt; }
    /// The server value of the form's field with this id; none when the form
    /// has no such field.
    virtual std::optional<boost::json::value> serverValueOf(const QString &fieldId) const = 0;
    /// Every filled-in field as one text under its id, as the Assets searches send it.
    virtual boost::json::object fieldValueMap() const = 0;
};

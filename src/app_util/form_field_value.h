#pragma once

#include <boost/json/value.hpp>

#include <QString>

/// What a form's field model tells the value extraction: its kind, its id and the value it would
/// send (null for none). The field system fills one per field model of the open form.
struct FormFieldValue
{
    enum class Kind { select, multiSelect, multiLevelCascade, dateTime, text, cascade, other };

    Kind kind = Kind::other;
    QString fieldId;
    /// The field's type is the labels field (matters for the other kinds only).
    bool isLabelField = false;
    boost::json::value serverValue;
    /// Text fields only: the entered text is a number, a decimal one with isFloat.
    bool isNumber = false;
    bool isFloat = false;
};

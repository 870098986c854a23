#pragma once

#include "app_util/form_field_value.h"

#include <QList>

#include <utility>

/// Reads values out of a create, edit or transition form's fields.
class FormValueExtraction
{
public:
    using FieldValueMap = QList<std::pair<QString, QString>>;

    /// Every filled-in field as one text under its id (deeper cascade levels under "id:level"), in
    /// the fields' order; the Assets pickers send it as "fieldValueMap".
    static FieldValueMap buildFieldValueMapFromFieldsSection(const QList<FormFieldValue> &fields);
    /// The value a field puts into a request's "fields"; numeric text fields become numbers when
    /// their text reads as one.
    static boost::json::value getOtherSeverValueData(const FormFieldValue &field);
};

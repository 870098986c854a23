#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

class FieldSession;

/// What the columns of an external-data field with several columns are made from.
struct MultiColumnInput
{
    QString fieldId;
    std::optional<QString> labelText;
    int columns = 0;
    /// Several choices per column; single choices when false.
    bool multiple = true;
    std::optional<FieldValueTypeEnum> valueType;
    /// The add-on's options, each with an "id" and one text per column in "values".
    boost::json::array options;
    /// The current value: "value" lists the chosen option ids, "wantedValue" what is sent.
    const boost::json::object *prefill = nullptr;
};

/// Builds the field of one select per column; each column starts offering
/// every distinct text of its position.
class ElementConnectMultiColumn
{
public:
    static FieldModelPtr build(const MultiColumnInput &input, const FieldSession &session);

    /// The distinct texts at `column` of the options, in option order.
    static boost::json::array distinctTexts(const boost::json::array &options, std::size_t column);
    /// The option's text at `column`; empty when it has none there.
    static QString textAt(const boost::json::value &option, std::size_t column);
    /// The first option with this id; none when no option has it.
    static const boost::json::value *optionWithId(const boost::json::array &options, const boost::json::value &id);

    static QString filterPlaceholder() { return QStringLiteral("Filter With"); }
    static QString lastPlaceholder() { return QStringLiteral("Please Select"); }
};

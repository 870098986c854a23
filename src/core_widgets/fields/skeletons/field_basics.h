#pragma once

#include "core_widgets/enum/field_api_type_enum.h"
#include "core_widgets/fields/skeletons/field_enums.h"

#include <QString>

#include <boost/json/array.hpp>

#include <optional>

/// The members every model is made with; each model copies them into its interface part.
struct FieldBasics
{
    std::optional<QString> labelText;
    std::optional<QString> description;
    boost::json::array items;
    std::optional<FieldApiTypeEnum> apiType;
    /// The model's own variant when not given.
    std::optional<FieldType> fieldType;

    static FieldBasics labelled(std::optional<QString> label, boost::json::array options = {})
    {
        FieldBasics basics;
        basics.labelText = std::move(label);
        basics.items = std::move(options);
        return basics;
    }
};

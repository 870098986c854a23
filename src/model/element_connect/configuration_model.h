#pragma once

#include "model/element_connect/widget_configuration.h"

#include <QList>

namespace model::element_connect {

/// The edit configuration of one Elements Connect field.
struct ConfigurationModel
{
    OptString customFieldId;
    OptBool isMultiple;
    OptBool hasUserInputDependency;
    OptBool isAutoSelectAllResults;
    OptBool isAutoSelectUniqueResult;
    OptString logLevel;
    /// The fields whose values this field's options depend on, each in its text form.
    std::optional<QList<QString>> directParentIds;
    std::optional<WidgetConfiguration> widgetConfiguration;

    static ConfigurationModel fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::element_connect

/*
 * Models the time estimates as one server value holding an object, with a plain text input as its
 * row part.
 */
#include "core_widgets/fields/models/time_tracking_model.h"

TimeTrackingModel::TimeTrackingModel(std::optional<boost::json::value> prefill, QString fieldId,
                                     std::optional<QString> label, bool isCloud)
    : MainFieldsInterface(std::move(fieldId), FieldBasics::labelled(std::move(label)),
                          FieldType::CascadeField, std::nullopt)
    , defaultValue(std::move(prefill))
{
    // Cloud starts with {"originalEstimate": ""} and other sites also get an empty
    // "remainingEstimate". The prefill is only stored in defaultValue and not merged in here.
    boost::json::object start{{"originalEstimate", ""}};
    if (!isCloud)
        start["remainingEstimate"] = "";
    m_serverValue = boost::json::value(std::move(start));
}

std::optional<RowPart> TimeTrackingModel::getMiddleWidget()
{
    return RowPart{RowPart::Kind::TextInput, {}, {}, false};
}

std::optional<RowPart> TimeTrackingModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::EmptyPicture, {}, {}, false};
}

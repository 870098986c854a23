#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// The original and, on Data Center, the remaining estimate.
class TimeTrackingModel : public MainFieldsInterface
{
public:
    /// `prefill` is the field's entry of the edit prefill.
    TimeTrackingModel(std::optional<boost::json::value> prefill, QString fieldId, std::optional<QString> labelText,
                      bool isCloud);

    std::optional<boost::json::value> defaultValue;
    QString originalEstimate;
    QString remainingEstimate;

    void clearValue() override { m_serverValue = emptyMap(); }
    bool getIsRequired() const override { return false; }
    std::optional<RowPart> getMiddleWidget() override;
    std::optional<RowPart> getTrailingWidget() override;
};

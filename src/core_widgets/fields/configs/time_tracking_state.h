#pragma once

#include "core_widgets/fields/models/time_tracking_model.h"

/// The estimate rows of a time-tracking field and the value they keep:
/// Cloud has the original estimate only.
class TimeTrackingState
{
public:
    /// Applies the model's prefill to estimates not filled yet.
    TimeTrackingState(TimeTrackingModel &model, bool isCloud);

    /// Typing or emptying the original estimate; the close mark passes "".
    void originalChanged(const QString &text);
    void remainingChanged(const QString &text);
    bool hasRemainingRow() const { return !m_isCloud; }

private:
    void setServerValue(const QString &original, const ServerValue &remaining);
    ServerValue current(std::string_view key) const;

    TimeTrackingModel &m_model;
    bool m_isCloud;
};

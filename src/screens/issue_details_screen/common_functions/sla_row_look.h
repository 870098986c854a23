#pragma once

#include "screens/issue_details_screen/common_functions/detail_values.h"

#include <QString>

/// How an SLA row draws one cycle: colour keys of the chip, the time box and the time, and
/// the state icon with its colour key.
struct SlaRowLook
{
    QString chipFill;
    QString timeFill;
    QString timeColor;
    /// "pause", "clock", "cross" or "check".
    QString icon;
    QString iconColor;
    /// The remaining time as the server words it; empty without one.
    QString time;
    /// "within " and the goal, or "within No time added".
    QString goal;

    bool operator==(const SlaRowLook &) const = default;
};

/// A running cycle: paused wins over breached.
SlaRowLook slaRowLook(const detail_values::OngoingCycle &cycle);
SlaRowLook slaRowLook(const detail_values::CompletedCycle &cycle);

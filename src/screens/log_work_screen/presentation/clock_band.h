#pragma once

#include "model/time_tracking.h"

#include <QString>

#include <optional>

/// Which stopwatch tells how much of the original estimate is spent: the
/// name of a progress stopwatch, or the empty text for the empty one.
QString clockIconFor(const std::optional<model::TimeTracking> &timeTracking);

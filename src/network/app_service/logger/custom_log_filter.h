#pragma once

#include "network/app_service/logger/log_level.h"

/// The log filter: every record is written, whatever its level (also in
/// release builds, so that support receives the failures).
class CustomLogFilter
{
public:
    static bool shouldLog(LogLevel) { return true; }
};

#pragma once

#include <QString>

/// The levels of a log record.
enum class LogLevel { trace, debug, info, warning, error, fatal };

/// "Level." and the level's name, as written in a record ("Level.error").
QString logLevelName(LogLevel level);
/// The label put in front of a record ("ERROR", "INFO", …).
QString logLevelLabel(LogLevel level);

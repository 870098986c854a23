/*
 * Gives each log level its two spellings, both derived from one lower-case name, so a new level
 * needs only one more case here.
 */
#include "network/app_service/logger/log_level.h"

namespace {
const char *bareName(LogLevel level)
{
    switch (level) {
    case LogLevel::trace:
        return "trace";
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::warning:
        return "warning";
    case LogLevel::error:
        return "error";
    case LogLevel::fatal:
        return "fatal";
    }
    // Reached only by a value that is none of the enumerators.
    return "info";
}
} // namespace

QString logLevelName(LogLevel level)
{
    return QStringLiteral("Level.") + QLatin1String(bareName(level));
}

QString logLevelLabel(LogLevel level)
{
    return QString::fromLatin1(bareName(level)).toUpper();
}

#include "screens/log_work_screen/utils/date_formatter_handler.h"

QString DateFormatterHandler::formatISOTime(const QDateTime &t)
{
    return DurationText::worklogStart(t);
}

qint64 DateFormatterHandler::convertToSeconds(const QString &text, const DurationUnits &units)
{
    return DurationText::convertToSeconds(text, units);
}

QString DateFormatterHandler::convertToReadableTime(qint64 seconds, const DurationUnits &units)
{
    return DurationText::convertToReadableTime(seconds, units);
}

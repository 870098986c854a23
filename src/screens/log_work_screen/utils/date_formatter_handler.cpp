#include "screens/log_work_screen/utils/date_formatter_handler.h"

#include <cstdlib>

QString DateFormatterHandler::formatISOTime(const QDateTime &t)
{
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

qint64 DateFormatterHandler::convertToSeconds(const QString &text, const DurationUnits &units)
{
    return DurationText::convertToSeconds(text, units);
}

QString DateFormatterHandler::convertToReadableTime(qint64 seconds, const DurationUnits &units)
{
    return DurationText::convertToReadableTime(seconds, units);
}

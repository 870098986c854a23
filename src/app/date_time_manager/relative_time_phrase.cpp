#include "app/date_time_manager/relative_time_phrase.h"

#include <cmath>

QString relativeTimePhrase(qint64 elapsedMs)
{
    const double seconds = double(elapsedMs) / 1000.0;
    const double minutes = seconds / 60.0;
    const double hours = minutes / 60.0;
    QString message;
    if (seconds < 45)
        message = QStringLiteral("a moment");
    else if (seconds < 90)
        message = QStringLiteral("a minute");
    else if (minutes < 45)
        message = QString::number(std::lround(minutes)) + QStringLiteral(" minutes");
    else if (minutes < 90)
        message = QStringLiteral("about an hour");
    else if (hours < 24)
        message = QString::number(std::lround(hours)) + QStringLiteral(" hours");
    else
        message = QStringLiteral("a day");
    return message + QStringLiteral(" ago");
}

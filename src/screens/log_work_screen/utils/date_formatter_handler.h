#pragma once

#include "app_util/duration_text.h"

#include <QDateTime>
#include <QString>

/// The duration and start-time rules the Log Work screen and its component share.
class DateFormatterHandler
{
public:
    /// "2024-05-03T14:07:09.042+0530": the moment's own date, time and UTC offset.
    static QString formatISOTime(const QDateTime &t);
    /// Whole amounts in the order w, d, h, m; -1 when unreadable or too large.
    static qint64 convertToSeconds(const QString &text, const DurationUnits &units = {});
    /// "1w 2h", or "0m" below one second.
    static QString convertToReadableTime(qint64 seconds, const DurationUnits &units = {});
};

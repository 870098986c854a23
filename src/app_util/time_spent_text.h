#pragma once

#include <QString>

/// The short hours-and-minutes text of a logged time, in the unit words of the app's language.
class TimeSpentText
{
public:
    /// `languageCode` as the app stores it ("en_US", "de_DE", ...); other codes get "h" and "m".
    /// Seconds short of a whole minute are dropped, so anything under a minute reads as "0h" like
    /// zero; a negative time reads as its size with a leading "-".
    static QString calculateTimeSpent(qint64 seconds, const QString &languageCode);
};

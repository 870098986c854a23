#pragma once

#include <QString>

/// The phrase for a moment `elapsedMs` milliseconds ago in the relative-date
/// locale: in English (the locale "en" or any "en_..."), such as "a moment ago"
/// or "5 minutes ago"; in other locales ICU's own phrase for the same count
/// ("vor 5 Minuten"). A moment in the future reads as a moment ago. Counts are
/// rounded to the nearest whole number.
QString relativeTimePhrase(qint64 elapsedMs, const QString &locale = QStringLiteral("en"));

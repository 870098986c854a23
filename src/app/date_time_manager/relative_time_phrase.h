#pragma once

#include <QString>

/// The English phrase for a moment `elapsedMs` milliseconds ago, such as
/// "a moment ago" or "5 minutes ago"; a moment in the future reads as "a moment
/// ago". Counts are rounded to the nearest whole number.
QString relativeTimePhrase(qint64 elapsedMs);

#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

/// The relative time of an entry: whole days, else hours, else minutes ago (units never
/// combine), else "just now"; a time after `nowMs` is "just now" too. `text` gives the
/// translation of a key ("daysAgo", "hoursAgo", "minutesAgo", "justNow") or the English given;
/// a translation holding "%1" takes the count there, any other follows the count and a space.
QString calculateTimeAgo(const QDateTime &time, qint64 nowMs,
                         const std::function<QString(const QString &key, const QString &english)> &text);

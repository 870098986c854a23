#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace fake_jira::jql {

/// A length of time as a query writes it: "-1d", "4w 2d", "+3M".
struct Period {
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    qint64 msecs = 0;
};

/// A date operand, kept unresolved so that one parsed query can be evaluated at any `now`.
struct DateSpec {
    enum class Anchor { Absolute, Now, Day, Week, Month, Year };
    Anchor anchor = Anchor::Now;
    bool endOf = false;  ///< endOfDay() and friends: the last millisecond of the anchor's unit
    QDate date;          ///< for Absolute
    QTime time;
    Period offset;
};

/// "2026-01-31", "2026/01/31 14:00", "-1d", "4w 2d"; null when it is none of these.
std::optional<DateSpec> parseDate(const QString &text);

bool isDateFunction(const QString &name);
/// now(), startOfDay("-1"), endOfMonth("+2M"), ...; null when the argument is no period.
/// A bare number counts in the function's own unit.
std::optional<DateSpec> dateFunction(const QString &name, const QStringList &arguments);

/// Milliseconds since the epoch; calendar units count in `now`'s time zone.
qint64 resolveDate(const DateSpec &spec, const QDateTime &now);

} // namespace fake_jira::jql

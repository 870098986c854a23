/*
 * Turns the date text of a query into a DateSpec, and a DateSpec into milliseconds. parseDate and
 * dateFunction both leave the spec unresolved: the first tries an absolute date and then a signed
 * period, the second looks the name up in a table and reads its argument as a period. resolveDate
 * later combines the spec with a given `now`, so the clock and its time zone matter only at that
 * point. Text that cannot be read comes back as null, and the caller words the error.
 */
#include "support/fake_jira/jql/jql_dates.h"

#include <array>
#include <cstdlib>

namespace fake_jira::jql {

namespace {

constexpr qint64 kMsPerMinute = 60 * 1000;

enum class Unit { Year, Month, Week, Day, Hour, Minute };

std::optional<Unit> unitOf(QChar c)
{
    // Case matters here: "3M" is three months while "3m" is three minutes.
    switch (c.unicode()) {
    case u'y': return Unit::Year;
    case u'M': return Unit::Month;
    case u'w': return Unit::Week;
    case u'd': return Unit::Day;
    case u'h': return Unit::Hour;
    case u'm': return Unit::Minute;
    default: return std::nullopt;
    }
}

// Weeks fold into days, and hours and minutes into milliseconds, because those ratios are fixed.
// Years and months keep their own counters, as their length depends on the date they are added to.
void addToPeriod(Period &period, Unit unit, qint64 amount)
{
    switch (unit) {
    case Unit::Year: period.years += amount; break;
    case Unit::Month: period.months += amount; break;
    case Unit::Week: period.days += 7 * amount; break;
    case Unit::Day: period.days += amount; break;
    case Unit::Hour: period.msecs += 60 * kMsPerMinute * amount; break;
    case Unit::Minute: period.msecs += kMsPerMinute * amount; break;
    }
}

// Ten thousand years either way: far beyond any issue's dates, and safe to add to a date.
bool withinRange(const Period &period)
{
    constexpr qint64 kYears = 10000;
    return std::abs(period.years) <= kYears && std::abs(period.months) <= 12 * kYears
        && std::abs(period.days) <= 366 * kYears && std::abs(period.msecs) <= 366 * 24 * 60 * kMsPerMinute * kYears;
}

// "-4w 2d": an optional sign for the whole, then amounts each with a unit. Without a default
// unit every amount needs one; with it, a lone bare number is allowed.
std::optional<Period> parsePeriod(const QString &text, std::optional<Unit> defaultUnit)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    int sign = 1;
    // The sign is read once and applies to every amount, so "-4w 2d" gives days = -28 - 2 = -30. A
    // second sign, as in "4w -2d", stands where a digit is expected and makes the text invalid.
    if (at < trimmed.size() && (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+')))
        sign = trimmed[at++] == QLatin1Char('-') ? -1 : 1;
    Period period;
    bool any = false;
    while (at < trimmed.size()) {
        while (at < trimmed.size() && trimmed[at].isSpace())
            ++at;
        const qsizetype digits = at;
        while (at < trimmed.size() && trimmed[at].isDigit())
            ++at;
        // Six digits is more than any sensible period and keeps the arithmetic in range.
        if (at == digits || at - digits > 6)
            return std::nullopt;
        const qint64 amount = sign * trimmed.mid(digits, at - digits).toLongLong();
        // The unit must follow its digits directly: "4 w" is rejected, while "4w2d" passes without
        // a space.
        std::optional<Unit> unit = at < trimmed.size() ? unitOf(trimmed[at]) : std::nullopt;
        // With a default unit, "-1" is accepted, but "1w 2" fails because an amount came before
        // the bare number, and "2 1w" fails because text follows it.
        if (unit)
            ++at;
        else if (!defaultUnit || any || at < trimmed.size())
            return std::nullopt;
        addToPeriod(period, unit ? *unit : *defaultUnit, amount);
        // Checked after each amount rather than once at the end, so a long list of amounts is
        // stopped before its sum can grow far past the limit.
        if (!withinRange(period))
            return std::nullopt;
        any = true;
    }
    // Nothing read means no period: empty text and a lone "-" both end here without entering the
    // loop.
    return any ? std::optional(period) : std::nullopt;
}

// Accepts a date with an optional time after a space. A date alone means midnight at its start,
// and a third part makes the text invalid.
std::optional<DateSpec> parseAbsolute(const QString &text)
{
    static const std::array<QString, 2> dateFormats{QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd")};
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    for (const QString &format : dateFormats) {
        const QDate date = QDate::fromString(parts[0], format);
        if (!date.isValid())
            continue;
        QTime time(0, 0);
        if (parts.size() == 2) {
            time = QTime::fromString(parts[1], QStringLiteral("H:mm"));
            // The date already matched this format, so a bad time settles the answer and the other
            // format is not tried.
            if (!time.isValid())
                return std::nullopt;
        }
        DateSpec spec;
        spec.anchor = DateSpec::Anchor::Absolute;
        spec.date = date;
        spec.time = time;
        return spec;
    }
    return std::nullopt;
}

struct DateFunction {
    const char *name;
    DateSpec::Anchor anchor;
    bool endOf;
    // The unit a bare number counts in: startOfWeek("-1") goes back 7 days and startOfMonth("-1")
    // one month.
    Unit unit;
};

constexpr std::array<DateFunction, 9> kDateFunctions{{
    {"now", DateSpec::Anchor::Now, false, Unit::Day},
    {"startOfDay", DateSpec::Anchor::Day, false, Unit::Day},
    {"endOfDay", DateSpec::Anchor::Day, true, Unit::Day},
    {"startOfWeek", DateSpec::Anchor::Week, false, Unit::Week},
    {"endOfWeek", DateSpec::Anchor::Week, true, Unit::Week},
    {"startOfMonth", DateSpec::Anchor::Month, false, Unit::Month},
    {"endOfMonth", DateSpec::Anchor::Month, true, Unit::Month},
    {"startOfYear", DateSpec::Anchor::Year, false, Unit::Year},
    {"endOfYear", DateSpec::Anchor::Year, true, Unit::Year},
}};

const DateFunction *findDateFunction(const QString &name)
{
    for (const DateFunction &function : kDateFunctions) {
        if (name.compare(QLatin1String(function.name), Qt::CaseInsensitive) == 0)
            return &function;
    }
    return nullptr;
}

// Each step is skipped when zero: searches resolve their dates once per issue.
QDateTime shifted(QDateTime at, const Period &period)
{
    // Larger units go first, and the order shows in the result because addMonths clamps to the
    // month's last day. From 30 January 2026, "1M 1d" gives 28 February and then 1 March; adding
    // the day first would give 28 February.
    if (period.years)
        at = at.addYears(int(period.years));
    if (period.months)
        at = at.addMonths(int(period.months));
    // Days are calendar steps that keep the time of day across a clock change, while the
    // milliseconds below are elapsed time. "1d" and "24h" can therefore differ by an hour.
    if (period.days)
        at = at.addDays(period.days);
    if (period.msecs)
        at = at.addMSecs(period.msecs);
    return at;
}

QDateTime atDate(const QDateTime &now, QDate date, QTime time)
{
    // Starting from a copy of `now` keeps its time zone, so midnight means midnight there and not
    // in UTC or the machine's zone.
    QDateTime result = now;
    result.setDate(date);
    result.setTime(time);
    return result;
}

} // namespace

std::optional<DateSpec> parseDate(const QString &text)
{
    if (auto absolute = parseAbsolute(text))
        return absolute;
    // No default unit is passed, so a bare "-1" is no date here although startOfDay("-1") is
    // valid. The spec made below keeps its default anchor, Now, which makes the period relative to
    // the clock.
    auto period = parsePeriod(text, std::nullopt);
    if (!period)
        return std::nullopt;
    DateSpec spec;
    spec.offset = *period;
    return spec;
}

bool isDateFunction(const QString &name) { return findDateFunction(name) != nullptr; }

// Null stands for an unknown name as well as an unreadable argument; isDateFunction tells the two
// apart.
std::optional<DateSpec> dateFunction(const QString &name, const QStringList &arguments)
{
    const DateFunction *function = findDateFunction(name);
    if (!function)
        return std::nullopt;
    DateSpec spec;
    spec.anchor = function->anchor;
    spec.endOf = function->endOf;
    if (!arguments.isEmpty()) {
        auto period = parsePeriod(arguments.first(), function->unit);
        if (!period)
            return std::nullopt;
        spec.offset = *period;
    }
    return spec;
}

// Finds the start of the anchor's unit, moves it by the offset, then steps to the unit's end if
// asked. For endOfMonth("-1") on 15 March 2026: 1 March, 1 February, one month on to 1 March, less
// 1 ms, so the last millisecond of 28 February.
qint64 resolveDate(const DateSpec &spec, const QDateTime &now)
{
    const QDate today = now.date();
    QDateTime start;
    Period unit;
    switch (spec.anchor) {
    case DateSpec::Anchor::Absolute: return atDate(now, spec.date, spec.time).toMSecsSinceEpoch();
    case DateSpec::Anchor::Now: return shifted(now, spec.offset).toMSecsSinceEpoch();
    case DateSpec::Anchor::Day:
        start = atDate(now, today, QTime(0, 0));
        unit.days = 1;
        break;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) goes back 1 - 3 = -2
    // days.
    case DateSpec::Anchor::Week:
        // Weeks start on Monday (ISO 8601).
        start = atDate(now, today.addDays(1 - today.dayOfWeek()), QTime(0, 0));
        unit.days = 7;
        break;
    case DateSpec::Anchor::Month:
        start = atDate(now, QDate(today.year(), today.month(), 1), QTime(0, 0));
        unit.months = 1;
        break;
    case DateSpec::Anchor::Year:
        start = atDate(now, QDate(today.year(), 1, 1), QTime(0, 0));
        unit.years = 1;
        break;
    }
    // The start is shifted, not the end. In February, endOfMonth("+1M") must reach 31 March, but
    // moving 28 February by a month would stop at 28 March.
    start = shifted(start, spec.offset);
    if (spec.endOf)
        return shifted(start, unit).toMSecsSinceEpoch() - 1;
    return start.toMSecsSinceEpoch();
}

} // namespace fake_jira::jql

/*
 * Converts between typed duration texts and seconds, using the site's lengths of day and week.
 * Regular expressions pick out the terms, each amount is multiplied by its unit, and the sum is
 * checked against the limit before it becomes an integer. A bare number takes a detour: it is
 * rewritten as hours and minutes and then read like any other text.
 */
#include "app_util/duration_text.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

// Far below a double's 53 bits, so that a correction of the last bits of a
// decimal cannot move a true amount of minutes.
constexpr double kDecimalSlack = 1e-9;

// The patterns that feed this admit only w, d, h and m, so the default case stands for m.
qint64 unitSeconds(QChar unit, const DurationUnits &units)
{
    switch (unit.unicode()) {
    case 'w':
        return units.week();
    case 'd':
        return units.day();
    case 'h':
        return units.hour();
    default:
        return units.minute();
    }
}

// Returns the number without the blanks around it, or an empty string when the text is anything
// else. "3", "3." and ".5" count; a sign or an exponent does not.
QString bareHoursText(const QString &text)
{
    static const QRegularExpression bare(QStringLiteral("^\\s*([0-9]+([.][0-9]*)?|[.][0-9]+)\\s*$"));
    const QRegularExpressionMatch match = bare.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// Rounded, not cut, so the binary error of a decimal setting cannot cost a second: 7.6 hours give
// 27360.
qint64 DurationUnits::day() const
{
    return qint64(std::llround(hoursPerDay * 3600));
}

qint64 DurationUnits::week() const
{
    return qint64(std::llround(hoursPerDay * daysPerWeek * 3600));
}

bool DurationText::isDurationText(const QString &text)
{
    static const QRegularExpression grammar(
        QStringLiteral("^([0-9]+([.][0-9]+)?[wdhm])([ ][0-9]+([.][0-9]+)?[wdhm])*$"));
    return grammar.match(text).hasMatch();
}

std::optional<double> DurationText::tryParseDouble(const QString &text)
{
    static const QRegularExpression literal(
        QStringLiteral("^\\s*[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)([eE][+-]?[0-9]+)?\\s*$"));
    if (!literal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString DurationText::convertToHoursAndMinutes(double hours)
{
    const double whole = std::trunc(hours);
    // For 1.2 hours the product falls just short of 12 and would be cut to 11 without the slack.
    // The slack takes the sign of the hours, so it points away from zero.
    const double minutes = std::trunc((hours - whole) * 60 + std::copysign(kDecimalSlack, hours));
    QString text = QString::number(whole, 'f', 0) + QStringLiteral("h ");
    if (minutes > 0)
        text += QString::number(minutes, 'f', 0) + u'm';
    return text;
}

// Text between the terms is skipped, and a text without terms gives 0, not none. "1.5h 30m" gives
// 5400 + 1800 = 7200.
std::optional<qint64> DurationText::termSeconds(const QString &text, const DurationUnits &units)
{
    static const QRegularExpression term(QStringLiteral("([0-9]+([.][0-9]+)?)([wdhm])"));
    double sum = 0;
    for (const QRegularExpressionMatch &match : term.globalMatch(text)) {
        sum += match.captured(1).toDouble() * double(unitSeconds(match.captured(3).at(0), units));
        // Written as a negated comparison so that NaN is refused along with sums that are too
        // large, before the cast to an integer.
        if (!(sum <= double(kMaxSeconds)))
            return std::nullopt;
    }
    return qint64(std::trunc(sum + kDecimalSlack));
}

// A bare number loses what is below a minute on its way through the hours text: "1.01" becomes "1h
// " and gives 3600, while "1.01h" is read directly and gives 3636.
std::optional<qint64> DurationText::convertTimeStringToSeconds(const QString &text, const DurationUnits &units)
{
    const QString bare = bareHoursText(text);
    if (bare.isEmpty())
        return termSeconds(text, units);
    const double hours = bare.toDouble();
    if (!(hours * 3600 <= double(kMaxSeconds)))
        return std::nullopt;
    return termSeconds(convertToHoursAndMinutes(hours), units);
}

// Reading stops at the first thing out of order and ignores the rest: "2h 1d" gives 7200, while
// "1d 2h" gives 28800 + 7200 = 36000 with the default units.
qint64 DurationText::convertToSeconds(const QString &text, const DurationUnits &units)
{
    static const QRegularExpression ordered(
        QStringLiteral("(([0-9]+)w)?\\s*(([0-9]+)d)?\\s*(([0-9]+)h)?\\s*(([0-9]+)m)?"));
    const QRegularExpressionMatch match = ordered.match(text, 0, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch() || match.capturedLength(0) == 0)
        return -1;
    qint64 total = 0;
    // The even groups hold the digits alone; the odd ones around them include the letter.
    const std::pair<int, qint64> parts[] = {
        {2, units.week()}, {4, units.day()}, {6, units.hour()}, {8, units.minute()}};
    for (const auto &[group, seconds] : parts) {
        if (match.capturedLength(group) == 0)
            continue;
        bool ok = false;
        const qint64 amount = match.captured(group).toLongLong(&ok);
        // Dividing the remaining room by the unit avoids a product that could overflow, and the
        // test for a positive unit before it keeps the division valid.
        if (!ok || seconds <= 0 || amount > (kMaxSeconds - total) / seconds)
            return -1;
        total += amount * seconds;
    }
    return total;
}

// With the default units 100000 gives "3d 3h 46m"; the 40 seconds left over are dropped.
QString DurationText::convertSecondsToReadableTime(qint64 seconds, const DurationUnits &units)
{
    if (seconds < 1)
        return QString();
    // At least 1, since units of zero length would otherwise divide by zero below.
    const qint64 week = std::max<qint64>(units.week(), 1);
    const qint64 day = std::max<qint64>(units.day(), 1);
    const qint64 counts[] = {seconds / week, (seconds % week) / day, (seconds % week % day) / 3600,
                             (seconds % week % day % 3600) / 60};
    const char letters[] = {'w', 'd', 'h', 'm'};
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        if (counts[i] > 0)
            parts << QString::number(counts[i]) + QLatin1Char(letters[i]);
    }
    return parts.join(u' ');
}

QString DurationText::convertToReadableTime(qint64 seconds, const DurationUnits &units)
{
    return seconds < 1 ? QStringLiteral("0m") : convertSecondsToReadableTime(seconds, units);
}

QString DurationText::worklogStart(const QDateTime &t)
{
    const int offset = t.offsetFromUtc();
    // The sign is written separately, so the division works on the absolute offset: -12600 seconds
    // are 210 minutes and give "-0330".
    const int minutes = std::abs(offset) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

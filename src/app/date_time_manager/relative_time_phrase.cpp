/*
 * Sorts an elapsed time into a step of count and unit, then words that step in English from the
 * texts here or in another language through ICU. Both wordings start from the same step, and
 * English also stands in when ICU fails.
 */
#include "app/date_time_manager/relative_time_phrase.h"

#include <unicode/reldatefmt.h>

#include <cmath>
#include <optional>

namespace {

// One step of the phrase table: how many units, and in which unit; no unit
// means "a moment".
struct RelativeStep
{
    double count = 0;
    std::optional<UDateRelativeUnit> unit;
    const char *english = "";
};

RelativeStep relativeStepOf(qint64 elapsedMs)
{
    const double seconds = double(elapsedMs) / 1000.0;
    const double minutes = seconds / 60.0;
    const double hours = minutes / 60.0;
    // The first matching limit wins, and a limit itself belongs to the next step: 89 seconds is "a
    // minute", while 90 seconds is 1.5 minutes and rounds to 2. Negative values, from future
    // moments, end here.
    if (seconds < 45)
        return {0, std::nullopt, "a moment"};
    if (seconds < 90)
        return {1, UDAT_RELATIVE_MINUTES, "a minute"};
    if (minutes < 45)
        return {double(std::lround(minutes)), UDAT_RELATIVE_MINUTES, " minutes"};
    if (minutes < 90)
        return {1, UDAT_RELATIVE_HOURS, "about an hour"};
    if (hours < 24)
        return {double(std::lround(hours)), UDAT_RELATIVE_HOURS, " hours"};
    // Everything from 24 hours up lands here, so 47 hours is still "a day".
    return {1, UDAT_RELATIVE_DAYS, "a day"};
}

QString englishPhrase(const RelativeStep &step)
{
    // The counted steps carry only their unit; the others are whole phrases.
    const QString text = QString::fromLatin1(step.english);
    const QString counted = text.startsWith(QLatin1Char(' ')) ? QString::number(qint64(step.count)) + text : text;
    return counted + QStringLiteral(" ago");
}

std::optional<QString> icuPhrase(const RelativeStep &step, const QString &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(icu::Locale(locale.toLatin1().constData()), status);
    icu::UnicodeString result;
    if (step.unit)
        formatter.format(step.count, UDAT_DIRECTION_LAST, *step.unit, result, status);
    else
        formatter.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, result, status);
    // One check covers both calls, since ICU functions do nothing once status holds a failure.
    if (U_FAILURE(status))
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(result.getBuffer()), result.length());
}

} // namespace

QString relativeTimePhrase(qint64 elapsedMs, const QString &locale)
{
    const RelativeStep step = relativeStepOf(elapsedMs);
    // Only the language part decides: "en_GB" becomes "en". ICU still gets the whole locale.
    const QString language = locale.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("en"))
        return englishPhrase(step);
    return icuPhrase(step, locale).value_or(englishPhrase(step));
}

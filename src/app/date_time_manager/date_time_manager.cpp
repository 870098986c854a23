/*
 * Tries a date text as ISO-8601, then in the month-name form, then with the numeric patterns, and
 * writes the result as a relative phrase or as locale text. formatCommonDate does the choosing;
 * formatLocaleAware reads ISO text again, moves it to the configured zone and prints its fields
 * through the shared formatter. Until configure is called, dates use "en" and no zone.
 */
#include "app/date_time_manager/date_time_manager.h"

#include "app/date_time_manager/date_text_reader.h"
#include "app/date_time_manager/relative_time_phrase.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Tried in this order on a text that neither ISO-8601 nor Jira's
// "dd/MMM/yy h:mm a" form reads.
const QStringList &numericPatterns()
{
    // The dashed forms serve texts the ISO expression refuses, such as "2024-01-12 9:30" with its
    // one-digit hour.
    static const QStringList patterns{
        QStringLiteral("yyyy/MM/dd HH:mm"), QStringLiteral("yyyy/MM/dd H:mm"), QStringLiteral("yyyy-MM-dd HH:mm"),
        QStringLiteral("yyyy-MM-dd H:mm"),  QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy H:mm"),
        QStringLiteral("dd/MM/yy HH:mm"),   QStringLiteral("dd/MM/yy H:mm"),
    };
    return patterns;
}

QString withoutTrailingAt(const QString &text)
{
    static const QRegularExpression trailingAt(QStringLiteral(R"(\s+at\s+\d+\x{0000}?$)"));
    QString result = text;
    result.remove(trailingAt);
    return result;
}

} // namespace

DateTimeManager::DateTimeManager()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

void DateTimeManager::loadDateFormatData()
{
    // The output is dropped; the calls matter because they fill the formatter's cache. Entries are
    // keyed by m_dateLocale, so call this after configure, or the prepared formatters belong to
    // another locale.
    const QDateTime sample(QDate(2024, 1, 12), QTime(12, 0), Qt::UTC);
    for (const char *skeleton : {"yMd", "Hm", "jm"})
        m_formatter.format(sample, QLatin1String(skeleton), m_dateLocale);
}

void DateTimeManager::setClock(std::function<QDateTime()> clock)
{
    // The clock must hold a callable: formatCommonDate calls it without a check, and an empty
    // std::function throws.
    m_clock = std::move(clock);
}

void DateTimeManager::setRelativeDateLocale(const QString &locale)
{
    // Language, then optional country or script parts: "zh_cn", "pt-BR".
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    if (!form.match(locale).hasMatch())
        throw std::invalid_argument("not a locale name: " + locale.toStdString());
    m_relativeDateLocale = locale;
}

void DateTimeManager::configure(const std::optional<QString> &zoneName, const QString &locale)
{
    // Assigned before the zone is checked, so the new locale stays in force when TimeZoneError is
    // thrown.
    m_dateLocale = locale;
    if (!zoneName) {
        m_timeZoneLocation.reset();
        return;
    }
    const QByteArray id = zoneName->toUtf8();
    if (id.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(id))
        throw TimeZoneError("unknown time zone: \"" + id.toStdString() + "\"");
    m_timeZoneLocation = QTimeZone(id);
}

QString DateTimeManager::normalizeIso8601Offset(const QString &text)
{
    static const QRegularExpression withColon(QStringLiteral(R"([+-]\d\d:\d\d$)"));
    static const QRegularExpression withoutColon(QStringLiteral(R"([+-]\d{4}$)"));
    if (withColon.match(text).hasMatch() || text.endsWith(QLatin1Char('Z')))
        return text;
    // A text ending in "+0300" is cut between "+03" and "00". A plain "2024-01-12" has only two
    // digits after its last dash and does not match.
    if (withoutColon.match(text).hasMatch())
        return text.left(text.size() - 2) + QLatin1Char(':') + text.right(2);
    return text;
}

QString DateTimeManager::formatCommonDate(bool use24HourTime, bool dateAndTime, bool relative, const QString &text) const
{
    // Read once, so the two-digit-year window and the elapsed time rest on the same moment.
    const QDateTime now = m_clock();
    QString readable = normalizeIso8601Offset(text);
    std::optional<QDateTime> moment;
    if (const auto iso = DateTextReader::readIso8601(readable)) {
        moment = iso->toDateTime();
    } else if ((moment = DateTextReader::readPattern(readable, QStringLiteral("dd/MMM/yy h:mm a"), now))) {
        // formatLocaleAware reads ISO text only; given "12/Jan/24 3:30 PM" it would hand the text
        // back unformatted.
        readable = DateTextReader::standardText(*moment);
    } else {
        const QString trimmed = withoutTrailingAt(readable);
        for (const QString &pattern : numericPatterns()) {
            if ((moment = DateTextReader::readPattern(trimmed, pattern, now)))
                break;
        }
        if (!moment)
            return text;
        readable = DateTextReader::standardText(*moment);
    }

    const qint64 elapsedMs = moment->msecsTo(now);
    // The division drops the fraction: 47 hours gives 1 and a phrase, 48 hours gives 2 and a date.
    // A future moment is negative and gets a phrase too.
    if (relative && elapsedMs / kDayMs < 2)
        return relativeTimePhrase(elapsedMs, m_relativeDateLocale);
    return formatLocaleAware(readable, use24HourTime, dateAndTime);
}

QString DateTimeManager::formatCalendarDay(const QString &text) const
{
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (text.size() != 10 || !day.isValid())
        return formatCommonDate(false, false, false, text);
    // Midnight goes straight to the formatter, bypassing the zone change, which could turn the
    // 15th into the 14th.
    return pickDateFormat(QDateTime(day, QTime(0, 0)));
}

std::optional<QDateTime> DateTimeManager::parseWithConfiguredTimezone(const QString &text) const
{
    const auto iso = DateTextReader::readIso8601(text);
    if (!iso)
        return std::nullopt;
    const QDateTime moment = iso->toDateTime();
    // Without a zone, a text with an offset stays in UTC, so 10:00+03:00 is shown as 07:00.
    return m_timeZoneLocation ? moment.toTimeZone(*m_timeZoneLocation) : moment;
}

QString DateTimeManager::pickDateFormat(const QDateTime &wallClock) const
{
    return m_formatter.format(wallClock, QStringLiteral("yMd"), m_dateLocale);
}

QString DateTimeManager::formatLocaleAware(const QString &text, bool use24HourTime, bool dateAndTime) const
{
    const auto wallClock = parseWithConfiguredTimezone(text);
    if (!wallClock)
        return text;
    const QString date = pickDateFormat(*wallClock);
    if (!dateAndTime)
        return date;
    const QString skeleton = use24HourTime ? QStringLiteral("Hm") : QStringLiteral("jm");
    return date + QLatin1Char(' ') + m_formatter.format(*wallClock, skeleton, m_dateLocale);
}

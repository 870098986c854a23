/*
 * Prints the date and time fields of a QDateTime with ICU. format asks formatterFor for a cached
 * formatter, which on a first request turns the skeleton into a pattern through bestPattern. The
 * fields are relabelled as UTC and printed by a formatter fixed to GMT, so no zone shift comes in
 * between. An ICU failure leads to plainer text instead of an error.
 */
#include "app/date_time_manager/icu_date_formatter.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QHash>

namespace {

QString toQString(const icu::UnicodeString &text)
{
    // Both types hold UTF-16, so the units are copied as they are; the length is passed because
    // getBuffer does not promise a terminator.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

icu::Locale icuLocale(const QString &locale)
{
    // The app stores Chinese under its file code "ch".
    const QString name = locale == QLatin1String("ch") ? QStringLiteral("zh") : locale;
    return icu::Locale(name.toLatin1().constData());
}

} // namespace

struct IcuDateFormatter::Formatters
{
    icu::SimpleDateFormat *formatterFor(const QString &skeleton, const QString &locale);

    // Owns the formatters; the raw pointers formatterFor returns live as long as their entries.
    QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> byKey;
};

IcuDateFormatter::IcuDateFormatter()
    : m_formatters(std::make_unique<Formatters>())
{
}

// Defined here because unique_ptr needs the complete Formatters type to delete it.
IcuDateFormatter::~IcuDateFormatter() = default;

QString IcuDateFormatter::bestPattern(const QString &skeleton, const QString &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale(locale), status));
    // The skeleton then serves as the pattern itself: "yMd" prints 12 January 2024 as "2024112".
    if (U_FAILURE(status))
        return skeleton;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    return U_FAILURE(status) ? skeleton : toQString(pattern);
}

icu::SimpleDateFormat *IcuDateFormatter::Formatters::formatterFor(const QString &skeleton, const QString &locale)
{
    const QString key = locale + QLatin1Char('|') + skeleton;
    if (auto found = byKey.constFind(key); found != byKey.constEnd())
        return found->get();
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_shared<icu::SimpleDateFormat>(toIcu(bestPattern(skeleton, locale)), icuLocale(locale), status);
    // A failure is not cached, so the next call tries again; format falls back to ISO text.
    if (U_FAILURE(status))
        return nullptr;
    // The caller has already moved the moment into the user's zone.
    formatter->setTimeZone(*icu::TimeZone::getGMT());
    byKey.insert(key, formatter);
    return formatter.get();
}

QString IcuDateFormatter::format(const QDateTime &wallClock, const QString &skeleton, const QString &locale)
{
    icu::SimpleDateFormat *formatter = m_formatters->formatterFor(skeleton, locale);
    if (!formatter)
        return wallClock.toString(Qt::ISODate);
    const QDateTime asUtc(wallClock.date(), wallClock.time(), Qt::UTC);
    icu::UnicodeString out;
    formatter->format(UDate(asUtc.toMSecsSinceEpoch()), out);
    QString text = toQString(out);
    // Recent CLDR puts a narrow no-break space before AM/PM; show a plain one.
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

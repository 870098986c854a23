#pragma once

#include "app/date_time_manager/icu_date_formatter.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <stdexcept>

/// Thrown by DateTimeManager::configure for a zone name it does not know.
class TimeZoneError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads the date texts Jira sends and writes them for display in the Jira
/// user's time zone and the app's language: a numeric date, a date with time,
/// or a relative phrase for recent moments. The app services own the one
/// object of the process.
class DateTimeManager
{
public:
    DateTimeManager();

    /// Sets the date locale, then the zone: none without a name; a name that
    /// the time-zone database lacks (the empty name too) throws TimeZoneError
    /// and keeps the previous zone.
    void configure(const std::optional<QString> &zoneName, const QString &locale);

    /// The display text of a Jira date text; a text that no reader accepts
    /// comes back unchanged. With `relative`, moments less than two whole days
    /// ago read as a phrase in the relative-date locale, such as "5 minutes ago".
    QString formatCommonDate(bool use24HourTime, bool dateAndTime, bool relative, const QString &text) const;

    /// A calendar date ("2026-12-15", no time) as the locale's "yMd": the day itself in every
    /// zone, since it names no moment. Any other text as formatCommonDate gives its date.
    QString formatCalendarDay(const QString &text) const;

    /// The date ("yMd") and, with `dateAndTime`, the time ("Hm" with the
    /// 24-hour flag, else "jm") of an ISO-8601 text, in the configured zone
    /// and locale. A text that is not ISO-8601 comes back unchanged.
    QString formatLocaleAware(const QString &text, bool use24HourTime, bool dateAndTime) const;

    /// Loads the date-format data (ICU's locale patterns) ahead of the first
    /// screen, so that the first dates shown do not pay for it.
    void loadDateFormatData();

    /// "+0300" at the end becomes "+03:00"; every other text is unchanged.
    static QString normalizeIso8601Offset(const QString &text);

    const std::optional<QTimeZone> &timeZoneLocation() const { return m_timeZoneLocation; }
    const QString &dateLocale() const { return m_dateLocale; }

    /// The locale of the relative phrases ("en", "de", "zh_cn"); throws
    /// std::invalid_argument for a name that is no locale, keeping the previous one.
    void setRelativeDateLocale(const QString &locale);
    const QString &relativeDateLocale() const { return m_relativeDateLocale; }

    /// Replaces the clock that "now" is read from (tests).
    void setClock(std::function<QDateTime()> clock);

private:
    QString pickDateFormat(const QDateTime &wallClock) const;
    std::optional<QDateTime> parseWithConfiguredTimezone(const QString &text) const;

    std::optional<QTimeZone> m_timeZoneLocation;
    QString m_dateLocale = QStringLiteral("en");
    QString m_relativeDateLocale = QStringLiteral("en");
    std::function<QDateTime()> m_clock;
    mutable IcuDateFormatter m_formatter;
};

/*
 * Answers the field system's date questions by combining the date manager, the session's brand
 * settings and the app's language through references it does not own.
 */
#include "app/app_field_dates.h"

#include "app/app_session.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"

#include <QLocale>

AppFieldDates::AppFieldDates(const AppSession &session, const DateTimeManager &dates, const AppTexts &texts)
    : m_session(session)
    , m_dates(dates)
    , m_texts(texts)
{
}

QTimeZone AppFieldDates::timeZone() const
{
    return m_dates.timeZoneLocation().value_or(QTimeZone::systemTimeZone());
}

QString AppFieldDates::formatCommonDate(const QString &isoText, bool dateAndTime) const
{
    // The brand configuration may be absent, so it is tested before it is read, and an absent one
    // counts as false.
    const bool use24HourTime = m_session.brandConfig && m_session.brandConfig->use24HourTime;
    return m_dates.formatCommonDate(use24HourTime, dateAndTime, false, isoText);
}

QString AppFieldDates::shortTime(QTime time) const
{
    return QLocale(m_texts.localeName()).toString(time, QLocale::ShortFormat);
}

#pragma once

#include "core_widgets/fields/skeletons/field_dates.h"

struct AppSession;
class AppTexts;
class DateTimeManager;

/// The fields' dates in the Jira user's zone and the app's language, with
/// the brand's clock choice.
class AppFieldDates final : public FieldDates
{
public:
    AppFieldDates(const AppSession &session, const DateTimeManager &dates, const AppTexts &texts);

    /// The zone the date manager was given; the device's until then.
    QTimeZone timeZone() const override;
    QString formatCommonDate(const QString &isoText, bool dateAndTime) const override;
    QString shortTime(QTime time) const override;

private:
    const AppSession &m_session;
    const DateTimeManager &m_dates;
    const AppTexts &m_texts;
};

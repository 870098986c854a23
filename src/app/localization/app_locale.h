#pragma once

#include <QString>

/// A language code with an optional country code, as the app is built with
/// ("zh" and "CN", or "de" alone). Unlike QLocale it keeps "no country".
struct AppLocale
{
    QString languageCode;
    QString countryCode;

    /// "zh_CN", or the language code alone.
    QString name() const { return countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('_') + countryCode; }

    bool operator==(const AppLocale &) const = default;
};

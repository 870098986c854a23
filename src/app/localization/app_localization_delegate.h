#pragma once

#include "app/localization/app_localization.h"

#include <QString>
#include <QStringList>

/// Decides which locales the app is translated for and builds the texts of a
/// locale whenever the app's language changes.
class AppLocalizationDelegate
{
public:
    explicit AppLocalizationDelegate(QString root = AppLocalization::defaultRoot());

    /// The language codes that have a language file, in the app's order.
    static const QStringList &supportedCodes();

    /// True when the locale's language code is one of supportedCodes(), exactly.
    static bool isSupported(const QString &locale);

    /// A loaded AppLocalization for the locale (see AppLocalization::loadJson).
    AppLocalization load(const QString &locale) const;

    /// Always true: a rebuilt delegate reads the language file again.
    static bool shouldReload() { return true; }

private:
    QString m_root;
};

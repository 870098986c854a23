/*
 * Checks a locale by its reduced language code and builds loaded text tables from one root folder.
 * Each load returns a new object and shares no table with earlier ones.
 */
#include "app/localization/app_localization_delegate.h"

AppLocalizationDelegate::AppLocalizationDelegate(QString root)
    : m_root(std::move(root))
{
}

const QStringList &AppLocalizationDelegate::supportedCodes()
{
    static const QStringList codes{
        QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("ch"),
        QStringLiteral("zh"), QStringLiteral("cs"), QStringLiteral("hu"), QStringLiteral("lv"), QStringLiteral("pt"),
        QStringLiteral("ru"), QStringLiteral("sv"), QStringLiteral("tr"), QStringLiteral("de"),
    };
    return codes;
}

bool AppLocalizationDelegate::isSupported(const QString &locale)
{
    // "pt_BR" passes as "pt", whereas "iw" becomes "he", which is not listed, and fails.
    return supportedCodes().contains(AppLocalization::languageCode(locale));
}

AppLocalization AppLocalizationDelegate::load(const QString &locale) const
{
    AppLocalization localization(locale, m_root);
    // A LocalizationError passes through to the caller, so a returned object has a loaded table.
    localization.loadJson();
    return localization;
}

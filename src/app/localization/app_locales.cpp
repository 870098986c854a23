/*
 * Matches a locale name against a fixed list, first by language and territory, then by language
 * alone, and otherwise takes the first entry, so a lookup ends on a member of the list whatever
 * text comes in. The order of the list decides ties and the default.
 */
#include "app/localization/app_locales.h"

#include <algorithm>

const QList<QLocale> &AppLocales::supportedLocales()
{
    static const QList<QLocale> locales{
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Arabic, QLocale::SaudiArabia),
        QLocale(QLocale::Spanish), QLocale(QLocale::German), QLocale(QLocale::French), QLocale(QLocale::Russian),
        QLocale(QLocale::Swedish), QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::Portuguese),
        QLocale(QLocale::Turkish), QLocale(QLocale::Hungarian), QLocale(QLocale::Czech), QLocale(QLocale::Latvian),
    };
    return locales;
}

QLocale AppLocales::resolve(const QString &locale)
{
    // Qt fills in a likely territory for a bare language, here as in the list, so "de" matches in
    // the first pass while "de_AT" reaches German only in the second.
    const QLocale wanted(locale);
    const auto &locales = supportedLocales();
    // A name Qt does not know reads as the C locale: no language to match.
    if (wanted.language() != QLocale::C) {
        const auto exact = std::find_if(locales.cbegin(), locales.cend(), [&](const QLocale &supported) {
            return supported.language() == wanted.language() && supported.territory() == wanted.territory();
        });
        if (exact != locales.cend())
            return *exact;
        const auto language = std::find_if(locales.cbegin(), locales.cend(), [&](const QLocale &supported) {
            return supported.language() == wanted.language();
        });
        if (language != locales.cend())
            return *language;
    }
    return locales.constFirst();
}

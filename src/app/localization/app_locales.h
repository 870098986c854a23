#pragma once

#include <QList>
#include <QLocale>
#include <QString>

/// The locales the app root offers the toolkit, and the one it runs in.
class AppLocales
{
public:
    /// en_US, ar_SA, es, de, fr, ru, sv, zh_CN, pt, tr, hu, cs, lv, in this order.
    static const QList<QLocale> &supportedLocales();

    /// The supported locale for a language code or locale name: the same
    /// language and country, else the first of the same language, else the
    /// first of the list.
    static QLocale resolve(const QString &locale);
};

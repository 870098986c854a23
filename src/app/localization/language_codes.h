#pragma once

#include "app/localization/app_locale.h"

#include <QString>

/// How a stored language code becomes the app's locale, the relative-date
/// locale and the image editor's file code. Each applies to the code in lower
/// case; Chinese ("zh", "ch", "zh_..." or "zh-...") maps to zh_CN, "zh_cn" and
/// "ch", every other code to itself.
class LanguageCodes
{
public:
    static AppLocale appLocale(const QString &code);
    static QString relativeDateLocale(const QString &code);
    static QString imageEditorCode(const QString &code);

private:
    static bool isChinese(const QString &lowerCode);
};

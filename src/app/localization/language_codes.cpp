/*
 * Maps one stored code to the spelling each consumer needs. The three mappings lower the code
 * first and share a single test for Chinese, which expects lower case.
 */
#include "app/localization/language_codes.h"

bool LanguageCodes::isChinese(const QString &lowerCode)
{
    return lowerCode == QLatin1String("zh") || lowerCode == QLatin1String("ch")
           || lowerCode.startsWith(QLatin1String("zh_")) || lowerCode.startsWith(QLatin1String("zh-"));
}

AppLocale LanguageCodes::appLocale(const QString &code)
{
    const QString lower = code.toLower();
    if (isChinese(lower))
        return {QStringLiteral("zh"), QStringLiteral("CN")};
    // The code is not split: "pt_BR" becomes the language code "pt_br" with an empty country.
    return {lower, {}};
}

QString LanguageCodes::relativeDateLocale(const QString &code)
{
    const QString lower = code.toLower();
    return isChinese(lower) ? QStringLiteral("zh_cn") : lower;
}

QString LanguageCodes::imageEditorCode(const QString &code)
{
    const QString lower = code.toLower();
    return isChinese(lower) ? QStringLiteral("ch") : lower;
}

/*
 * Translates between stored codes, row ids and locales by fixed rules, with no state that changes.
 * A stored zh_CN, for instance, selects id 7, which is the language with code zh, which is applied
 * as the pair zh and CN.
 */
#include "screens/settings_screen/view/languages/languages_selection.h"

#include <QHash>

int LanguagesSelection::getSelectedLanguage(const QString &storedCode)
{
    static const QHash<QString, int> ids{
        {QStringLiteral("en"), 1},    {QStringLiteral("es"), 13},    {QStringLiteral("de"), 3},
        {QStringLiteral("fr"), 4},    {QStringLiteral("ru"), 5},     {QStringLiteral("sv"), 6},
        {QStringLiteral("ch"), 7},    {QStringLiteral("zh"), 7},     {QStringLiteral("zh-CN"), 7},
        {QStringLiteral("zh_CN"), 7}, {QStringLiteral("pt"), 8},     {QStringLiteral("tr"), 9},
        {QStringLiteral("hu"), 10},   {QStringLiteral("cs"), 11},    {QStringLiteral("lv"), 12},
        {QStringLiteral("ar"), 2},
    };
    // The lookup is exact, so pt-BR is not found and gives 1, the id of English.
    return ids.value(storedCode, 1);
}

std::optional<LanguageModel> LanguagesSelection::languageOf(int id)
{
    const QList<LanguageModel> &languages = allLanguages();
    // Ids are positions counted from 1, so -1, 0 and 14 give nothing, while 13 reads index 12.
    if (id < 1 || id > languages.size())
        return std::nullopt;
    return languages.at(id - 1);
}

AppLocale LanguagesSelection::localeOf(const LanguageModel &language)
{
    if (language.code == QLatin1String("zh") || language.code == QLatin1String("ch"))
        return {QStringLiteral("zh"), QStringLiteral("CN")};
    return {language.code, {}};
}

/*
 * Holds the fixed table of languages that the list page shows and that row ids are looked up in.
 */
#include "screens/settings_screen/view/languages/language_model.h"

// The list is built on the first call and the same one is returned afterwards, so references to it
// stay valid. Ids must run from 1 without gaps, because a row is found at id - 1: Español, id 13,
// is at index 12.
const QList<LanguageModel> &allLanguages()
{
    // Russian's name begins with a Latin capital P, as the list has always shown it.
    static const QList<LanguageModel> languages{
        {QStringLiteral("English"), 1, QStringLiteral("en")},
        {QStringLiteral("العربية"), 2, QStringLiteral("ar")},
        {QStringLiteral("Deutsche"), 3, QStringLiteral("de")},
        {QStringLiteral("Français"), 4, QStringLiteral("fr")},
        {QStringLiteral("Pусский"), 5, QStringLiteral("ru")},
        {QStringLiteral("Svenska"), 6, QStringLiteral("sv")},
        {QStringLiteral("中文"), 7, QStringLiteral("zh")},
        {QStringLiteral("Português"), 8, QStringLiteral("pt")},
        {QStringLiteral("Türk"), 9, QStringLiteral("tr")},
        {QStringLiteral("Magyar"), 10, QStringLiteral("hu")},
        {QStringLiteral("čeština"), 11, QStringLiteral("cs")},
        {QStringLiteral("Latviešu"), 12, QStringLiteral("lv")},
        {QStringLiteral("Español"), 13, QStringLiteral("es")},
    };
    return languages;
}

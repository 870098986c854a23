/*
 * Covers the list of languages and the steps between a stored code, a row id and the locale the
 * app applies. A stored code is turned into a row id, the id into a language, and the language
 * into an AppLocale. Ids are list positions plus one, so reordering the list changes the ids
 * expected by the later tests as well.
 */
#include "screens/settings_screen/view/languages/language_model.h"
#include "screens/settings_screen/view/languages/languages_selection.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguagesSelectionTest, TheListHasThirteenLanguagesInDisplayOrderWithIdsFromOne)
{
    const QList<LanguageModel> &languages = allLanguages();
    ASSERT_EQ(languages.size(), 13);
    const char *const codes[] = {"en", "ar", "de", "fr", "ru", "sv", "zh", "pt", "tr", "hu", "cs", "lv", "es"};
    // The size is asserted before this loop because codes has 13 entries and is indexed by the
    // list's position.
    for (qsizetype i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages.at(i).id, i + 1);
        EXPECT_EQ(languages.at(i).code, QLatin1String(codes[i]));
    }
    // Names in their own scripts; Russian's first letter is the Latin capital P.
    EXPECT_EQ(languages.at(1).name, QStringLiteral("العربية"));
    EXPECT_EQ(languages.at(4).name.at(0), QLatin1Char('P'));
    EXPECT_EQ(languages.at(4).name.mid(1), QStringLiteral("усский"));
    EXPECT_EQ(languages.at(6).name, QStringLiteral("中文"));
    EXPECT_EQ(languages.at(10).name, QStringLiteral("čeština"));
}

TEST(LanguagesSelectionTest, AStoredCodeSelectsItsRowByExactComparison)
{
    struct Case
    {
        const char *stored;
        int id;
    };
    // The four spellings of Chinese all lead to row 7. Whatever matches no spelling exactly, such
    // as "EN", "zh_cn", an empty text or the unlisted "ja", falls back to row 1, English.
    const Case cases[] = {
        {"en", 1},  {"es", 13},   {"de", 3},    {"fr", 4},    {"ru", 5},  {"sv", 6},  {"ch", 7},
        {"zh", 7},  {"zh-CN", 7}, {"zh_CN", 7}, {"pt", 8},    {"tr", 9},  {"hu", 10}, {"cs", 11},
        {"lv", 12}, {"ar", 2},    {"EN", 1},    {"zh_cn", 1}, {"AR", 1},  {"", 1},    {"ja", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LanguagesSelection::getSelectedLanguage(QLatin1String(c.stored)), c.id);
    }
}

TEST(LanguagesSelectionTest, ARowIsAppliedWithChineseAsZhCnAndOthersByTheirCodeAlone)
{
    struct Case
    {
        int id;
        AppLocale locale;
    };
    for (const Case &c : {Case{1, {"en", ""}}, Case{2, {"ar", ""}}, Case{7, {"zh", "CN"}}, Case{13, {"es", ""}}}) {
        SCOPED_TRACE(c.id);
        const auto language = LanguagesSelection::languageOf(c.id);
        ASSERT_TRUE(language);
        EXPECT_EQ(LanguagesSelection::localeOf(*language), c.locale);
    }
    // A language carrying the file code "ch" has to give the same locale as the listed "zh".
    EXPECT_EQ(LanguagesSelection::localeOf({QStringLiteral("中文"), 7, QStringLiteral("ch")}), (AppLocale{"zh", "CN"}));
    // Valid ids run from 1 to 13, so 0 and 14 are the nearest ones outside; they give an empty
    // optional rather than a fallback to English.
    for (int outside : {LanguagesSelection::kNoSelection, 0, 14})
        EXPECT_FALSE(LanguagesSelection::languageOf(outside)) << outside;
}

} // namespace

/*
 * Checks how the app finds its own texts: which file a locale chooses, how JSON values turn into
 * text, what happens when a file is missing or broken, and which locales are offered. The
 * fixture's tests load through the delegate from a temporary folder, where the "file" value tells
 * which file was read. The others use the shipped English file or the static helpers for codes and
 * locales. A language without a usable file falls back to English, and a failure of the English
 * file itself is thrown to the caller.
 */
#include "app/localization/app_localization.h"
#include "app/localization/app_localization_delegate.h"
#include "app/localization/app_locales.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder of language files, each holding its own code under "file", so a
// test can see which file was read.
class LanguageFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // %1 becomes the code, so the Chinese file holds "file": "ch". There is no "zh" file,
        // because Chinese locales are read from "ch".
        for (const char *code : {"en", "ch", "pt", "ar"})
            write(code, QStringLiteral(R"({"file": "%1", "count": 5, "flag": true, "ratio": 2.5, "whole": 3.0,
                                          "nested": {"a": 1}})")
                            .arg(QLatin1String(code)));
    }

    void write(const char *code, const QString &content)
    {
        // WriteOnly truncates, so writing a code a second time replaces what SetUp put there. The
        // tests with broken files depend on this.
        QFile file(dir.filePath(QLatin1String(code) + QStringLiteral(".json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }

    // The delegate is a temporary that is gone when this returns, so the result has to hold its
    // texts without it.
    AppLocalization load(const char *locale) { return AppLocalizationDelegate(dir.path()).load(QLatin1String(locale)); }

    QTemporaryDir dir;
};

TEST_F(LanguageFiles, OnlyTheLanguageCodeChoosesTheFile)
{
    struct Case
    {
        const char *locale;
        const char *file;
    };
    // The region is dropped, so pt_BR and pt_PT share one file. "zh-Hans-CN" adds hyphens and a
    // script part and "PT" is in capitals, and both still come down to their language code.
    for (const Case &c : {Case{"zh_CN", "ch"}, Case{"zh_TW", "ch"}, Case{"pt_BR", "pt"}, Case{"pt_PT", "pt"},
                          Case{"ar_SA", "ar"}, Case{"en_GB", "en"}, Case{"zh-Hans-CN", "ch"}, Case{"PT", "pt"},
                          // No file for these: the English one is read.
                          Case{"de_DE", "en"}, Case{"ja_JP", "en"}}) {
        EXPECT_EQ(load(c.locale).getTranslatedValues(QStringLiteral("file")), QString::fromLatin1(c.file)) << c.locale;
    }
}

TEST_F(LanguageFiles, ValuesOtherThanTextsBecomeTheirTextForm)
{
    const AppLocalization texts = load("en");
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("count")), QStringLiteral("5"));
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("flag")), QStringLiteral("true"));
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("ratio")), QStringLiteral("2.5"));
    // Whole numbers and fractions must be told apart while reading: 5 gives "5", but 3.0 keeps its
    // decimal and does not become "3".
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("whole")), QStringLiteral("3.0"));
    // Nested values are written back as compact JSON, so the space after the colon in the file is
    // gone.
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("nested")), QStringLiteral(R"({"a":1})"));
}

TEST_F(LanguageFiles, LookupIsExactAndTheCallSiteGivesTheFallback)
{
    const AppLocalization texts = load("pt_BR");
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("File")), std::nullopt);
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("file ")), std::nullopt);
    // text() puts the caller's fallback where getTranslatedValues gives nullopt. A misspelt key
    // therefore shows up as the fallback and raises no error.
    EXPECT_EQ(texts.text(QStringLiteral("missing"), QStringLiteral("English text")), QStringLiteral("English text"));
    EXPECT_EQ(texts.text(QStringLiteral("file"), QStringLiteral("English text")), QStringLiteral("pt"));
}

TEST_F(LanguageFiles, ABrokenFileGivesTheEnglishOne)
{
    // The last two are valid JSON, but their root is not an object; they are rejected just like
    // the syntax error.
    for (const QString &content : {QStringLiteral("{not json"), QStringLiteral("[1, 2]"), QStringLiteral("\"text\"")}) {
        write("pt", content);
        EXPECT_EQ(load("pt").getTranslatedValues(QStringLiteral("file")), QStringLiteral("en")) << content.toStdString();
    }
}

TEST_F(LanguageFiles, ABrokenEnglishFileReachesTheCaller)
{
    write("en", QStringLiteral("{broken"));
    // "ja" has no file and reaches the broken English one through the fallback, while "en" reads
    // it directly. Nothing is left to fall back to, so both throw.
    EXPECT_THROW(load("ja"), LocalizationError);
    EXPECT_THROW(load("en"), LocalizationError);
}

TEST(AppLocalizationDelegate, SupportsExactlyTheShippedLanguageCodes)
{
    // Only the language part counts, so codes with and without a region pass, and "ch" is accepted
    // beside zh_CN.
    for (const char *supported : {"en_US", "ar_SA", "es", "de", "fr", "ru", "sv", "zh_CN", "pt_BR", "tr", "hu", "cs", "lv", "ch"})
        EXPECT_TRUE(AppLocalizationDelegate::isSupported(QLatin1String(supported))) << supported;
    for (const char *unsupported : {"ja_JP", "it", "pl", "iw", ""})
        EXPECT_FALSE(AppLocalizationDelegate::isSupported(QLatin1String(unsupported))) << unsupported;
    EXPECT_TRUE(AppLocalizationDelegate::shouldReload());
}

TEST(AppLocalization, LanguageCodesReplaceWithdrawnOnes)
{
    // languageCode drops the region and swaps the old code for the present one: iw_IL gives "he".
    // fileCode also maps Chinese to its file name, whatever the case: ZH_cn gives "ch".
    EXPECT_EQ(AppLocalization::languageCode(QStringLiteral("iw_IL")), QStringLiteral("he"));
    EXPECT_EQ(AppLocalization::languageCode(QStringLiteral("in")), QStringLiteral("id"));
    EXPECT_EQ(AppLocalization::fileCode(QStringLiteral("ZH_cn")), QStringLiteral("ch"));
}

TEST(AppLocalization, RightToLeftOnlyForArabic)
{
    EXPECT_TRUE(AppLocalization::isRightToLeft(QStringLiteral("ar")));
    EXPECT_FALSE(AppLocalization::isRightToLeft(QStringLiteral("en")));
    // The comparison is case-sensitive, so callers have to pass the code in lower case.
    EXPECT_FALSE(AppLocalization::isRightToLeft(QStringLiteral("AR")));
}

TEST(AppLocalization, TheShippedEnglishFileLoadsForEveryLanguage)
{
    // Only English is shipped; every other language reads it.
    for (const char *code : {"en", "lv", "ar", "zh"}) {
        // No folder is given, so the shipped file is the one read. loadJson comes before the first
        // lookup.
        AppLocalization texts{QLatin1String(code)};
        EXPECT_NO_THROW(texts.loadJson()) << code;
        EXPECT_TRUE(texts.getTranslatedValues(QStringLiteral("certificateLoadFailed")).has_value()) << code;
    }
}

// The texts the issue forms and their writing pages look up are in the shipped file, so none
// of them shows its call site's bare fallback (an alert that reads only "Alert").
TEST(AppLocalization, TheFormsTextsAreInTheShippedFile)
{
    AppLocalization texts{QStringLiteral("en")};
    texts.loadJson();
    const struct
    {
        const char *key;
        const char *english;
    } entries[] = {
        {"alertIssueWithNotAttachmentField",
         "This issue type has no attachment field, so the shared files cannot be added to the issue."},
        {"issueTypeHint", "Select an issue type"},
        {"normalText", "Normal Text"},
        {"addComment", "Add a comment"},
        {"replyToCustomer", "Reply to customer"},
        {"addInternalNote", "Add internal note"},
        {"discardAllChanges", "Discard all changes?"},
    };
    for (const auto &entry : entries) {
        const std::optional<QString> text = texts.getTranslatedValues(QLatin1String(entry.key));
        // Stops before the dereference below, which would be undefined on an empty optional; the
        // test thus ends at the first missing key.
        ASSERT_TRUE(text.has_value()) << entry.key;
        EXPECT_EQ(*text, QString::fromUtf8(entry.english)) << entry.key;
    }
}

TEST(AppLocales, ThirteenInTheRootsOrderAndTheRunningOneResolvedAgainstThem)
{
    QStringList names;
    for (const QLocale &locale : AppLocales::supportedLocales())
        names << locale.name();
    // Comparing lists checks the order as well as the names, so moving an entry fails here.
    EXPECT_EQ(names, (QStringList{"en_US", "ar_SA", "es_ES", "de_DE", "fr_FR", "ru_RU", "sv_SE", "zh_CN", "pt_BR",
                                  "tr_TR", "hu_HU", "cs_CZ", "lv_LV"}));
    struct Case
    {
        const char *wanted;
        const char *resolved;
    };
    // A matching language is enough, whatever the region: pt_PT resolves to pt_BR. An unlisted
    // language, an empty name and "no-such" all end at en_US, the first entry of the list.
    for (const Case &c : {Case{"en", "en_US"}, Case{"en_GB", "en_US"}, Case{"ar", "ar_SA"}, Case{"zh", "zh_CN"},
                          Case{"pt_PT", "pt_BR"}, Case{"lv", "lv_LV"}, Case{"ja", "en_US"}, Case{"", "en_US"},
                          Case{"no-such", "en_US"}})
        EXPECT_EQ(AppLocales::resolve(QString::fromLatin1(c.wanted)).name(), QString::fromLatin1(c.resolved)) << c.wanted;
}

} // namespace

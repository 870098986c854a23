/*
 * Holds the shipped translations to the English texts and checks which file a locale ends up
 * reading. The first suite parses the JSON resources under :/assets/lang/ itself and compares
 * keys, placeholders and wording, so it sees the files without the app's loading code between. The
 * second suite goes through AppLocalizationDelegate and compares one known text per locale. Both
 * are parameterized, so each code or locale passes or fails as a test of its own.
 */
#include "app/localization/app_localization_delegate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// The language files the app ships beside en.json: one for each language the
// languages page lists (Chinese as "ch", the code its file is read by), each a
// translation of every English text.
namespace {

// A file that cannot be opened gives an empty object without a failure, so callers have to check
// isEmpty(). Broken JSON fails here with the parser's message and then gives an empty object too.
QJsonObject languageFile(const QString &code)
{
    QFile file(QStringLiteral(":/assets/lang/") + code + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << code.toStdString() << ": " << error.errorString().toStdString();
    return document.object();
}

// The placeholders a text is filled in by, in order.
QStringList placeholdersOf(const QString &text)
{
    // Takes exactly one character after the percent sign: "%1 of %s" gives "%1" and "%s", while
    // "%10" gives just "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[0-9s]"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    // Sorting lets a translation reorder its placeholders, so "%2 %1" matches "%1 %2". Duplicates
    // stay in the list, so a placeholder used twice in English has to appear twice.
    found.sort();
    return found;
}

class LanguageFiles : public testing::TestWithParam<const char *>
{
};

TEST_P(LanguageFiles, EachHoldsEveryEnglishKeyTranslatedWithItsPlaceholders)
{
    const QString code = QString::fromLatin1(GetParam());
    const QJsonObject english = languageFile(QStringLiteral("en"));
    const QJsonObject translated = languageFile(code);
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(translated.isEmpty()) << "no file for " << GetParam();
    // QJsonObject keeps its keys sorted, so the order in the file does not matter; a missing key
    // and an extra one both fail.
    EXPECT_EQ(translated.keys(), english.keys());
    int copied = 0;
    for (auto entry = english.constBegin(); entry != english.constEnd(); ++entry) {
        SCOPED_TRACE(entry.key().toStdString());
        const QJsonValue value = translated.value(entry.key());
        ASSERT_TRUE(value.isString());
        EXPECT_FALSE(value.toString().trimmed().isEmpty());
        EXPECT_EQ(placeholdersOf(value.toString()), placeholdersOf(entry.value().toString()));
        copied += value.toString() == entry.value().toString() ? 1 : 0;
    }
    // Words such as "Token" or "Status" may read the same; a copied file would not.
    EXPECT_LT(copied, english.size() / 20) << copied << " texts read as in English";
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageFiles,
                         testing::Values("ar", "de", "fr", "ru", "sv", "ch", "pt", "tr", "hu", "cs", "lv", "es"));

struct ChosenLanguage
{
    const char *locale;
    const char *changeLanguage;
};

class ShippedLanguages : public testing::TestWithParam<ChosenLanguage>
{
};

TEST_P(ShippedLanguages, ALocaleReadsItsLanguagesFileAsTheAppLoadsIt)
{
    // The language is looked up from the whole locale name, so "zh_CN" and "zh" must both reach
    // the Chinese text, and "pt_BR" the Portuguese one.
    const AppLocalization texts = AppLocalizationDelegate().load(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(texts.getTranslatedValues(QStringLiteral("changeLanguage")), QString::fromUtf8(GetParam().changeLanguage));
}

INSTANTIATE_TEST_SUITE_P(Locales, ShippedLanguages,
                         testing::Values(ChosenLanguage{"zh_CN", "更改语言"}, ChosenLanguage{"zh", "更改语言"},
                                         ChosenLanguage{"de", "Sprache ändern"}, ChosenLanguage{"ar", "تغيير اللغة"},
                                         ChosenLanguage{"pt_BR", "Alterar idioma"}, ChosenLanguage{"ru", "Сменить язык"},
                                         ChosenLanguage{"lv", "Mainīt valodu"}, ChosenLanguage{"en", "Change Language"}));

} // namespace

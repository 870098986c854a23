/*
 * Drives the language component through its events and checks what a language change leaves
 * behind: the stored code, the right-to-left flag, the date locale, the image editor's texts and
 * the emitted state. The fixture writes small editor files into a temporary folder and gives the
 * component callbacks that write into fixture members. A test adds an event, waits until the
 * recorder has counted the state, and then reads those members, because events are handled
 * asynchronously. The code mapping table and the shipped English editor file are tested without
 * the fixture.
 */
#include "app/localization/image_editor_translations.h"
#include "app/localization/language_bloc.h"
#include "app/localization/language_codes.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::StateRecorder;

TEST(LanguageCodesTest, ChineseVariantsShareOneMappingAndOtherCodesMapToThemselves)
{
    struct Case
    {
        const char *code;
        AppLocale appLocale;
        const char *relativeDate;
        const char *imageEditor;
    };
    // "zhx" begins with "zh" yet maps to itself, so Chinese must be recognised by the whole
    // language part and not by a prefix. "ZH-tw" covers upper case, a hyphen and another region in
    // one row, and still gives zh_CN, zh_cn and ch.
    const Case cases[] = {
        {"zh", {"zh", "CN"}, "zh_cn", "ch"},
        {"ch", {"zh", "CN"}, "zh_cn", "ch"},
        {"zh_CN", {"zh", "CN"}, "zh_cn", "ch"},
        {"ZH-tw", {"zh", "CN"}, "zh_cn", "ch"},
        {"zhx", {"zhx", ""}, "zhx", "zhx"},
        {"ar", {"ar", ""}, "ar", "ar"},
        {"DE", {"de", ""}, "de", "de"},
        {"pt", {"pt", ""}, "pt", "pt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        EXPECT_EQ(LanguageCodes::appLocale(code), c.appLocale);
        EXPECT_EQ(LanguageCodes::relativeDateLocale(code), QLatin1String(c.relativeDate));
        EXPECT_EQ(LanguageCodes::imageEditorCode(code), QLatin1String(c.imageEditor));
    }
    // The underscore appears only when there is a country, so an empty one gives "de" and not
    // "de_".
    EXPECT_EQ(AppLocale({"zh", "CN"}).name(), QStringLiteral("zh_CN"));
    EXPECT_EQ(AppLocale({"de", {}}).name(), QStringLiteral("de"));
}

class LanguageBlocTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editorFiles.isValid());
        // The German file spells BLUR in capitals, so looking up "Blur" works only if case is
        // ignored. No file is written for ar or lv, which makes those codes the missing-file
        // cases.
        writeEditorFile("en", R"({"Rotate": "Rotate", "Blur": "Blur"})");
        writeEditorFile("de", R"({"Rotate": "Drehen", "BLUR": "Weichzeichnen"})");
        writeEditorFile("ch", R"({"Rotate": "旋转"})");
        writeEditorFile("fr", R"({"Rotate": "Pivoter", "Blur": 3})");
        writeEditorFile("sv", R"(["Rotate"])");
        writeEditorFile("hu", R"({"Rotate": )");
    }

    void writeEditorFile(const char *code, const char *content)
    {
        // The name has to match what the component builds from the image editor code, which is why
        // the Chinese file is "ch" and not "zh".
        QFile file(editorFiles.filePath(QLatin1String(code) + QStringLiteral("_translations.json")));
        // A failed assertion leaves this helper but not SetUp, which goes on to the next file; the
        // test is still marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// A component over this test's store; the right-to-left flag and the
    /// date locale are recorded as the app would keep them.
    BlocPtr<LanguageBloc> makeBloc()
    {
        // The callbacks capture this, so a component must be gone before the fixture is. Tests
        // keep it in a local variable, which ensures that order.
        LanguageBloc::Services services{
            preferences,
            [this]() -> QCoro::Task<bool> {
                // As the app does: the stored code, read again.
                isAppRtl = co_await preferences.getLocale() == QLatin1String("ar");
                ++rtlReads;
                co_return isAppRtl;
            },
            [this](const QString &locale) {
                // Throwing before the assignment leaves dateLocale at its former value, so a test
                // can see that a failed change did not touch it.
                if (failDateLocale)
                    throw std::invalid_argument("no such locale");
                dateLocale = locale;
            },
            editorTexts,
            editorFiles.path(),
        };
        // The leading :: selects the free function template; without it the name would find this
        // member function, which takes no template arguments.
        return ::makeBloc<LanguageBloc>(std::move(services));
    }

    std::optional<QString> storedLocale() const
    {
        // Reads the raw store instead of going through the preferences, so a fallback language
        // cannot pass for a stored one. An absent key gives nullopt.
        const auto value = store.value(QStringLiteral("locale"));
        return value ? std::optional(value->toString()) : std::nullopt;
    }

    ManualClock clock;
    MemoryKeyValueStore store;
    std::optional<ConfigModel> brand;
    // Built from store and clock, so it is declared after them. The lambda reads brand when it is
    // called, which lets a test change the brand after the fixture has been built.
    SharedPreferenceWrapper preferences{store, clock, {{}, [this] { return brand; }, {}}};
    ImageEditorTexts editorTexts{nullptr};
    QTemporaryDir editorFiles;
    bool isAppRtl = false;
    int rtlReads = 0;
    bool failDateLocale = false;
    QString dateLocale = QStringLiteral("en");
};

TEST_F(LanguageBlocTest, StartsWithoutALocale)
{
    auto bloc = makeBloc();
    EXPECT_EQ(bloc->state(), LanguageBlocState(LanguageInitialState{}));
    EXPECT_EQ(localeOf(bloc->state()), std::nullopt);
}

TEST_F(LanguageBlocTest, InitialLanguageRestoresTheStoredCodeWithoutStoringIt)
{
    struct Case
    {
        std::optional<const char *> stored;
        std::optional<const char *> brandDefault;
        AppLocale locale;
        const char *dateLocale;
        const char *rotate;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"zh_CN", std::nullopt, {"zh", "CN"}, "zh_cn", "旋转", false},
        {"de", std::nullopt, {"de", ""}, "de", "Drehen", false},
        {"ar", std::nullopt, {"ar", ""}, "ar", "Rotate", true},
        {std::nullopt, "de", {"de", ""}, "de", "Drehen", false},
        {std::nullopt, std::nullopt, {"en", ""}, "en", "Rotate", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or(c.brandDefault.value_or("(nothing)")));
        // The rows share one fixture, so the stored code and the brand are reset first. Otherwise
        // the fourth row would still find "ar" in the store and never reach the brand's default.
        store.remove(QStringLiteral("locale"));
        if (c.stored)
            store.setValue(QStringLiteral("locale"), QString::fromUtf8(*c.stored));
        brand.reset();
        if (c.brandDefault) {
            brand.emplace();
            brand->defaultLanguage = QString::fromUtf8(*c.brandDefault);
        }
        // Puts the English text back. The "ar" row has no editor file and must show this "Rotate",
        // not the "Drehen" left by the row before it.
        editorTexts.i18n({{QStringLiteral("rotate"), QStringLiteral("Rotate")}});
        auto bloc = makeBloc();
        StateRecorder recorder(*bloc);
        bloc->add(InitialLanguage{});
        ASSERT_TRUE(recorder.waitForCount(1));
        // Restoring emits LanguageInitialState with a locale filled in, whereas LoadLanguage emits
        // LanguageState.
        EXPECT_EQ(recorder.states().front(), LanguageBlocState(LanguageInitialState{c.locale}));
        EXPECT_EQ(isAppRtl, c.rightToLeft);
        EXPECT_EQ(dateLocale, QLatin1String(c.dateLocale));
        EXPECT_EQ(editorTexts.text(QStringLiteral("Rotate")), QString::fromUtf8(c.rotate));
        // The store must be as it was: "zh_CN" is not shortened to "zh", and a brand default of
        // "de" is used without being written.
        EXPECT_EQ(storedLocale(), c.stored ? std::optional(QString::fromUtf8(*c.stored)) : std::nullopt);
    }
}

TEST_F(LanguageBlocTest, LoadLanguageStoresTheCodeInLowerCaseAndEmitsTheLocaleUnchanged)
{
    auto bloc = makeBloc();
    StateRecorder recorder(*bloc);
    bloc->add(LoadLanguage{{QStringLiteral("DE"), {}}});
    ASSERT_TRUE(recorder.waitForCount(1));
    EXPECT_EQ(recorder.states().back(), LanguageBlocState(LanguageState{AppLocale{"DE", {}}}));
    EXPECT_EQ(storedLocale(), QStringLiteral("de"));
    EXPECT_EQ(dateLocale, QStringLiteral("de"));
    // The editor's keys are compared in lower case.
    EXPECT_EQ(editorTexts.text(QStringLiteral("Rotate")), QStringLiteral("Drehen"));
    EXPECT_EQ(editorTexts.text(QStringLiteral("Blur")), QStringLiteral("Weichzeichnen"));

    // Chinese is stored as "zh"; its editor file is "ch" and its dates "zh_cn".
    bloc->add(LoadLanguage{{QStringLiteral("zh"), QStringLiteral("CN")}});
    // The count runs over the recorder's whole life: DE gave the first state, so the Chinese one
    // makes two.
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(recorder.states().back(), LanguageBlocState(LanguageState{AppLocale{"zh", "CN"}}));
    EXPECT_EQ(storedLocale(), QStringLiteral("zh"));
    EXPECT_EQ(dateLocale, QStringLiteral("zh_cn"));
    EXPECT_EQ(editorTexts.text(QStringLiteral("Rotate")), QStringLiteral("旋转"));
}

TEST_F(LanguageBlocTest, ArabicSetsTheRightToLeftFlagBeforeItsStateAndAnotherLanguageClearsIt)
{
    auto bloc = makeBloc();
    std::vector<bool> flagAtEachState;
    // Samples the flag at the moment of each signal, which is what proves the order. If the flag
    // were set after the state, the list would read false, true instead of true, false.
    QObject::connect(bloc.get(), &BlocBase::stateChanged, [&] { flagAtEachState.push_back(isAppRtl); });
    StateRecorder recorder(*bloc);
    bloc->add(LoadLanguage{{QStringLiteral("ar"), {}}});
    bloc->add(LoadLanguage{{QStringLiteral("sv"), {}}});
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(flagAtEachState, (std::vector<bool>{true, false}));
    EXPECT_EQ(rtlReads, 2);
}

TEST_F(LanguageBlocTest, AnUnreadableEditorFileOrDateLocaleLeavesWhatTheyHadAndTheChangeCompletes)
{
    auto bloc = makeBloc();
    StateRecorder recorder(*bloc);
    bloc->add(LoadLanguage{{QStringLiteral("de"), {}}});
    // German goes first so that the texts and the date locale hold values that differ from the
    // defaults; a later reset to English would then be noticed.
    ASSERT_TRUE(recorder.waitForCount(1));
    ASSERT_EQ(editorTexts.text(QStringLiteral("Rotate")), QStringLiteral("Drehen"));

    // A value that is not a text, no object, broken JSON, no file at all.
    failDateLocale = true;
    const char *const broken[] = {"fr", "sv", "hu", "lv"};
    for (const char *code : broken) {
        SCOPED_TRACE(code);
        // Waiting for one more than the present count keeps each pass tied to its own event: 2 for
        // "fr", 3 for "sv" and so on.
        const std::size_t before = recorder.states().size();
        bloc->add(LoadLanguage{{QLatin1String(code), {}}});
        ASSERT_TRUE(recorder.waitForCount(before + 1));
        EXPECT_EQ(recorder.states().back(), LanguageBlocState(LanguageState{AppLocale{QLatin1String(code), {}}}));
        EXPECT_EQ(storedLocale(), QLatin1String(code));
        // The "fr" file does hold a good text for this key, "Pivoter". Still reading "Drehen"
        // shows that one bad value rejects the whole file instead of just its own key.
        EXPECT_EQ(editorTexts.text(QStringLiteral("Rotate")), QStringLiteral("Drehen"));
        EXPECT_EQ(editorTexts.text(QStringLiteral("Blur")), QStringLiteral("Weichzeichnen"));
        EXPECT_EQ(dateLocale, QStringLiteral("de"));
    }
}

TEST(ImageEditorTranslationsTest, TheShippedEnglishFileReads)
{
    const auto texts = ImageEditorTranslations::load(ImageEditorTranslations::defaultRoot(), QStringLiteral("en"));
    // Has to come before texts is dereferenced, since load reports an unreadable file by an empty
    // result.
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->value(QStringLiteral("Rotate")), QStringLiteral("Rotate"));
    EXPECT_EQ(texts->value(QStringLiteral("Done")), QStringLiteral("Done"));
}

} // namespace

/*
 * Loads the real UpdateScreen.qml into a software-rendered window and drives it with mouse clicks.
 * SetUp() builds the UpdateManager, registers it, attaches the theme to the engine and only then
 * creates the screen from the map of updateScreenArguments(). The test body reads the scene text
 * once, then taps link, button and release notes in turn. Results are read from two shared
 * recorders: the navigator for pages and the opener for outside addresses. QML warnings gathered
 * on the way fail the test in TearDown().
 */
#include "screens/updates/update_manager.h"
#include "screens/updates/update_screen_arguments.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "qml/scene_text.h"
#include "screens/updates/mobile_updater_type.h"
#include "support/await.h"
#include "support/fake_jira/test_certificates.h"
#include "support/memory_key_value_store.h"
#include "support/recording_url_opener.h"
#include "support/scoped_env.h"
#include "support/theme_scope.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Pulls the statically linked QML module into the test binary, which makes its qrc files available
// to the engine. The macro refers to an external symbol, so it has to stay outside the unnamed
// namespace below.
Q_IMPORT_QML_PLUGIN(Trelliq_UpdatesPlugin)

// The update screen as the update check shows it: the app's card with its Update button, the
// add-on's card with its warning and instructions link, each only when its update is pending,
// and the taps that go to the store, the instructions and the release notes.
namespace {

using testing_support::waitUntil;

struct ScreenCase
{
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    bool isRequired;
    bool appUpdate;
    bool addonUpdate;
};

class UpdateScreenTest : public testing::TestWithParam<ScreenCase>
{
protected:
    // Qt takes the graphics API only before the first QQuickWindow exists. The window is a member
    // of the fixture and is built before SetUp() runs, so the choice has to be made here, once for
    // the suite.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        UpdateManagerServices services{
            http,
            fake_jira::TestCertificates::clientConfiguration(),
            preferences,
            theme.clock,
            navigator,
            bars,
            [](const QString &, const QString &fallback) { return fallback; },
            Version(2, 4, 0),
            [] { return QStringLiteral("trelliq"); },
            [] { return std::optional<bool>(true); },
            []() -> QCoro::Task<QString> { co_return QString(); },
            QUrl(QStringLiteral("https://help.example.test/addon")),
        };
        manager = std::make_shared<UpdateManager>(
            std::move(services), std::make_unique<MobileUpdaterType>([] { return QStringLiteral("trelliq"); },
                                                                     QUrl(QStringLiteral("https://files.example.test")), opener));
        theme.services.registerSingleton<UpdateManager>(manager);
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Connected before the component is created, so that warnings raised while the screen
        // loads are caught too.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        // Puts the update screen at the bottom of the stack, giving depth 1. A page opened over it
        // then makes depth 2, which the test waits for.
        navigator.reset(UpdateManager::updateScreen);

        const ScreenCase &c = GetParam();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/Updates/qml/UpdateScreen.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        const QVariantMap arguments = updateScreenArguments(
            {c.isRequired, c.appUpdate, c.addonUpdate, Version(2, 4, 0), Version(3, 1, 0), QStringLiteral("trelliq")},
            [](const QString &, const QString &fallback) { return fallback; });
        // The caller owns the created object, hence the unique_ptr; setParentItem() below sets
        // only the visual parent. A root that is not a QQuickItem casts to null and stops at the
        // next assertion.
        screen.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(arguments)));
        ASSERT_TRUE(screen);
        screen->setParentItem(window.contentItem());
        window.resize(375, 812);
        screen->setSize(window.size());
        window.show();
        // show() returns before the window is really up, so the test waits for exposure before it
        // clicks.
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    }

    void TearDown() override { EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString(); }

    // Gives null both for an item that does not exist and for one hidden by itself or by a parent,
    // so a comparison with nullptr answers "can the user see it".
    QQuickItem *shown(const char *name) const
    {
        auto *item = screen->findChild<QQuickItem *>(QLatin1String(name));
        return item && item->isVisible() ? item : nullptr;
    }

    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The click lands on the centre: an item of 100 by 40 is hit at its own
    // point (50, 20), mapped to the scene.
    void tap(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(),
                          1000);
    }

    // Declared first, so the variable is set before any other member is built. The same number
    // returns in the store address the test expects.
    testing_support::ScopedEnv storeId{"TRELLIQ_APP_STORE_ID", "100000001"};
    ThemeScope theme;
    QNetworkAccessManager http;
    MemoryKeyValueStore keyValues;
    SharedPreferenceWrapper preferences{keyValues, theme.clock, {}};
    Navigator navigator{nullptr};
    ToastBars bars{nullptr};
    RecordingUrlOpener opener;
    std::shared_ptr<UpdateManager> manager;
    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine and the window, so the screen is destroyed before both.
    std::unique_ptr<QQuickItem> screen;
    QStringList warnings;
};

TEST_P(UpdateScreenTest, ShowsThePendingCardsAndTheirTapsLeadOn)
{
    const ScreenCase &c = GetParam();
    const QString scene = testing_support::sceneText(window);
    EXPECT_EQ(shown("appCard") != nullptr, c.appUpdate) << scene.toStdString();
    EXPECT_EQ(shown("addonCard") != nullptr, c.addonUpdate) << scene.toStdString();
    // The closing quote is part of the search: "New Version" in quotes does not match the card's
    // subtitle New Version 2.4.0, so only the title can satisfy it.
    EXPECT_TRUE(scene.contains(c.isRequired ? u"\"Update Required\"" : c.appUpdate ? u"\"New Version\"" : u"\"New Add-on Version\""))
        << scene.toStdString();
    EXPECT_EQ(scene.contains(u"\"TRELLIQ Jira Addon\""), c.addonUpdate) << scene.toStdString();
    EXPECT_EQ(scene.contains(u" App\""), c.appUpdate) << scene.toStdString();
    EXPECT_EQ(shown("whatsNewButton")->property("text").toString(), QStringLiteral("What's new"));
    if (c.addonUpdate) {
        EXPECT_TRUE(scene.contains(u"\"You need to inform your Jira admin to update\"")) << scene.toStdString();
        // The add-on card has no Update button: the admin updates it.
        QQuickItem *card = shown("addonCard");
        ASSERT_TRUE(card);
        // Searched from the card, not the screen, because the same object names are looked up in
        // both cards.
        auto *button = card->findChild<QQuickItem *>(QStringLiteral("updateButton"));
        EXPECT_FALSE(button && button->isVisible());
        auto *link = card->findChild<QQuickItem *>(QStringLiteral("instructionsLink"));
        ASSERT_TRUE(link && link->isVisible());
        ASSERT_NO_FATAL_FAILURE(tap(link));
        EXPECT_TRUE(waitUntil([&] { return navigator.depth() == 2; })) << "the instructions open over the screen";
        const QVariantMap page = navigator.entries().constLast().arguments;
        EXPECT_EQ(page.value(QStringLiteral("url")).toString(), QStringLiteral("https://help.example.test/addon"));
        EXPECT_EQ(page.value(QStringLiteral("title")).toString(), QStringLiteral("How to Update Trelliq Add-on?"));
        // A missing key also reads as false here, so the page may leave the argument out.
        EXPECT_FALSE(page.value(QStringLiteral("isDocumentation")).toBool());
        // Drops the instructions page, so the steps below start from the update screen alone. The
        // window is unaffected, since the screen item is parented to it directly and not through
        // the navigator.
        navigator.reset(UpdateManager::updateScreen);
    }
    if (c.appUpdate) {
        QQuickItem *card = shown("appCard");
        ASSERT_TRUE(card);
        auto *button = card->findChild<QQuickItem *>(QStringLiteral("updateButton"));
        ASSERT_TRUE(button && button->isVisible());
        EXPECT_EQ(button->property("text").toString(), QStringLiteral("Update"));
        auto *link = card->findChild<QQuickItem *>(QStringLiteral("instructionsLink"));
        EXPECT_FALSE(link && link->isVisible()) << "the app's card has no instructions";
        ASSERT_NO_FATAL_FAILURE(tap(button));
        EXPECT_TRUE(waitUntil([&] { return !opener.opened.isEmpty(); }));
        // Comparing the whole list also proves that one tap opened one address and that the
        // instructions link opened none.
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://apps.apple.com/app/id100000001"))});
    }
    ASSERT_NO_FATAL_FAILURE(tap(shown("whatsNewButton")));
    EXPECT_TRUE(waitUntil([&] { return navigator.currentName() == UpdateManager::whatsNewScreen; }));
    EXPECT_FALSE(navigator.entries().constLast().arguments.value(QStringLiteral("showBackButton")).toBool())
        << "the release notes as the update check opens them";
}

INSTANTIATE_TEST_SUITE_P(Variants, UpdateScreenTest,
                         testing::Values(ScreenCase{"requiredBoth", true, true, true}, ScreenCase{"appOnly", false, true, false},
                                         ScreenCase{"addonOnly", false, false, true}),
                         [](const testing::TestParamInfo<ScreenCase> &info) { return std::string(info.param.name); });

} // namespace

#include "support/await.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "theme/theme.h"
#include "theme_manager/app_fonts.h"
#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)

namespace {

using testing_support::waitUntil;

QStringList &capturedWarnings()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler previousHandler = nullptr;

// Every warning that the QML engine or a QML file prints fails the test.
void captureQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type >= QtWarningMsg && (category.startsWith("qt.qml") || category == "qml" || category == "js"
                                 || message.contains(QLatin1String(".qml"))))
        capturedWarnings() << message;
    previousHandler(type, context, message);
}

class ThemeGalleryTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        ThemeManager::instance().configure(FlavorType::trelliq, ThemeType::LightMode);
        m_cubit = std::make_unique<ThemeCubit>(ThemeManager::instance(), m_preferences);
        ASSERT_TRUE(waitUntil([this] { return !m_cubit->state().busy; }));
        Theme::instance().setSource(ThemeManager::instance(), m_cubit.get());
        capturedWarnings().clear();
        previousHandler = qInstallMessageHandler(captureQmlWarnings);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        Theme::instance().setSource(ThemeManager::instance(), nullptr);
        ThemeManager::instance().configure(FlavorType::trelliq, ThemeType::LightMode);
    }

    // Renders the window and saves it when screenshots are asked for.
    QImage render(QQuickWindow &window, const QString &name)
    {
        QImage image = window.grabWindow();
        const QString folder = qEnvironmentVariable("TRELLIQ_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(name));
        }
        return image;
    }

    MemoryKeyValueStore m_store;
    ManualClock m_clock;
    SharedPreferenceWrapper m_preferences{m_store, m_clock, {}};
    std::unique_ptr<ThemeCubit> m_cubit;
};

TEST_F(ThemeGalleryTest, LoadsWithoutWarningsAndFollowsTheMode)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the linked QML modules live
    QStringList engineWarnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            engineWarnings << error.toString();
    });
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_GALLERY_QML)));
    for (const QQmlError &error : component.errors())
        ADD_FAILURE() << error.toString().toStdString();
    ASSERT_TRUE(component.isReady());

    QQuickWindow window;
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto *gallery = qobject_cast<QQuickItem *>(object.get());
    ASSERT_NE(gallery, nullptr);
    gallery->setParentItem(window.contentItem());
    window.resize(int(gallery->implicitWidth()), int(gallery->implicitHeight()));
    gallery->setSize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    EXPECT_GT(gallery->implicitHeight(), 600) << "the gallery lays out its sections";

    // A page corner shows the page background of the mode.
    const auto corner = [&](const QImage &image) {
        return image.pixelColor(image.width() - 2, image.height() - 2).rgb();
    };
    testing_support::spinFor(std::chrono::milliseconds(300));
    const QImage light = render(window, QStringLiteral("theme_gallery_trelliq_light.png"));
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(corner(light), 0xFFFFFFFFu);

    Theme::instance().setDark(true);
    ASSERT_TRUE(waitUntil([] { return Theme::instance().dark() && !Theme::instance().busy(); }));
    testing_support::spinFor(std::chrono::milliseconds(700)); // the toggle and colour fades settle
    const QImage dark = render(window, QStringLiteral("theme_gallery_trelliq_dark.png"));
    EXPECT_EQ(corner(dark), 0xFF121212u);
    EXPECT_EQ(m_store.value(QStringLiteral("themeMode")), QVariant(QStringLiteral("dark")));

    EXPECT_TRUE(engineWarnings.isEmpty()) << engineWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(capturedWarnings().isEmpty()) << capturedWarnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace

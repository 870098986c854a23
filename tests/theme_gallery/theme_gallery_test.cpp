#include "support/await.h"

#include "support/theme_scope.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include "theme_manager/app_fonts.h"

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
        capturedWarnings().clear();
        previousHandler = qInstallMessageHandler(captureQmlWarnings);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
    }

    // Renders the window, checks the shot with every shared check, contrast too (the theme's
    // recipe colours read on what lies behind them), and saves it when screenshots are asked for.
    QImage render(QQuickWindow &window, const QString &name)
    {
        QImage image;
        testing_support::checkShot(window, name, m_theme.theme->dark(), {}, std::nullopt,
                                   testing_support::AllShotChecks, &image);
        return image;
    }

    ThemeScope m_theme;
};

TEST_F(ThemeGalleryTest, LoadsWithoutWarningsAndFollowsTheMode)
{
    QQmlEngine engine;
    m_theme.attach(engine);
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

    // The app's own themed window: its controls' style follows the theme's mode as in the app.
    const std::unique_ptr<QQuickWindow> shown = themedWindow(engine);
    ASSERT_TRUE(shown);
    QQuickWindow &window = *shown;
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
    // Animations are off: every colour is at its end state at once.
    const QImage light = render(window, QStringLiteral("theme_gallery_trelliq_light.png"));
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(corner(light), 0xFFFFFFFFu);

    m_theme.theme->setDark(true);
    ThemeScope::settle();
    ASSERT_TRUE(m_theme.theme->dark());
    ASSERT_FALSE(m_theme.theme->busy());
    const QImage dark = render(window, QStringLiteral("theme_gallery_trelliq_dark.png"));
    EXPECT_EQ(corner(dark), 0xFF121212u);
    EXPECT_EQ(m_theme.store.value(QStringLiteral("themeMode")), QVariant(QStringLiteral("dark")));

    EXPECT_TRUE(engineWarnings.isEmpty()) << engineWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(capturedWarnings().isEmpty()) << capturedWarnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace

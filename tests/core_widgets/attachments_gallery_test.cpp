#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "network/app_service/api_service.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "theme_manager/app_fonts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)

namespace {

QStringList &warnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg)
        warnings() << message;
    previousHandler(type, context, message);
}

class AttachmentsGallery : public testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.theme->setDark(GetParam());
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam());
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        warnings().clear();
        previousHandler = qInstallMessageHandler(collect);
    }

    void TearDown() override { qInstallMessageHandler(previousHandler); }

    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    QTemporaryDir files;
};

TEST_P(AttachmentsGallery, ShowsTilesAndPanelsWithoutWarnings)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString image = files.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(picture.save(image));
    const QString document = files.filePath(QStringLiteral("report.pdf"));
    QFile out(document);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(3000, 'x'));
    out.close();
    {
        QQmlEngine engine;
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_ATTACHMENTS_GALLERY_QML)));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("imageFile"), image}, {QStringLiteral("documentFile"), document}}));
        auto *gallery = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(gallery, nullptr);

        QQuickWindow window;
        gallery->setParentItem(window.contentItem());
        window.resize(420, 900);
        gallery->setSize(window.size());
        window.show();
        ASSERT_TRUE(testing_support::waitUntil([&] { return window.isExposed(); }));
        const QImage shot = window.grabWindow();
        ASSERT_FALSE(shot.isNull());
        // The size line of the document tile reads the file itself.
        const auto texts = gallery->findChildren<QObject *>();
        bool sizeShown = false;
        for (QObject *item : texts)
            sizeShown = sizeShown || item->property("text").toString() == QStringLiteral("2.93 KB");
        EXPECT_TRUE(sizeShown);
        const QString folder = qEnvironmentVariable("TRELLIQ_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("attachments_%1.png")
                                                            .arg(GetParam() ? QStringLiteral("dark")
                                                                            : QStringLiteral("light")))));
        }
        gallery->setParentItem(nullptr);
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, AttachmentsGallery, testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace

/*
 * Renders the attachment tiles, the attachment sheet, the image editor and the camera page from
 * QML in several window sizes and both modes, and checks pixels, geometry, input and labels. The
 * fixture sets the mode and registers the services before a test makes its engine and attaches the
 * theme scope to it. The page tests then load a component, hang its root item in a themed window,
 * wait until that is exposed and take a shot. What the engine reports is added to one shared
 * warning list, which those tests read only after the engine and its pages are gone.
 */
#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/attachments/image_edit_session.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "support/warning_log.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include "support/recording_file_opener.h"
#include "support/scripted_file_picker.h"
#include "support/view_probes.h"
#include "theme_manager/app_fonts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QAudioDevice>
#include <QCameraDevice>
#include <QImage>
#include <QMediaDevices>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The QML modules are linked in as static plugins, and naming them here keeps the linker from
// dropping them. Without this an import such as Trelliq.Theme fails when a page loads.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_NavigationPlugin)

namespace {

using testing_support::warnings;

// A window size and a mode the gallery shoots in.
struct GalleryMode
{
    // Ends up both in the shot's file name and in the test's name, so it has to be unique among
    // the modes and may hold only letters, digits and underscores.
    const char *name;
    bool dark;
    // The sheet test takes only the width from this and sets its own height.
    QSize size;
};

// The order of the fields matters: api comes first and is destroyed last, so it outlives the theme
// scope whose services are given an image loader built on it.
class AttachmentsGallery : public testing::TestWithParam<GalleryMode>
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        // The backend has to be chosen before the first window is made, which is why this sits in
        // the suite's set-up. Software rendering needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The media backend tells once per process that this machine has no
        // sound server; that is said here, before the pages are watched.
        QMediaDevices::videoInputs();
        QMediaDevices::audioInputs();
    }

    // The mode is set and confirmed first, then the services are registered. Collecting starts
    // last, so warnings raised by this preparation do not count against the test.
    void SetUp() override
    {
        theme.theme->setDark(GetParam().dark);
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam().dark);
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        testing_support::collectWarnings();
    }

    // GoogleTest runs this even when an ASSERT ended the test early, so collecting does not leak
    // into the next test.
    void TearDown() override { testing_support::stopCollectingWarnings(); }

    ApiService api;
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    // The folder and what the test wrote into it are deleted when the fixture goes. Being declared
    // last, it is removed first.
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
    // 3000 bytes divided by 1024 are 2.9297, which the tile is expected to show as "2.93 KB". A
    // change of this length needs a change of that text.
    out.write(QByteArray(3000, 'x'));
    out.close();
    // Takes the place of a real file opener and keeps the paths it was asked to open, so the test
    // holds on to it to read them after the click.
    auto opener = std::make_shared<RecordingFileOpener>();
    theme.services.registerSingleton<FileOpener>(opener);
    {
        // The inner block ends the window, the gallery and the engine before the warnings are
        // compared, so those raised while they are torn down count as well.
        QQmlEngine engine;
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Binding and type errors arrive through this signal while the page lives, so it is
        // connected before the component is loaded.
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
        // A local file is loaded synchronously, so the component is either ready or failed on the
        // next line and no wait is needed.
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_ATTACHMENTS_GALLERY_QML)));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // Initial properties are set before the object is completed, so its bindings never run
        // without the two paths.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("imageFile"), image}, {QStringLiteral("documentFile"), document}}));
        auto *gallery = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(gallery, nullptr);

        const std::unique_ptr<QQuickWindow> shown = themedWindow(engine);
        ASSERT_TRUE(shown);
        QQuickWindow &window = *shown;
        // This sets the visual parent only. The item still belongs to the unique_ptr above, not to
        // the window.
        gallery->setParentItem(window.contentItem());
        window.resize(GetParam().size);
        gallery->setSize(window.size());
        window.show();
        // A window that is not exposed yet has drawn nothing worth measuring, so the shot has to
        // wait for this.
        ASSERT_TRUE(testing_support::waitUntil([&] { return window.isExposed(); }));
        QImage shot;
        testing_support::checkShot(window,
                                   QStringLiteral("attachments_%1.png").arg(QLatin1String(GetParam().name)),
                                   GetParam().dark, {}, std::nullopt, testing_support::AllShotChecks, &shot);
        ASSERT_FALSE(shot.isNull());
        // The size line of the document tile reads the file itself.
        const auto texts = gallery->findChildren<QObject *>();
        bool sizeShown = false;
        // An object without a text property returns an invalid variant, which reads as an empty
        // string, so every child can be asked without a type check.
        for (QObject *item : texts)
            sizeShown = sizeShown || item->property("text").toString() == QStringLiteral("2.93 KB");
        EXPECT_TRUE(sizeShown);
        // Every tile's name reads on its caption band, whatever the art below.
        int captions = 0;
        for (QQuickItem *item : gallery->findChildren<QQuickItem *>(QStringLiteral("captionName"))) {
            if (!item->isVisible())
                continue;
            ++captions;
            // The contrast is measured in the pixels of the shot at the caption's place in the
            // scene, not computed from the theme's colours.
            EXPECT_GE(testing_support::inkContrast(shot, testing_support::sceneBox(*item)), Contrast::kReadable)
                << item->property("text").toString().toStdString();
        }
        // Without this count the loop would also pass if no caption had been found or all were
        // hidden.
        EXPECT_EQ(captions, 6);
        // A sheet's tile holds a 128 x 128 card with room around it; a field's tile is 128 square
        // and its card keeps an even inset.
        int tiles = 0;
        for (QQuickItem *tile : gallery->findChildren<QQuickItem *>()) {
            // The engine appends a suffix to the class name of a type written in QML, so only the
            // beginning can be compared.
            if (!QByteArray(tile->metaObject()->className()).startsWith("AttachmentWidget"))
                continue;
            ++tiles;
            const bool field = tile->property("isNotBottomSheet").toBool();
            const QString name = tile->property("name").toString();
            EXPECT_EQ(tile->size(), field ? QSizeF(128, 128) : QSizeF(138, 148)) << name.toStdString();
            const QList<QQuickItem *> parts = tile->childItems();
            // Takes the first direct child that is a Rectangle or derives from one. Another
            // Rectangle placed before the card in the tile would be measured instead.
            const auto card = std::find_if(parts.begin(), parts.end(), [](QQuickItem *part) { return part->inherits("QQuickRectangle"); });
            ASSERT_NE(card, parts.end()) << name.toStdString();
            // In a sheet the width is 5 + 128 + 5 = 138 and the height 10 + 128 + 10 = 148. In a
            // field both are 5 + 118 + 5 = 128.
            EXPECT_EQ(QRectF((*card)->position(), (*card)->size()), field ? QRectF(5, 5, 118, 118) : QRectF(5, 10, 128, 128))
                << name.toStdString();
        }
        EXPECT_EQ(tiles, 6);
        // A tap on a tile's picture opens its file.
        const QList<QQuickItem *> all = gallery->findChildren<QQuickItem *>();
        const auto photo = std::find_if(all.begin(), all.end(), [](QQuickItem *item) {
            return QByteArray(item->metaObject()->className()).startsWith("AttachmentWidget")
                   && item->property("name").toString() == QStringLiteral("photo.png");
        });
        ASSERT_NE(photo, all.end());
        // The click needs window coordinates, hence mapToScene. At 40 below the tile's top it lies
        // 30 inside a sheet tile's card, or 35 inside a field tile's.
        QTest::mouseClick(&window, Qt::LeftButton, {}, (*photo)->mapToScene(QPointF((*photo)->width() / 2, 40)).toPoint());
        // Comparing the whole list also fails if the file is opened twice. There is no wait, so
        // the opening has to happen while the click is delivered.
        EXPECT_EQ(opener->opened, QStringList{image});
        EXPECT_EQ(testing_support::missingGlyphs(gallery), QStringList());
        // The window is declared after the gallery's owner and so is destroyed before it. The
        // gallery is taken out of the scene first.
        gallery->setParentItem(nullptr);
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The sheet's file sources: each icon is drawn, and it and its label read on
// their backgrounds; files dragged onto its strip light it and, dropped, become its tiles.
TEST_P(AttachmentsGallery, TheSheetsSourcesDrawLegibleIconsAndDroppedFilesBecomeTiles)
{
    AttachmentsApiCalls calls(api);
    ScriptedFilePicker picker;
    Toasts toasts(theme.clock, nullptr);
    AttachmentSheet::Options options;
    options.issueKey = QStringLiteral("TRL-1");
    options.capture = [](bool) -> QCoro::Task<QString> { co_return QString(); };
    // The calls, picker and toasts it works with are declared earlier and the page that points to
    // it lives in the block below, so the sheet outlives its page and not its helpers.
    AttachmentSheet sheet(calls, picker, toasts, std::move(options));
    {
        QQmlEngine engine;
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
        QQmlComponent component(&engine);
        // The alias puts the view's sheet property on the root item, where
        // createWithInitialProperties can set it. The themed rectangle gives the icons and labels
        // a background to be measured against.
        component.setData("import QtQuick\nimport Trelliq.Theme\nimport Trelliq.CoreWidgets\n"
                          "Rectangle {\n"
                          "    property alias sheet: view.sheet\n"
                          "    color: Theme.colors.Background\n"
                          "    AttachmentSheetView { id: view; anchors.fill: parent }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/gallery/Sheet.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{QStringLiteral("sheet"), QVariant::fromValue(&sheet)}}));
        auto *page = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(page, nullptr);
        const std::unique_ptr<QQuickWindow> shown = themedWindow(engine);
        ASSERT_TRUE(shown);
        QQuickWindow &window = *shown;
        page->setParentItem(window.contentItem());
        // The sheet's own height, as wide as the window it opens over.
        window.resize(GetParam().size.width(), 450);
        page->setSize(window.size());
        window.show();
        ASSERT_TRUE(testing_support::waitUntil([&] { return window.isExposed(); }));
        QImage shot;
        testing_support::checkShot(
            window, QStringLiteral("attachment_sheet_%1.png").arg(QLatin1String(GetParam().name)),
            GetParam().dark, {}, std::nullopt, testing_support::AllShotChecks, &shot);
        ASSERT_FALSE(shot.isNull());
        for (const char *key : {"takePhoto", "takeVideo", "recordVoice", "attachPhotos", "selectVideo", "attachFile"}) {
            SCOPED_TRACE(key);
            QQuickItem *icon = testing_support::itemNamed(page, QStringLiteral("attachmentChoiceIcon:") + QLatin1String(key));
            QQuickItem *label = testing_support::itemNamed(page, QStringLiteral("attachmentChoiceLabel:") + QLatin1String(key));
            ASSERT_TRUE(icon && label);
            EXPECT_TRUE(icon->property("valid").toBool()) << "an icon of the app's set";
            EXPECT_GE(testing_support::inkContrast(shot, testing_support::sceneBox(*icon)), Contrast::kReadable);
            EXPECT_GE(testing_support::inkContrast(shot, testing_support::sceneBox(*label)), Contrast::kReadable);
        }
        EXPECT_EQ(testing_support::missingGlyphs(page), QStringList());

        QQuickItem *strip = testing_support::itemNamed(page, QStringLiteral("attachmentStrip"));
        ASSERT_TRUE(strip);
        // The middle of the strip in window coordinates, since the drag events below are sent to
        // the window and not to the strip.
        const QPoint over = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        QFile droppedFile(files.filePath(QStringLiteral("dropped.txt")));
        ASSERT_TRUE(droppedFile.open(QIODevice::WriteOnly));
        droppedFile.write("notes");
        droppedFile.close();
        // The events hold only a pointer to this, so it has to live until the last of them has
        // been sent.
        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(droppedFile.fileName())});
        QDragEnterEvent enter(over, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the hover state can be checked on the next line without
        // waiting.
        QGuiApplication::sendEvent(&window, &enter);
        EXPECT_TRUE(sheet.dragHovering());
        QDragLeaveEvent leave;
        QGuiApplication::sendEvent(&window, &leave);
        EXPECT_FALSE(sheet.dragHovering());
        // Qt Quick hands a drop to the items that accepted the drag's enter. The leave above ended
        // that drag, so it has to enter again before the drop.
        QDragEnterEvent again(over, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window, &again);
        QDropEvent drop(over, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window, &drop);
        EXPECT_EQ(sheet.count(), 1);
        page->setParentItem(nullptr);
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The pages the sheet opens: the image editor on a picture, and the camera
// page, which here finds no camera.
TEST_P(AttachmentsGallery, EditorAndCameraPagesLoadWithoutWarnings)
{
    // The sides differ on purpose: a quarter turn makes 64 x 32 into 32 x 64, while a square
    // picture would look unturned to the size check at the end.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString image = files.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(picture.save(image));
    QFile in(image);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Made outside the block because the editor page points to it, and because it is rotated after
    // the page and the engine are gone.
    ImageEditSession session(in.readAll(), files.path());
    {
        QQmlEngine engine;
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
        const std::unique_ptr<QQuickWindow> shown = themedWindow(engine);
        ASSERT_TRUE(shown);
        QQuickWindow &window = *shown;
        window.resize(GetParam().size);
        // Both pages share one engine and one window. Each entry gives the file and the properties
        // the page needs from the start.
        const std::pair<const char *, QVariantMap> pages[] = {
            {"ImageEditorScreen.qml", {{QStringLiteral("session"), QVariant::fromValue(&session)}}},
            {"CameraCaptureScreen.qml", {{QStringLiteral("folder"), files.path()}}},
        };
        for (const auto &[file, properties] : pages) {
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/") + QLatin1String(file)));
            ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
            // Here the page lives for one pass of the loop while the window stays, so it is
            // detached at the end of the pass before the next page takes its place.
            std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
            auto *page = qobject_cast<QQuickItem *>(object.get());
            ASSERT_NE(page, nullptr) << file;
            page->setParentItem(window.contentItem());
            page->setSize(window.size());
            window.show();
            ASSERT_TRUE(testing_support::waitUntil([&] { return window.isExposed(); }));
            // The part before the first dot names the shot: ImageEditorScreen.qml in phone_light
            // gives ImageEditorScreen_phone_light.png.
            testing_support::checkShot(window,
                                       QStringLiteral("%1_%2.png").arg(QString::fromLatin1(file).section(QLatin1Char('.'), 0, 0),
                                                                       QLatin1String(GetParam().name)),
                                       GetParam().dark, {}, std::nullopt, testing_support::AllShotChecks);
            page->setParentItem(nullptr);
        }
    }
    // The rotate button turns the picture the page shows.
    session.rotate();
    EXPECT_EQ(session.image().size(), QSize(32, 64));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The editor's labels come from its texts and follow a change of them.
TEST_P(AttachmentsGallery, EditorLabelsFollowItsTexts)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer bytes;
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    // A buffer has no file name to take the format from, so it has to be named here.
    ASSERT_TRUE(picture.save(&bytes, "PNG"));
    ImageEditSession session(bytes.data(), files.path());
    QQmlEngine engine;
    theme.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/ImageEditorScreen.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> page(
        component.createWithInitialProperties({{QStringLiteral("session"), QVariant::fromValue(&session)}}));
    ASSERT_TRUE(page);
    // The buttons' texts, those a repeater made among them.
    const auto labels = [&] {
        QStringList texts;
        // Walks the visual tree, because items made by a repeater are visual children there and
        // need not be found through the QObject tree. It is a std::function so that it can call
        // itself.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *from) {
            for (QQuickItem *child : from->childItems()) {
                if (child->inherits("QQuickAbstractButton"))
                    texts << child->property("text").toString();
                collect(child);
            }
        };
        collect(qobject_cast<QQuickItem *>(page.get()));
        return texts;
    };
    // Without texts, the labels themselves.
    EXPECT_TRUE(labels().contains(QStringLiteral("free"))) << labels().join(QLatin1Char(',')).toStdString();

    ImageEditorTexts &texts = theme.services.get<CoreWidgetServices>()->imageEditorTexts();
    // The entry is keyed "FREE", yet it has to reach the label "free" and the text "Free", so the
    // lookup must not depend on case. "Blur" has no entry and comes back as it is.
    texts.i18n({{QStringLiteral("FREE"), QStringLiteral("Frei")}});
    // The labels are read again straight after the change, with no event loop in between, so the
    // bindings have to update synchronously.
    EXPECT_TRUE(labels().contains(QStringLiteral("Frei"))) << labels().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(labels().contains(QStringLiteral("free")));
    EXPECT_EQ(texts.text(QStringLiteral("Free")), QStringLiteral("Frei"));
    EXPECT_EQ(texts.text(QStringLiteral("Blur")), QStringLiteral("Blur"));
}

// Three sizes in two modes make six runs of each test. The last argument puts the mode's name at
// the end of the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Modes, AttachmentsGallery,
                         testing::Values(GalleryMode{"phone_light", false, {400, 860}}, GalleryMode{"phone_dark", true, {400, 860}},
                                         GalleryMode{"tablet_light", false, {820, 1180}},
                                         GalleryMode{"tablet_dark", true, {820, 1180}},
                                         GalleryMode{"desktop_light", false, {1280, 800}},
                                         GalleryMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

/*
 * Loads the core widgets' QML in real windows, once for each mix of theme and window size, and
 * checks the pictures, the input handling and the QML warnings. The base fixture sets the theme,
 * registers the services and starts collecting warnings; its helpers connect an engine to that
 * list and take checked screenshots. One derived fixture builds small views from QML text, the
 * other puts search sheets with their real controllers into a frame. An engine must pass through
 * watch() before it loads anything, or the view would lack the theme and its warnings would go
 * uncounted. Views are detached from their window before either is destroyed.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"
#include "network/app_service/api_service.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "support/warning_log.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include <functional>
#include <QTest>
#include "qml/scene_text.h"
#include "support/view_probes.h"
#include "theme_manager/app_fonts.h"

#include <boost/json.hpp>

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The modules are static plugins: without these references the linker may drop them, and the
// imports in the QML would fail. The macros have to stay outside a namespace.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)

namespace {

using testing_support::waitUntil;

using testing_support::warnings;

// One run of each test. `name` becomes part of the test's name and of the screenshot's file name,
// so it must be unique and hold only letters, digits and underscores.
struct GalleryCase
{
    const char *name;
    bool dark;
    QSize size;
};

// `theme` must come before `clock`, which refers to a member of it. The derived fixtures inherit
// the set-up below, so their tests also run once per case.
class CoreWidgetsGallery : public testing::TestWithParam<GalleryCase>
{
protected:
    // The graphics API has to be chosen before the first window of the process exists. The
    // software renderer lets the windows be drawn and grabbed without a graphics card. Each suite
    // that inherits this runs it once more.
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.theme->setDark(GetParam().dark);
        // The change of theme is allowed to finish first, so that the views are made with the
        // final colours; the check after it stops the test if the mode did not take.
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam().dark);
        // Registered before a test makes its engine, since the widgets may need the services as
        // soon as they load.
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        // Last on purpose: only what is reported from here on counts against the test.
        testing_support::collectWarnings();
    }

    void TearDown() override { testing_support::stopCollectingWarnings(); }

    /// Shows the item in a window of the case's size; saves it when screenshots are asked for.
    void showAndSave(QQuickItem *item, const QString &name, bool fill = true)
    {
        // The window is made for the item's own engine, so the item must come from a QML engine. A
        // failed ASSERT in this helper leaves only the helper; the calling test goes on.
        const std::unique_ptr<QQuickWindow> shown = themedWindow(*qmlEngine(item));
        ASSERT_TRUE(shown);
        QQuickWindow &window = *shown;
        item->setParentItem(window.contentItem());
        // With `fill` the window takes the case's full size. Without it only the width is kept and
        // the height is the item's own, so a sheet is not stretched to 1800.
        window.resize(fill ? GetParam().size : QSize(GetParam().size.width(), int(item->implicitHeight())));
        item->setSize(window.size());
        window.show();
        // Nothing can be grabbed reliably before the window is exposed.
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        QImage image;
        // The case's name keeps the pictures apart, as in core_widgets_phone_dark.png. The picture
        // comes back through `image` for the checks that follow.
        testing_support::checkShot(window, name + QLatin1Char('_') + QLatin1String(GetParam().name) + QStringLiteral(".png"),
                                   GetParam().dark, {}, std::nullopt, testing_support::AllShotChecks, &image);
        ASSERT_FALSE(image.isNull());
        // The sheets' own controls read on the sheet.
        for (const char *glyph : {"sheetBackGlyph", "sheetClearGlyph"}) {
            QQuickItem *found = testing_support::itemNamed(item, QLatin1String(glyph));
            // A view without the glyph, or one that hides it, passes over this check.
            if (found && found->isVisible()) {
                EXPECT_GE(testing_support::inkContrast(image, testing_support::sceneBox(*found)), Contrast::kReadable)
                    << glyph;
            }
        }
        EXPECT_EQ(testing_support::missingGlyphs(item), QStringList()) << name.toStdString();
        // The item belongs to the caller and outlives this window, so it leaves the window first.
        item->setParentItem(nullptr);
    }

    // Call this before a component is made on the engine: the theme must be attached when its
    // bindings first run, and warnings from loading are caught only once the connection exists.
    void watch(QQmlEngine &engine)
    {
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
    }

    ApiService api;
    ThemeScope theme;
    ManualClock &clock = theme.clock;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
};

TEST_P(CoreWidgetsGallery, LoadsWithoutWarnings)
{
    {
        // The inner block destroys the view and its engine before the warnings are compared, so
        // those raised while tearing down count too.
        QQmlEngine engine;
        watch(engine);
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_CORE_WIDGETS_GALLERY_QML)));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(component.create());
        auto *gallery = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(gallery, nullptr);
        showAndSave(gallery, QStringLiteral("core_widgets"));
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The main controls read on their background: the primary button's label,
// its loading spinner, the open search bar's arrow, hint and clear icon; and
// no shown text has a symbol that no font can draw.
TEST_P(CoreWidgetsGallery, MainControlsReadOnTheirBackground)
{
    QQmlEngine engine;
    watch(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_CORE_WIDGETS_GALLERY_QML)));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.create());
    auto *gallery = qobject_cast<QQuickItem *>(object.get());
    ASSERT_NE(gallery, nullptr);
    // Made after the view and therefore destroyed before it, which is why the view is detached at
    // the end.
    QQuickWindow window;
    gallery->setParentItem(window.contentItem());
    window.resize(GetParam().size);
    gallery->setSize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    // One shot serves all the controls below; each is measured in the part of it that its own box
    // covers.
    const QImage shot = window.grabWindow();
    ASSERT_FALSE(shot.isNull());
    // `part` is looked up inside `owner`, since both gallery buttons are submit buttons with parts
    // of the same names. `least` is the lowest contrast accepted.
    struct Control
    {
        const char *owner;
        const char *part;
        double least;
    };
    // The spinner's thin arcs are smoothed into the button's colour, so the
    // shot of it is held to the 3:1 of graphics; a blank one measures 1.
    const Control controls[] = {{"galleryPrimaryButton", "submitLabel", Contrast::kReadable},
                                {"galleryLoadingButton", "submitSpinner", 3},
                                {"galleryOpenSearchBar", "searchBarLeadingGlyph", Contrast::kReadable},
                                {"galleryOpenSearchBar", "searchBarField", Contrast::kReadable},
                                {"galleryOpenSearchBar", "searchBarClearGlyph", Contrast::kReadable}};
    for (const Control &control : controls) {
        SCOPED_TRACE(std::string(control.owner) + " " + control.part);
        QQuickItem *item = testing_support::itemNamed(testing_support::itemNamed(gallery, QLatin1String(control.owner)),
                                                      QLatin1String(control.part));
        ASSERT_TRUE(item);
        // A hidden control would leave only background in its box, so the failure is reported here
        // and not as a poor contrast.
        ASSERT_TRUE(item->isVisible());
        EXPECT_GE(testing_support::inkContrast(shot, testing_support::sceneBox(*item)), control.least);
    }
    EXPECT_EQ(testing_support::missingGlyphs(gallery), QStringList());
    gallery->setParentItem(nullptr);
}

// A small view made from QML text, in a window of the case's width.
class CoreWidgetsPieces : public CoreWidgetsGallery
{
protected:
    // Builds the view described by `qml`, puts it in a window 200 high and returns it once the
    // window is exposed. A null result means that the text did not compile, the root is no Item or
    // the window never showed; the caller has to check it. The item stays owned by `object`. A
    // second call in one test would connect the engine's warnings twice.
    QQuickItem *make(const char *qml)
    {
        watch(engine);
        component = std::make_unique<QQmlComponent>(&engine);
        // The three import lines go in front of the text, so line numbers in error messages are
        // three higher than in `qml`. The URL only names the text and gives it a base for relative
        // paths.
        component->setData(QByteArray("import QtQuick\nimport Trelliq.Theme\nimport Trelliq.CoreWidgets\n") + qml,
                           QUrl(QStringLiteral("qrc:/gallery/Piece.qml")));
        if (!component->isReady()) {
            ADD_FAILURE() << component->errorString().toStdString();
            return nullptr;
        }
        object.reset(component->create());
        auto *item = qobject_cast<QQuickItem *>(object.get());
        if (!item)
            return nullptr;
        item->setParentItem(window.contentItem());
        window.resize(GetParam().size.width(), 200);
        item->setSize(window.size());
        window.show();
        return waitUntil([&] { return window.isExposed(); }) ? item : nullptr;
    }

    // Clicks the middle of the item; for one of 375 by 200 that is the point 187.5, 100. The
    // events are sent directly and handled before this returns, so the result can be checked on
    // the next line.
    void click(QQuickItem *item)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window, &press);
        // The release names the left button as the cause but no button as still held, which is the
        // state after letting go.
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window, &release);
    }

    // Members go in reverse order: the view, the window, the component and last the engine that
    // the others depend on.
    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    QQuickWindow window;
    // Before the window goes: the view in it.
    std::unique_ptr<QObject> object;
};

TEST_P(CoreWidgetsPieces, SubmitButtonIgnoresPressesWhileLoading)
{
    // The button counts its own presses through `pressAction`, so the test reads the result from a
    // property without a C++ receiver.
    QQuickItem *button = make("SubmitButton {\n"
                              "    property int presses: 0\n"
                              "    label: \"Login\"\n"
                              "    loading: true\n"
                              "    pressAction: () => presses++\n"
                              "}\n");
    ASSERT_TRUE(button);
    click(button);
    EXPECT_EQ(button->property("presses").toInt(), 0) << "a press while loading does nothing";
    QQuickItem *spinner = testing_support::itemNamed(button, QStringLiteral("submitSpinner"));
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FALSE(testing_support::itemNamed(button, QStringLiteral("submitLabel"))->isVisible());

    // The same click must now count. This shows that the first one did reach the button and was
    // refused because of `loading`.
    button->setProperty("loading", false);
    click(button);
    EXPECT_EQ(button->property("presses").toInt(), 1);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(CoreWidgetsPieces, TheRefreshIndicatorEndsWhenTheLoadsStateArrives)
{
    // The page plays the part of its owner: a refresh sets `busy`, which feeds `loading`, and
    // clearing `busy` stands for the data having arrived.
    QQuickItem *page = make("AppScaffold {\n"
                            "    id: page\n"
                            "    property bool busy: false\n"
                            "    property int refreshes: 0\n"
                            "    loading: busy\n"
                            "    refreshAction: () => { refreshes++; busy = true }\n"
                            "}\n");
    ASSERT_TRUE(page);
    QQuickItem *indicator = testing_support::itemNamed(page, QStringLiteral("refreshIndicator"));
    ASSERT_TRUE(indicator);
    // The method is looked up by name and argument type, so `pulled` must accept a double. The
    // pulls of -30 and -80 lie on either side of the distance that starts a refresh.
    QMetaObject::invokeMethod(page, "pulled", Q_ARG(double, -30));
    EXPECT_EQ(page->property("refreshes").toInt(), 0) << "a short pull is no refresh";
    QMetaObject::invokeMethod(page, "pulled", Q_ARG(double, -80));
    EXPECT_EQ(page->property("refreshes").toInt(), 1);
    EXPECT_TRUE(indicator->isVisible());
    // The first refresh is still running because `busy` is true, so a pull that is long enough
    // adds nothing.
    QMetaObject::invokeMethod(page, "pulled", Q_ARG(double, -80));
    EXPECT_EQ(page->property("refreshes").toInt(), 1) << "one refresh at a time";

    page->setProperty("busy", false); // the loaded state arrives
    // Bindings follow the property at once, so no waiting is needed here.
    EXPECT_FALSE(page->property("refreshing").toBool());
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// A picker view inside its frame: a dialog panel on a tablet, a bottom sheet on a phone.
std::unique_ptr<QObject> framedSheet(QQmlEngine &engine, const char *view, QObject *controller, bool dialog,
                                     bool withDone, QString *error)
{
    // The controller type each view takes.
    const char *type = QByteArray(view) == "SearchBottomSheet" ? "BaseSearchBottomSheet" : "MultiBoxSearchBottomSheet";
    // %1 is the controller's type, %2 the view and %3 the optional done label. For
    // MultiSelectSearchSheet the frame declares a MultiBoxSearchBottomSheet controller. The three
    // values are filled in together, so a % inside one of them would not be replaced again. Ask
    // for the done label only with a controller that has a `doneLabel`.
    const QString source = QStringLiteral(R"(
import QtQuick
import Trelliq.CoreWidgets
SearchSheetFrame {
    id: frame
    required property %1 controller
    windowHeight: 815
    %3
    %2 { anchors.fill: parent; sheet: frame.controller }
}
)").arg(QString::fromLatin1(type), QString::fromLatin1(view),
        withDone ? QStringLiteral("doneLabel: frame.controller.doneLabel") : QString());
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/gallery/Framed.qml")));
    // `error` must point to a string. It is written only when the text does not compile.
    if (!component.isReady()) {
        *error = component.errorString();
        return nullptr;
    }
    // `controller` is a required property and has to be given while the object is created; setting
    // it afterwards would be too late. The frame does not own it, so the caller keeps it alive
    // longer than the frame.
    return std::unique_ptr<QObject>(component.createWithInitialProperties(
        {{QStringLiteral("controller"), QVariant::fromValue(controller)}, {QStringLiteral("dialog"), dialog}}));
}

// Tests make their sheet controllers as locals, so the calls, the clock and the services of the
// fixture outlive them.
class CoreWidgetsSheets : public CoreWidgetsGallery
{
protected:
    /// The framed sheet in a window of the case's width and 600 high.
    static void showIn(QQuickWindow &window, QQuickItem *frame)
    {
        frame->setParentItem(window.contentItem());
        window.resize(GetParam().size.width(), 600);
        frame->setSize(window.size());
        window.show();
    }

    // Frames the controller's view, takes its screenshot and checks the warnings. The controller
    // must outlive the call, which makes and destroys its own engine.
    void showSheet(const char *view, QObject *controller, bool withDone, const QString &name)
    {
        {
            QQmlEngine engine;
            watch(engine);
            QString error;
            // Wider than 600 means the dialog panel: the 820 and 1280 cases get it, and 375 gets
            // the bottom sheet.
            auto object = framedSheet(engine, view, controller, GetParam().size.width() > 600, withDone, &error);
            ASSERT_TRUE(object) << error.toStdString();
            auto *frame = qobject_cast<QQuickItem *>(object.get());
            ASSERT_NE(frame, nullptr);
            showAndSave(frame, name, false);
        }
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }

    ApiSearchCalls calls{api, QStringLiteral("gallery")};
};

TEST_P(CoreWidgetsSheets, SingleSelectSheetLoadsWithoutWarnings)
{
    ArraySearchBottomSheetParams params;
    params.apiType = FieldApiTypeEnum::GetVersions;
    // One released and one unreleased version make two titled sections, so the picture includes
    // section headings.
    params.searchArray = boost::json::parse(R"([{"name":"1.0","released":true},{"name":"2.0","released":false}])")
                             .as_array();
    BaseSearchBottomSheet sheet(std::move(params), clock, calls, {});
    showSheet("SearchBottomSheet", &sheet, false, QStringLiteral("search_bottom_sheet"));
}

// A row with an icon leaves room for it beside its text; a row without one starts at the edge.
TEST_P(CoreWidgetsSheets, SingleSelectSheetWithIconsLoadsWithoutWarnings)
{
    ArraySearchBottomSheetParams params;
    params.apiType = FieldApiTypeEnum::GetCustomFieldData;
    // A closed port: the icon's stand-in shows, and no picture is asked of a real host.
    params.searchArray = boost::json::parse(R"([{"name":"High","iconUrl":"http://127.0.0.1:1/high.svg"},{"name":"None"}])")
                             .as_array();
    BaseSearchBottomSheet sheet(std::move(params), clock, calls, {});
    showSheet("SearchBottomSheet", &sheet, false, QStringLiteral("search_bottom_sheet_icons"));
}

// Keys go to the window as a keyboard delivers them.
void press(QQuickWindow &window, Qt::Key key, const QString &text = {})
{
    // A text field inserts the event's text, not its key code, so a letter needs both; arrows,
    // Return and Escape need only the key.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(&window, &up);
}

TEST_P(CoreWidgetsSheets, BothSheetsWorkWithTheKeyboardAlone)
{
    QStringList events;
    ArraySearchBottomSheetParams single;
    single.searchArray = boost::json::parse(R"(["Alpha","Beta","Gamma"])").as_array();
    // The single sheet hands over the picked item itself, while the one below hands over the whole
    // selection as an array.
    single.onClick = [&](const boost::json::value &item) { events << QStringLiteral("picked ") + SheetItems::nameOf(item); };
    BaseSearchBottomSheet picker(std::move(single), clock, calls, {});

    ArraySearchBottomSheetParams multi;
    multi.searchArray = boost::json::parse(R"(["one","two"])").as_array();
    multi.onClick = [&](const boost::json::value &selection) {
        events << QStringLiteral("selected %1").arg(selection.as_array().size());
    };
    MultiBoxSearchBottomSheet ticks(std::move(multi), clock, calls, {});
    // Only the multi-select sheet reports its closing to the list, so "closed" in the expected
    // events is its own.
    QObject::connect(&ticks, &MultiBoxSearchBottomSheet::closed, [&] { events << QStringLiteral("closed"); });

    QQmlEngine engine;
    watch(engine);
    const std::pair<const char *, QObject *> views[] = {{"SearchBottomSheet", &picker},
                                                        {"MultiSelectSearchSheet", &ticks}};
    for (const auto &[view, controller] : views) {
        QString error;
        auto object = framedSheet(engine, view, controller, true, false, &error);
        ASSERT_TRUE(object) << error.toStdString();
        auto *frame = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        showIn(window, frame);
        // Keys go to the item with the focus, so the window must be active and have one before the
        // first key is sent.
        window.requestActivate();
        ASSERT_TRUE(waitUntil([&] { return window.isActive() && window.activeFocusItem(); }));
        if (controller == &picker) {
            // Typing "b" leaves Beta as the only match; Down moves from the text field to that row
            // and Return picks it.
            press(window, Qt::Key_B, QStringLiteral("b"));
            EXPECT_EQ(picker.text(), QStringLiteral("b"));
            press(window, Qt::Key_Down);
            press(window, Qt::Key_Return);
        } else {
            press(window, Qt::Key_Down); // the Select All row
            press(window, Qt::Key_Down); // the first tick row
            // Space ticks "one" and reports a selection of 1. Up returns to Select All, where
            // Return ticks both rows and reports 2, and Escape closes the sheet.
            press(window, Qt::Key_Space);
            press(window, Qt::Key_Up);
            press(window, Qt::Key_Return);
            press(window, Qt::Key_Escape);
        }
        // The window was made last and goes first, so the frame leaves it before that.
        frame->setParentItem(nullptr);
    }
    EXPECT_EQ(events, (QStringList{"picked Beta", "selected 1", "selected 2", "closed"}));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// A row of the search sheet tapped with the mouse is picked, as one chosen with the keys.
TEST_P(CoreWidgetsSheets, ATappedRowIsPicked)
{
    QStringList picked;
    ArraySearchBottomSheetParams single;
    single.searchArray = boost::json::parse(R"(["Alpha","Beta","Gamma"])").as_array();
    single.onClick = [&](const boost::json::value &item) { picked << SheetItems::nameOf(item); };
    BaseSearchBottomSheet picker(std::move(single), clock, calls, {});
    QQmlEngine engine;
    watch(engine);
    QString error;
    auto object = framedSheet(engine, "SearchBottomSheet", &picker, false, false, &error);
    ASSERT_TRUE(object) << error.toStdString();
    auto *frame = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    showIn(window, frame);
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    // The row that reads "Gamma", found by what it shows.
    const std::function<QQuickItem *(QQuickItem *)> row = [&](QQuickItem *under) -> QQuickItem * {
        // The delegate's class is private to Qt, so it is recognised by name, which also covers
        // types derived from it. The quotes are part of the searched text, so a longer label that
        // merely contains Gamma does not match.
        if (under->inherits("QQuickItemDelegate") && under->isVisible()
            && testing_support::sceneText(*under).contains(QLatin1String("\"Gamma\"")))
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = row(child))
                return found;
        return nullptr;
    };
    QQuickItem *gamma = nullptr;
    // The list may create its rows some time after the window is exposed, so the search is
    // repeated. If it fails, the message lists what the scene did show.
    ASSERT_TRUE(waitUntil([&] { return (gamma = row(window.contentItem())) != nullptr; })) << testing_support::sceneText(window).toStdString();
    // Scene coordinates are the window's own coordinates, so the row's middle can be clicked as it
    // is.
    QTest::mouseClick(&window, Qt::LeftButton, {}, gamma->mapToScene(QPointF(gamma->width() / 2, gamma->height() / 2)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return !picked.isEmpty(); }));
    EXPECT_EQ(picked, QStringList{QStringLiteral("Gamma")});
    frame->setParentItem(nullptr);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(CoreWidgetsSheets, MultiSelectSheetLoadsWithoutWarnings)
{
    ArraySearchBottomSheetParams params;
    params.apiType = FieldApiTypeEnum::GetLabels;
    params.searchArray = boost::json::parse(R"([{"label":"backend"},{"label":"bug"},{"label":"urgent"}])").as_array();
    // The selection is given as an equal item, not as an index: bug starts out selected.
    params.selectedItem = boost::json::parse(R"([{"label":"bug"}])").as_array();
    MultiBoxSearchBottomSheet sheet(std::move(params), clock, calls, {});
    // Typed before the view exists, so the view has to take the text and the rows from the
    // controller's state when it loads. Of the three labels, backend and bug contain a "b" and
    // urgent does not.
    sheet.onTextChanged(QStringLiteral("b"));
    showSheet("MultiSelectSearchSheet", &sheet, true, QStringLiteral("multi_box_search_bottom_sheet"));
}

// Each width comes in light and dark. The height of 1800 applies where a view fills the case's
// size; the single pieces and framed sheets choose their own.
const auto kModes = testing::Values(GalleryCase{"phone_light", false, {375, 1800}},
                                    GalleryCase{"phone_dark", true, {375, 1800}},
                                    GalleryCase{"tablet_light", false, {820, 1800}},
                                    GalleryCase{"tablet_dark", true, {820, 1800}},
                                    GalleryCase{"desktop_light", false, {1280, 1800}},
                                    GalleryCase{"desktop_dark", true, {1280, 1800}});
// Gives readable names such as Modes/CoreWidgetsSheets.ATappedRowIsPicked/phone_light in place of
// numbers.
const auto kModeName = [](const auto &info) { return std::string(info.param.name); };

// A parameterised suite runs only where it is instantiated, and inheriting from CoreWidgetsGallery
// does not pass this on, so a new fixture needs its own line here.
INSTANTIATE_TEST_SUITE_P(Modes, CoreWidgetsGallery, kModes, kModeName);
INSTANTIATE_TEST_SUITE_P(Modes, CoreWidgetsSheets, kModes, kModeName);
INSTANTIATE_TEST_SUITE_P(Modes, CoreWidgetsPieces, kModes, kModeName);

} // namespace

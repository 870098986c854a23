/*
 * Loads a small QML scene with a ListSheet into a real window and checks its geometry, its look
 * and the ways to close it. The test parameter picks the window: true gives a tablet of 820 x
 * 1180, false a phone of 375 x 812, and the shared tests branch on tablet() for what they expect.
 * C++ reaches the sheet through its QML properties and methods by name. Opening, closing and
 * settling after a drag may take several turns of the event loop, so the helpers poll for the
 * final state.
 */
#include "core/navigation/navigator.h"
#include "qml/scene_text.h"
#include "support/await.h"
#include "support/theme_scope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Refers to the plugin of a statically linked QML module, so that the linker keeps it and the
// engine can find the module.
Q_IMPORT_QML_PLUGIN(Trelliq_NavigationPlugin)

// The frame of the list sheets: on a phone a sheet from the bottom with a handle that a
// drag moves between its snap points or closes it with; on a tablet a titled dialog.
namespace {

using testing_support::waitUntil;

// The alias is what lets C++ reach the sheet, since a QML id isn't visible from outside. The
// object names serve findChild() and the scene text.
const char *const kHost = R"(
import QtQuick
import QtQuick.Controls
import Trelliq.CoreWidgets
Item {
    property alias sheet: sheet
    anchors.fill: parent
    ListSheet {
        id: sheet
        title: "Sort by"
        Item {
            objectName: "sheetContent"
            anchors.fill: parent
            Label { objectName: "sheetBody"; text: "Created" }
        }
    }
}
)";

class ListSheetTest : public testing::TestWithParam<bool>
{
protected:
    // The graphics API has to be chosen before the first window exists, so this runs ahead of the
    // fixtures, which hold one as a member. Software rendering needs no GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        // The empty deleter keeps the shared pointer from freeing `navigator`, which is a member
        // of the fixture.
        theme.services.registerSingleton<Navigator>(std::shared_ptr<Navigator>(&navigator, [](Navigator *) {}));
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        const QSize size = tablet() ? QSize(820, 1180) : QSize(375, 812);
        navigator.setWindowSize(size);
        window.resize(size);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl(QStringLiteral("qrc:/test/ListSheetHost.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        host.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(host);
        // This makes the window show the item and gives `anchors.fill: parent` something to fill.
        // Ownership stays with `host`, which is declared after the window and the engine and so
        // goes before them.
        host->setParentItem(window.contentItem());
        sheet = host->property("sheet").value<QObject *>();
        ASSERT_TRUE(sheet);
    }

    bool tablet() const { return GetParam(); }

    void open()
    {
        QMetaObject::invokeMethod(sheet, "open");
        // A failed ASSERT leaves this helper but not the test, so tests call it through
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    }

    // Waits for the sheet to disappear instead of taking a snapshot; false means it was still
    // visible when the wait ran out.
    bool closed() const
    {
        return waitUntil([&] { return !sheet->property("visible").toBool(); });
    }

    qreal height() const { return sheet->property("height").toReal(); }

    /// A drag of the handle by `dy`, its release inside the window.
    void dragHandle(int dy)
    {
        QQuickItem *handle = sheet->findChild<QQuickItem *>(QStringLiteral("sheetHandle"));
        ASSERT_TRUE(handle);
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, from, 1000);
        // Ten moves make a gradual drag. With `dy` at -150 they land at -15, -30 and so on to
        // -150, the point of the release, so the release adds no further movement.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window, from + QPoint(0, dy * step / 10));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(0, dy));
    }

    ThemeScope theme;
    Navigator navigator{nullptr};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> host;
    QObject *sheet = nullptr;
};

TEST_P(ListSheetTest, APhoneSheetRisesFromTheBottomWithItsHandleATabletOneIsATitledDialog)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(sheet->property("asDialog").toBool(), tablet());
    const QSize size = window.size();
    if (tablet()) {
        EXPECT_EQ(sheet->property("width").toReal(), 640);
        // On the tablet 0.7 of 1180 is 826, which leaves y at 177. On the phone 0.6 of 812 is
        // 487.2, so the sheet starts at 324.8.
        EXPECT_EQ(height(), size.height() * 0.7);
        EXPECT_EQ(sheet->property("y").toReal(), (size.height() - height()) / 2) << "centred";
    } else {
        EXPECT_EQ(sheet->property("width").toReal(), size.width());
        EXPECT_DOUBLE_EQ(height(), size.height() * 0.6) << "at the first snap point";
        EXPECT_EQ(sheet->property("y").toReal(), size.height() - height()) << "on the bottom edge";
    }
    // A dialog's list keeps clear of its rounded edges; a sheet's runs to them.
    QQuickItem *content = host->findChild<QQuickItem *>(QStringLiteral("sheetContent"));
    ASSERT_TRUE(content);
    const QRectF frame(sheet->property("x").toReal(), sheet->property("y").toReal(), sheet->property("width").toReal(),
                       height());
    const QRectF body = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
    const qreal inset = tablet() ? 16 : 0;
    // The layout rounds a fractional height to whole pixels.
    EXPECT_NEAR(body.left() - frame.left(), inset, 0.5);
    EXPECT_NEAR(frame.right() - body.right(), inset, 0.5);
    EXPECT_NEAR(frame.bottom() - body.bottom(), inset, 0.5);
    const QString scene = testing_support::sceneText(window);
    EXPECT_EQ(scene.contains(QLatin1String("#sheetHandle")), !tablet()) << scene.toStdString();
    EXPECT_EQ(scene.contains(QLatin1String("text \"Sort by\"")), tablet()) << scene.toStdString();
    EXPECT_TRUE(scene.contains(QLatin1String("text \"Created\" #sheetBody"))) << scene.toStdString();
}

TEST_P(ListSheetTest, WithAnimationsOffItIsOpenAtOnce)
{
    QMetaObject::invokeMethod(sheet, "open");
    // A single pass over the events stands in for the wait in open(): a transition still running
    // after it would fail the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_EQ(sheet->property("opacity").toReal(), 1);
}

TEST_P(ListSheetTest, EscapeTheSystemBackAndATapBesideTheSheetCloseIt)
{
    window.requestActivate();
    ASSERT_TRUE(waitUntil([&] { return window.isActive(); }));
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(closed());
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::keyClick(&window, Qt::Key_Back);
    EXPECT_TRUE(closed());
    ASSERT_NO_FATAL_FAILURE(open());
    // The point 4 pixels below the window's top is outside in both sizes: the dialog starts at 177
    // and the phone's sheet at 324.8.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() / 2, 4), 1000);
    EXPECT_TRUE(closed());
}

TEST_P(ListSheetTest, AFixedHeightTakesThePlaceOfTheSnapPointsUpToTheWindowsHeight)
{
    sheet->setProperty("fixedHeight", 300);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(height(), tablet() ? window.height() * 0.7 : 300) << "a dialog keeps its own height";
    // Changed while the sheet is open and read back without a wait, so the height has to follow
    // the property directly. On the phone 5000 is cut to the window's 812.
    sheet->setProperty("fixedHeight", 5000);
    EXPECT_EQ(height(), tablet() ? window.height() * 0.7 : window.height());
}

// With `panelOnTablet` a tablet's sheet is a panel 300 wide and as tall as the window at the
// trailing edge: the right one, or the left where the app reads right to left. A phone's stays
// the sheet from the bottom.
TEST_P(ListSheetTest, APanelStandsAtTheTrailingEdgeOfATablet)
{
    sheet->setProperty("panelOnTablet", true);
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        sheet->setProperty("rightToLeft", rightToLeft);
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(sheet->property("asPanel").toBool(), tablet());
        EXPECT_FALSE(sheet->property("asDialog").toBool());
        const qreal x = sheet->property("x").toReal();
        auto *frame = sheet->property("background").value<QQuickItem *>();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->property("radius").toReal(), tablet() ? 0 : 16) << "a panel has square corners";
        if (tablet()) {
            EXPECT_EQ(sheet->property("width").toReal(), 300);
            EXPECT_EQ(height(), window.height());
            EXPECT_EQ(sheet->property("y").toReal(), 0);
            // Left to right, the panel starts at 820 - 300 = 520.
            EXPECT_EQ(x, rightToLeft ? 0 : window.width() - 300);
        } else {
            EXPECT_EQ(x, 0);
            EXPECT_EQ(sheet->property("y").toReal(), window.height() - height()) << "on the bottom edge";
        }
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(closed());
    }
}

// A drag on the handle settles at the nearest snap point; one below half of the lowest
// closes the sheet; each opening starts again at the first.
class ListSheetOnAPhone : public ListSheetTest
{
};

TEST_P(ListSheetOnAPhone, ADragOnTheHandleSettlesAtTheNearestSnapPointOrCloses)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const qreal windowHeight = window.height();
    dragHandle(-150); // 0.6 + 0.18: nearest 0.8
    // The sheet may still be moving after the release, so the test waits for the exact snap value.
    // 150 of 812 pixels is about 0.185, which puts the release near 0.785.
    ASSERT_TRUE(waitUntil([&] { return sheet->property("fraction").toReal() == qreal(0.8); }))
        << sheet->property("fraction").toReal();
    EXPECT_DOUBLE_EQ(height(), windowHeight * 0.8);
    dragHandle(300); // 0.8 - 0.37: nearest 0.6, above half of it
    ASSERT_TRUE(waitUntil([&] { return sheet->property("fraction").toReal() == qreal(0.6); }))
        << sheet->property("fraction").toReal();
    EXPECT_TRUE(sheet->property("visible").toBool());
    // Brings the sheet back to 0.8, the starting point for the closing drag: 450 pixels are about
    // 0.554, which leaves 0.246, under half of 0.6.
    dragHandle(-150);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("fraction").toReal() == qreal(0.8); }));
    dragHandle(450); // 0.8 - 0.55: below 0.3
    EXPECT_TRUE(closed());
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(sheet->property("fraction").toReal(), qreal(0.6)) << "opened again at the first snap point";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ListSheetTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return std::string(info.param ? "tablet" : "phone"); });
// Tests of the base fixture aren't run again for a derived one, so this suite holds just the drag
// test, with the phone's parameter.
INSTANTIATE_TEST_SUITE_P(Phone, ListSheetOnAPhone, testing::Values(false));

} // namespace

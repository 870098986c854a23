/*
 * Loads QML views into a real window and checks their geometry, focus, taps and screenshots.
 * ViewsTest owns the engine, the window and the view; a test passes QML text to showText or a
 * component to show, then looks up items by objectName and drives them with mouse and key events.
 * Warnings gathered during a test must be none by the time TearDown has destroyed the view, so a
 * broken binding fails a test whose own checks pass. The theme has to be set and the window chosen
 * before the view is shown.
 */
#include "app_util/views/date_actions.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/theme_scope.h"
#include "support/warning_log.h"
#include "qml/loaded_view.h"
#include "qml/shot_checks.h"
#include "theme_manager/app_fonts.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Statically linked QML modules have to be imported by name; otherwise the linker may drop them
// and the imports in the QML below would not resolve.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_AppUtilPlugin)

namespace {

using testing_support::waitUntil;

using testing_support::warnings;

// Clicks the middle of the item through the window's normal event delivery, so an item lying on
// top would receive the click instead. The item must not be null, and the window must already be
// showing it.
void tap(QQuickWindow &window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// One offscreen window holding a view made from QML text or a file.
class ViewsTest : public testing::Test
{
protected:
    // Qt wants the graphics API chosen before the first QQuickWindow is constructed. The fixture
    // has a window as a member, so SetUp would be too late. Suites derived from this class run it
    // again with the same value.
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.attach(engine);
        configure(false);
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Errors the engine reports join the list that TearDown checks.
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
        testing_support::collectWarnings();
    }

    void TearDown() override
    {
        // The view goes first, while warnings are still being collected, so those raised by its
        // destruction count too.
        view.reset();
        testing_support::stopCollectingWarnings();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }

    // Call this before creating a view, so that its first bindings already see the wanted colours.
    // SetUp picks light, and a test may switch afterwards.
    void configure(bool dark)
    {
        theme.theme->setDark(dark);
        ThemeScope::settle();
    }

    /// Shows the component in a window of the size; null when it did not load.
    QQuickItem *show(QQmlComponent &component, QSize size, const QVariantMap &properties = {})
    {
        // Only a component that failed to load records a failure here. The other null results are
        // silent, so callers must assert on the returned item.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        view.reset(component.createWithInitialProperties(properties));
        auto *item = qobject_cast<QQuickItem *>(view.get());
        if (!item)
            return nullptr;
        // This sets the visual parent only; the object stays owned by the view member. Without a
        // parent item it would belong to no window and not be drawn.
        item->setParentItem(window->contentItem());
        window->resize(size);
        // The root gets the window's size explicitly, because bindings such as parent.width and
        // anchors.fill in the test QML measure against it.
        item->setSize(size);
        window->show();
        // Exposure arrives through the event loop, not from show() itself. Clicks and screenshots
        // need a window that is really up.
        if (!waitUntil([&] { return window->isExposed(); }))
            return nullptr;
        return item;
    }

    QQuickItem *showText(const QByteArray &qml, QSize size = {400, 300})
    {
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData("import QtQuick\nimport QtQuick.Controls\nimport Trelliq.AppUtil\n" + qml, QUrl());
        return show(*component, size);
    }

    ManualClock clock{0};
    ThemeScope theme;
    QQmlEngine engine;
    QQuickWindow plainWindow;
    // The app's themed window, where the gallery's controls take the style and colours they have
    // in the app.
    std::unique_ptr<QQuickWindow> themedHost;
    // The window that show and the tests work on. A test that wants the themed one must redirect
    // this pointer before calling show, or the view lands in plainWindow.
    QQuickWindow *window = &plainWindow;
    std::unique_ptr<QQmlComponent> component;
    // Declared last and so destroyed first, ahead of the component, the windows and the engine it
    // depends on.
    std::unique_ptr<QObject> view;
};

struct GalleryCase
{
    const char *name;
    bool dark;
    QSize size;
};

// ViewsTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ViewsGallery : public ViewsTest, public testing::WithParamInterface<GalleryCase>
{
};

TEST_P(ViewsGallery, LoadsWithoutWarnings)
{
    configure(GetParam().dark);
    // The themed window is built after the theme mode is set and before the gallery is shown in
    // it.
    themedHost = themedWindow(engine);
    ASSERT_TRUE(themedHost);
    window = themedHost.get();
    Navigator navigator(nullptr);
    Toasts toasts(clock, nullptr);
    // This lookup finds no translation and returns the fallback, so the labels do not depend on a
    // language.
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &, const QString &fallback) { return fallback; });
    QQmlComponent gallery(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_VIEWS_GALLERY_QML)));
    QQuickItem *item = show(gallery, GetParam().size, {{QStringLiteral("actions"), QVariant::fromValue(&actions)}});
    ASSERT_NE(item, nullptr);
    // The shot is named after the case, for example app_util_views_phone_dark.png.
    testing_support::checkShot(*window, QStringLiteral("app_util_views_%1.png").arg(QLatin1String(GetParam().name)),
                               GetParam().dark, {}, std::nullopt, testing_support::AllShotChecks);
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewsGallery,
                         testing::Values(GalleryCase{"phone_light", false, {375, 900}},
                                         GalleryCase{"phone_dark", true, {375, 900}},
                                         GalleryCase{"tablet_light", false, {820, 900}},
                                         GalleryCase{"tablet_dark", true, {820, 900}},
                                         GalleryCase{"desktop_light", false, {1280, 900}},
                                         GalleryCase{"desktop_dark", true, {1280, 900}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct PaneCase
{
    const char *name;
    bool rightToLeft;
    bool withEnd;
    const char *priority;
    // Expected geometry of the panes in a 1000 wide view; a width of 0: hidden.
    qreal startX, startWidth, endX, endWidth;
};

class TwoPaneLayout : public ViewsTest, public testing::WithParamInterface<PaneCase>
{
};

// Both panes must be found even when one is hidden, so hiding is a matter of visibility and not of
// leaving the item out. With proportion 0.4 in 1000, the start pane takes 400 and the end pane
// 600; mirrored, the start pane moves to x 600 and the end pane to 0.
TEST_P(TwoPaneLayout, PlacesThePanesByProportionAndDirection)
{
    const PaneCase &c = GetParam();
    // childrenInherit carries the mirroring from the outer item into CustomTwoPane. The third
    // placeholder becomes an empty line when the case has no end pane.
    QQuickItem *root = showText(QStringLiteral("Item {\n"
                                               "  LayoutMirroring.enabled: %1\n"
                                               "  LayoutMirroring.childrenInherit: true\n"
                                               "  CustomTwoPane {\n"
                                               "    objectName: 'twoPane'\n"
                                               "    anchors.fill: parent\n"
                                               "    paneProportion: 0.4\n"
                                               "    panePriority: '%2'\n"
                                               "    startPane: Rectangle { color: 'red' }\n"
                                               "    %3\n"
                                               "  }\n"
                                               "}\n")
                                    .arg(c.rightToLeft ? QStringLiteral("true") : QStringLiteral("false"),
                                         QLatin1String(c.priority),
                                         c.withEnd ? QStringLiteral("endPane: Rectangle { color: 'blue' }")
                                                   : QString())
                                    .toUtf8(),
                                QSize(1000, 500));
    ASSERT_NE(root, nullptr);
    QQuickItem *start = findItem(root, QStringLiteral("startPane"));
    QQuickItem *end = findItem(root, QStringLiteral("endPane"));
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->isVisible(), c.startWidth > 0);
    EXPECT_EQ(end->isVisible(), c.endWidth > 0);
    // A hidden pane's position and width are not compared, so the zeros for it in the table only
    // mean hidden.
    if (c.startWidth > 0) {
        EXPECT_DOUBLE_EQ(start->x(), c.startX);
        EXPECT_DOUBLE_EQ(start->width(), c.startWidth);
    }
    if (c.endWidth > 0) {
        EXPECT_DOUBLE_EQ(end->x(), c.endX);
        EXPECT_DOUBLE_EQ(end->width(), c.endWidth);
    }
}

// Without an end pane the start pane fills all 1000, whatever the direction. A priority of start
// or end gives that pane the full width although the other one is supplied.
INSTANTIATE_TEST_SUITE_P(
    Panes, TwoPaneLayout,
    testing::Values(PaneCase{"both_ltr", false, true, "both", 0, 400, 400, 600},
                    PaneCase{"both_rtl", true, true, "both", 600, 400, 0, 600},
                    PaneCase{"no_end_ltr", false, false, "both", 0, 1000, 0, 0},
                    PaneCase{"no_end_rtl", true, false, "both", 0, 1000, 0, 0},
                    PaneCase{"start_only", false, true, "start", 0, 1000, 0, 0},
                    PaneCase{"end_only", false, true, "end", 0, 0, 0, 1000}),
    [](const auto &info) { return std::string(info.param.name); });

// No proportion is given, and the start pane gets 500 of 1000, so the default is a half. Setting
// 0.3 later leaves it at 500 instead of 300: the proportion has to be there at creation.
// hideDivider, in contrast, is followed live.
TEST_F(ViewsTest, TwoPaneReadsItsProportionOnceAndCanDropTheDivider)
{
    QQuickItem *root = showText("CustomTwoPane {\n"
                                "  hideDivider: true\n"
                                "  startPane: Item {}\n"
                                "  endPane: Item {}\n"
                                "}\n",
                                QSize(1000, 400));
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(findItem(root, QStringLiteral("endPaneShadow"))->isVisible());
    EXPECT_DOUBLE_EQ(findItem(root, QStringLiteral("startPane"))->width(), 500);
    root->setProperty("paneProportion", 0.3);
    EXPECT_DOUBLE_EQ(findItem(root, QStringLiteral("startPane"))->width(), 500);
    root->setProperty("hideDivider", false);
    EXPECT_TRUE(findItem(root, QStringLiteral("endPaneShadow"))->isVisible());
}

TEST_F(ViewsTest, TabBarFollowsItsControllerAndReportsEveryTap)
{
    // The tabs cover three badge states: absent, empty and filled. The bar and the SwipeView are
    // linked only through the controller property.
    QQuickItem *root = showText("Item {\n"
                                "  property var tapped: []\n"
                                "  CustomTabBar {\n"
                                "    objectName: 'bar'\n"
                                "    width: parent.width\n"
                                "    controller: pages\n"
                                "    tabs: [{ title: 'Details' }, { title: 'Comments', badge: '' },"
                                "           { title: 'Activity', badge: '12' }]\n"
                                "    onTabSelected: index => parent.tapped = parent.tapped.concat([index])\n"
                                "  }\n"
                                "  SwipeView { id: pages; objectName: 'pages'; y: 60; width: 300; height: 50\n"
                                "    Item {} Item {} Item {} }\n"
                                "}\n");
    ASSERT_NE(root, nullptr);
    QQuickItem *bar = findItem(root, QStringLiteral("bar"));
    QQuickItem *pages = findItem(root, QStringLiteral("pages"));
    // Looks the tab up again on each call, so the answer reflects the bar's present state.
    const auto selected = [&](int i) {
        return findItem(bar, QStringLiteral("tab%1").arg(i))->property("selected").toBool();
    };
    EXPECT_TRUE(selected(0));

    // A swipe moves the highlight without a tap.
    pages->setProperty("currentIndex", 2);
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(selected(0));

    // The link works in both directions: a tap on the bar moves the controller's page.
    tap(*window, findItem(bar, QStringLiteral("tab1")));
    EXPECT_EQ(pages->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(selected(1));
    // The tab is already selected, yet the tap is reported again. The list holds just the two
    // taps, so the earlier change to page 2 sent no signal.
    tap(*window, findItem(bar, QStringLiteral("tab1")));
    EXPECT_EQ(root->property("tapped").toList(), (QVariantList{1, 1}));

    // An empty badge still shows its circle; an absent one none.
    const auto badge = [&](int i) { return findItem(findItem(bar, QStringLiteral("tab%1").arg(i)), QStringLiteral("tabBadge")); };
    EXPECT_FALSE(badge(0)->isVisible());
    EXPECT_TRUE(badge(1)->isVisible());
    EXPECT_TRUE(badge(2)->isVisible());
}

TEST_F(ViewsTest, TabBarGivesItsTabsTheirNaturalWidthAndSqueezesThemAlikeWhenNarrow)
{
    QQuickItem *root = showText("Item {\n"
                                "  CustomTabBar {\n"
                                "    objectName: 'bar'\n"
                                "    width: parent.width\n"
                                "    tabs: [{ title: 'Details' }, { title: 'Comments', badge: '2' }, { title: 'History' }]\n"
                                "  }\n"
                                "}\n");
    ASSERT_NE(root, nullptr);
    QQuickItem *bar = findItem(root, QStringLiteral("bar"));
    QList<QQuickItem *> tabs;
    for (int i = 0; i < 3; ++i)
        tabs << findItem(bar, QStringLiteral("tab%1").arg(i));
    // Each tab's slot is its natural width plus a margin of 6 on either side.
    const auto share = [](const QQuickItem *tab) { return (tab->width() + 12) / (tab->implicitWidth() + 12); };
    qreal natural = 0;
    for (const QQuickItem *tab : tabs)
        natural += tab->implicitWidth() + 12;

    // Wider than its tabs: each keeps its own width, none is stretched, and the
    // bar asks for what its tabs take.
    ASSERT_GT(bar->width(), natural + 20);
    for (const QQuickItem *tab : tabs)
        EXPECT_DOUBLE_EQ(tab->width(), tab->implicitWidth());
    EXPECT_DOUBLE_EQ(bar->implicitWidth(), natural + 20);

    // Narrower: every tab gives up the same share, and together they fill the row.
    bar->setWidth(natural / 2 + 20);
    qreal taken = 0;
    for (const QQuickItem *tab : tabs) {
        EXPECT_NEAR(share(tab), 0.5, 0.01) << tab->objectName().toStdString();
        taken += tab->width() + 12;
    }
    EXPECT_NEAR(taken, natural / 2, 0.5);
    EXPECT_DOUBLE_EQ(bar->implicitWidth(), natural + 20) << "the squeeze leaves what the bar asks for";
}

TEST_F(ViewsTest, SearchFieldTakesTheFocusAndCloseKeyboardTakesItAway)
{
    QQuickItem *root = showText("Item {\n"
                                "  property string searched\n"
                                "  SearchTextField { objectName: 'field'; width: 300\n"
                                "    onSearchChanged: text => parent.searched = text }\n"
                                "}\n");
    ASSERT_NE(root, nullptr);
    QQuickItem *field = findItem(root, QStringLiteral("field"));
    // An item has active focus only in an active window, and activation is asynchronous. Nothing
    // clicks the field, so it must take the focus by itself.
    window->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    for (char key : {'P', 'R', 'O', 'J'})
        QTest::keyClick(window, key);
    EXPECT_EQ(root->property("searched").toString(), QStringLiteral("PROJ"));

    // Keyboard is reached by name from QML, so a small helper object makes the call on behalf of
    // the test.
    QQmlComponent closer(&engine);
    closer.setData("import QtQuick\nimport Trelliq.AppUtil\nQtObject { function close(item) { Keyboard.closeKeyboard(item) } }",
                   QUrl());
    std::unique_ptr<QObject> helper(closer.create());
    ASSERT_TRUE(helper);
    // The root is passed and not the field, so closing must work through an item that does not
    // hold the focus itself. Untyped QML parameters are passed as QVariant.
    QMetaObject::invokeMethod(helper.get(), "close", Q_ARG(QVariant, QVariant::fromValue(root)));
    EXPECT_FALSE(field->hasActiveFocus());
}

TEST_F(ViewsTest, DateSheetRowsRunTheirActions)
{
    Navigator navigator(nullptr);
    navigator.reset(QStringLiteral("issueDetails"));
    Toasts toasts(clock, nullptr);
    // The zone is fixed to UTC so that 14:30 on 5 March copies as the same day on any machine.
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &, const QString &fallback) { return fallback; }, QTimeZone::utc());
    // The clipboard is shared by the process; a known text keeps a leftover date from passing the
    // check below.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QQmlComponent sheet(&engine, QUrl(QStringLiteral("qrc:/Trelliq/AppUtil/qml/DateActionSheet.qml")));
    QQuickItem *root =
        show(sheet, QSize(400, 200),
             {{QStringLiteral("actions"), QVariant::fromValue(&actions)},
              {QStringLiteral("date"), QDateTime(QDate(2024, 3, 5), QTime(14, 30), QTimeZone::utc())},
              {QStringLiteral("eventTitle"), QStringLiteral("Fix login")},
              {QStringLiteral("heading"), QStringLiteral("Add event to calendar")},
              {QStringLiteral("createEventLabel"), QStringLiteral("Create event")},
              {QStringLiteral("copyLabel"), QStringLiteral("Copy")}});
    ASSERT_NE(root, nullptr);

    tap(*window, findItem(root, QStringLiteral("copyAction")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("03-05-2024"));

    // Unlike copying, this row opens a page: the navigator's current screen changes, and the event
    // title travels along as an argument.
    tap(*window, findItem(root, QStringLiteral("createEventAction")));
    EXPECT_EQ(navigator.currentName(), DateActions::addEventScreenName());
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")).toString(),
              QStringLiteral("Fix login"));
}

} // namespace

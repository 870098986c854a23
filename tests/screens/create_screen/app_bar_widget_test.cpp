/*
 * Loads the app bar's QML into an offscreen view and checks what it shows as its properties
 * change. Each test gets a fresh scope, engine and view from the fixture, sets properties on the
 * root item and reads child items that it finds by object name. Visibility, texts and heights are
 * read straight after a property is set, while positions are polled, since the layout may place
 * items in a later event loop pass.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "support/await.h"
#include "theme/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// The forms' top bar, loaded offscreen with the app's texts.
class AppBarWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The scope goes onto the engine first, because QML bindings are evaluated while the view
        // creates the bar.
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/FieldWidgets/qml/AppBarWidget.qml")));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use bar
        // without a null check.
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
        bar = qobject_cast<QQuickItem *>(view->root());
        ASSERT_TRUE(bar);
    }

    QQuickItem *item(const QString &name) const { return findItem(bar, name); }
    // isVisible is the effective visibility, so a hidden parent counts too. A name that matches no
    // item gives false as well.
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    QVariantList tabs(int count) const
    {
        QVariantList list;
        for (int i = 0; i < count; ++i)
            list << QVariantMap{{QStringLiteral("label"), QStringLiteral("Tab %1").arg(i)}};
        return list;
    }

    // Members are destroyed in reverse order: the view goes before the engine that runs it, and
    // the engine before the scope attached to it.
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    std::optional<LoadedView> view;
    // Borrowed from the view, which holds the root object.
    QQuickItem *bar = nullptr;
};

TEST_F(AppBarWidgetTest, WithoutTitleOrActionsItIsTheCreateBar)
{
    EXPECT_EQ(item(QStringLiteral("appBarTitle"))->property("text").toString(), QStringLiteral("Create Issue"));
    ASSERT_TRUE(shown(QStringLiteral("appBarCreate")));
    EXPECT_EQ(item(QStringLiteral("appBarCreate"))->property("text").toString(), QStringLiteral("Create"));
    QSignalSpy create(bar, SIGNAL(createRequested()));
    // Calls clicked by name, so the handler runs without a mouse event at a position.
    QMetaObject::invokeMethod(item(QStringLiteral("appBarCreate")), "clicked");
    EXPECT_EQ(create.count(), 1);
    EXPECT_FALSE(shown(QStringLiteral("appBarProgress")));
    EXPECT_FALSE(shown(QStringLiteral("appBarLeading")));

    bar->setProperty("title", QStringLiteral("Move to Done"));
    EXPECT_EQ(item(QStringLiteral("appBarTitle"))->property("text").toString(), QStringLiteral("Move to Done"));
    bar->setProperty("loading", true);
    EXPECT_TRUE(shown(QStringLiteral("appBarProgress")));
}

TEST_F(AppBarWidgetTest, TheTabBarShowsFromTwoTabs)
{
    struct Case
    {
        int tabs;
        bool bar;
        qreal height;
    };
    // The rows run on one bar, so the step from 1 to 2 tabs also checks that a live change brings
    // the tabs in: 60 for the title row grows by 40 to 100.
    for (const Case row : {Case{0, false, 60}, Case{1, false, 60}, Case{2, true, 100}, Case{3, true, 100}}) {
        bar->setProperty("tabs", tabs(row.tabs));
        EXPECT_EQ(shown(QStringLiteral("appBarTabs")), row.bar) << row.tabs;
        EXPECT_EQ(bar->implicitHeight(), row.height) << row.tabs;
        // Looks at the last tab: 3 tabs give appBarTab_2, while 0 tabs give appBarTab_-1, which is
        // not found and so counts as not shown.
        EXPECT_EQ(shown(QStringLiteral("appBarTab_%1").arg(row.tabs - 1)), row.bar) << row.tabs;
        // A shown bar takes its own height below the title row; a hidden one none.
        EXPECT_EQ(item(QStringLiteral("appBarTabs"))->height() > 0, row.bar) << row.tabs;
    }
    // The selected tab is the bar's current index.
    bar->setProperty("currentIndex", 1);
    EXPECT_TRUE(item(QStringLiteral("appBarTab_1"))->property("checked").toBool());
}

TEST_F(AppBarWidgetTest, TheSelectedTabReadsInItsColourAndTheOthersInTheirs)
{
    bar->setProperty("tabs", tabs(3));
    bar->setProperty("currentIndex", 1);
    const Theme &theme = scope.theme();
    const ThemeColors colors = theme.colors();
    const QColor selected = theme.legibleOn(colors.SelectedTab, colors.Background);
    const QColor other = theme.legibleOn(colors.UnselectedTab, colors.Background);
    // Were both colours equal, the loop below could not tell the selected tab from the others.
    ASSERT_NE(selected.name(), other.name());
    for (int index = 0; index < 3; ++index) {
        auto *label = item(QStringLiteral("appBarTab_%1").arg(index))->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(label) << index;
        // HexArgb compares the alpha as well as the colour.
        EXPECT_EQ(label->property("color").value<QColor>().name(QColor::HexArgb).toStdString(),
                  (index == 1 ? selected : other).name(QColor::HexArgb).toStdString())
            << index;
    }
}

TEST_F(AppBarWidgetTest, GivenActionsAndLeadingTakeTheirPlaces)
{
    QQmlComponent actions(&engine);
    // Inline QML is compiled at once; the URL only names it and serves as its base.
    actions.setData("import QtQuick\nItem { objectName: \"ownAction\"; implicitWidth: 20; implicitHeight: 20 }",
                    QUrl(QStringLiteral("qrc:/test/Actions.qml")));
    QQmlComponent leading(&engine);
    leading.setData("import QtQuick\nItem { objectName: \"ownLeading\"; implicitWidth: 20; implicitHeight: 20 }",
                    QUrl(QStringLiteral("qrc:/test/Leading.qml")));
    bar->setProperty("actions", QVariant::fromValue(&actions));
    bar->setProperty("leading", QVariant::fromValue(&leading));
    EXPECT_TRUE(shown(QStringLiteral("ownAction")));
    EXPECT_TRUE(shown(QStringLiteral("ownLeading")));
    EXPECT_FALSE(shown(QStringLiteral("appBarCreate")));
    // The title follows the leading control; without one it keeps its own inset from the edge.
    QQuickItem *title = item(QStringLiteral("appBarTitle"));
    QQuickItem *own = item(QStringLiteral("ownLeading"));
    // A control whose right edge is at 36 puts the title at 44.
    EXPECT_TRUE(waitUntil([&] {
        return title->mapToItem(bar, QPointF()).x() == own->mapToItem(bar, QPointF(own->width(), 0)).x() + 8;
    })) << title->mapToItem(bar, QPointF()).x() << " " << own->mapToItem(bar, QPointF(own->width(), 0)).x();
    // The null is typed as a component pointer, which is what empties the property.
    bar->setProperty("leading", QVariant::fromValue<QQmlComponent *>(nullptr));
    EXPECT_TRUE(waitUntil([&] { return title->mapToItem(bar, QPointF()).x() == 16; })) << title->mapToItem(bar, QPointF()).x();
}

} // namespace

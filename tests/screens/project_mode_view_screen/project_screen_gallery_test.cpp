#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "project_app_flow_test.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include <gtest/gtest.h>

// The project screen signed in to the fake Data Center site at phone, tablet and
// desktop sizes in both modes: loading, the board tab, the issues tab, the board
// chooser and a project of one tab; on the fake Cloud site its eight tabs, left to
// right and mirrored for Arabic. Each shot goes through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/project_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

class ProjectGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    ProjectGallery()
        : AppGallery(QStringLiteral("project"))
    {
    }

    /// Opens a project as the Home page, as a tap on the projects page does.
    void showProject(const char *id, const char *key, const char *name, const char *type)
    {
        scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(
            QStringLiteral("project"), {{QStringLiteral("projectId"), QString::fromLatin1(id)},
                                        {QStringLiteral("projectKey"), QString::fromLatin1(key)},
                                        {QStringLiteral("name"), QString::fromLatin1(name)},
                                        {QStringLiteral("projectTypeKey"), QString::fromLatin1(type)}})});
    }

    /// The shown project screen's board chooser.
    QObject *chooser() const
    {
        QQuickItem *screen = shownItem(QStringLiteral("project"));
        return screen ? screen->findChild<QObject *>(QStringLiteral("projectBoards")) : nullptr;
    }
};

TEST_P(ProjectGallery, LoadingTabsChooserAndOneTab)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();

    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    ASSERT_NO_FATAL_FAILURE(shoot("board_tab"));

    tap(QStringLiteral("tab2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *list = shownItem(QStringLiteral("issueListView"));
        return list && list->property("count").toInt() > 0;
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("issues_tab"));

    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    tap(QStringLiteral("tab0"));
    QObject *sheet = chooser();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectBoardRow_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("chooser", false));
    ASSERT_TRUE(QMetaObject::invokeMethod(sheet, "close"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    // Operations' sixty boards: the chooser lists them all.
    showProject("10001", "OPS", "Operations", "software");
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *tab = shownItem(QStringLiteral("tab0"));
        return tab && tab->property("title").toString().startsWith(QStringLiteral("Ops flow"));
    }));
    tap(QStringLiteral("tab0"));
    sheet = chooser();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectBoardRow_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("many_boards", false));
    ASSERT_TRUE(QMetaObject::invokeMethod(sheet, "close"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    showProject("10003", "BP", "Business Plans", "business");
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *header = shownItem(QStringLiteral("projectHeader"));
        return header && header->height() == 50 && shownItem(QStringLiteral("issueListView"));
    }));
    EXPECT_FALSE(shownItem(QStringLiteral("projectTabStrip")));
    ASSERT_NO_FATAL_FAILURE(shoot("one_tab"));
}

class CloudProjectGallery : public ProjectGallery
{
protected:
    CloudProjectGallery() { useCloud(); }

    /// Where the item of this name starts across the window, in the scene.
    qreal sceneX(const char *name) const
    {
        QQuickItem *item = shownItem(QString::fromLatin1(name));
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }
};

TEST_P(CloudProjectGallery, EightTabsLeftToRightAndMirrored)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    ASSERT_NO_FATAL_FAILURE(shoot("cloud_eight_tabs"));
    QQuickItem *back = shownItem(QStringLiteral("projectBack"));
    QQuickItem *title = shownItem(QStringLiteral("projectTitle"));
    ASSERT_TRUE(back && title);
    EXPECT_LT(sceneX("projectBack"), view->window()->width() / 2.0);
    // The title starts next to the arrow.
    EXPECT_NEAR(sceneX("projectTitle"), sceneX("projectBack") + back->width(), 8);
    EXPECT_LT(sceneX("tab0"), sceneX("tab1"));

    // Arabic reads right to left: the back arrow and the first tab move to the right.
    scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    ASSERT_TRUE(waitUntil([&] { return sceneX("projectBack") > view->window()->width() / 2.0; }));
    EXPECT_NEAR(sceneX("projectTitle") + title->width(), sceneX("projectBack"), 8) << "the title follows it";
    EXPECT_GT(sceneX("tab0"), sceneX("tab1"));
    // The strip starts at its leading edge: the first tab shows whole, at the right.
    QQuickItem *first = shownItem(QStringLiteral("tab0"));
    ASSERT_TRUE(first);
    EXPECT_LE(sceneX("tab0") + first->width(), view->window()->width());
    EXPECT_GT(sceneX("tab0"), view->window()->width() / 2.0);
    EXPECT_EQ(titles().size(), 8);
    ASSERT_NO_FATAL_FAILURE(shoot("cloud_right_to_left"));
}

/// The visible items under `item` that reach past the window's right edge, each
/// with its parents (type, object name, left edge in the scene and width): what a
/// person would see cut off. A scrolled view's content and what a clipping parent
/// cuts are meant to reach past it, and so are shadows, drawn around their items.
void itemsPastTheEdge(QQuickItem *item, qreal edge, QStringList &found)
{
    for (QQuickItem *child : item->childItems()) {
        const QString type = QLatin1String(child->metaObject()->className());
        if (!child->isVisible() || child->width() <= 0 || child->opacity() == 0 || type.startsWith(u"ElevationEffect")
            || child->objectName().endsWith(u"Shadow"))
            continue;
        if (child->mapToScene(QPointF(child->width(), 0)).x() > edge + 1) {
            QString chain;
            for (QQuickItem *up = child; up; up = up->parentItem())
                chain += QStringLiteral(" < %1 '%2' [%3, %4]")
                             .arg(QLatin1String(up->metaObject()->className()), up->objectName())
                             .arg(up->mapToScene(QPointF(0, 0)).x())
                             .arg(up->width());
            found << chain;
        }
        if (!child->clip() && !child->inherits("QQuickFlickable"))
            itemsPastTheEdge(child, edge, found);
    }
}

// On a large window every tab's body fills the space beside the shell's rail and
// nothing of it is cut off at the window's right edge (the calendar's Saturday was).
TEST_P(CloudProjectGallery, EveryTabsBodyFitsBesideTheRail)
{
    if (std::min(GetParam().size.width(), GetParam().size.height()) < 600)
        GTEST_SKIP() << "a phone has no rail";
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    const qreal edge = view->window()->width();
    QQuickItem *rail = shownItem(QStringLiteral("homeRail"));
    ASSERT_TRUE(rail);
    ASSERT_TRUE(waitUntil([&] { return rail->width() == 70; }));
    // What each tab shows once its answers are in.
    const QHash<QString, QString> loadedPart{{QStringLiteral("Backlog"), QStringLiteral("backlogLists")},
                                             {QStringLiteral("List"), QStringLiteral("cloudIssueTable")},
                                             {QStringLiteral("Calendar"), QStringLiteral("calendarBody")},
                                             {QStringLiteral("Reports"), QStringLiteral("reportsList")},
                                             {QStringLiteral("Issues"), QStringLiteral("issueListView")},
                                             {QStringLiteral("Components"), QStringLiteral("componentsList")},
                                             {QStringLiteral("Releases"), QStringLiteral("releasesPane")}};
    for (int tab = 0; tab < 8; ++tab) {
        const QString title = titles().value(tab);
        SCOPED_TRACE(title.toStdString());
        if (tab > 0)
            tap(QStringLiteral("tab%1").arg(tab));
        QQuickItem *shown = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *bodies = shownItem(QStringLiteral("projectBodies"));
            shown = nullptr;
            for (QQuickItem *body : bodies ? bodies->childItems() : QList<QQuickItem *>{})
                if (body->isVisible() && body->objectName().startsWith(u"projectBody_"))
                    for (QQuickItem *loader : body->childItems())
                        if (auto *item = loader->property("item").value<QQuickItem *>())
                            shown = item;
            return shown != nullptr && shown->width() > 0;
        }));
        const QString part = loadedPart.value(title, QStringLiteral("boardView"));
        ASSERT_TRUE(waitUntil([&] {
            auto *loaded = shown->objectName() == part ? shown : shown->findChild<QQuickItem *>(part);
            return loaded && loaded->isVisible();
        })) << part.toStdString();
        const QRectF area = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        EXPECT_NEAR(area.left(), rail->width(), 1);
        EXPECT_NEAR(area.right(), edge, 1);
        QStringList past;
        itemsPastTheEdge(shown, edge, past);
        EXPECT_TRUE(past.isEmpty()) << past.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ProjectGallery, testing_support::galleryModes(), testing_support::galleryModeName);
INSTANTIATE_TEST_SUITE_P(Modes, CloudProjectGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace

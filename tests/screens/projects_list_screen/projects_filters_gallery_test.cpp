/*
 * Walks one signed-in session through the list pages and shoots each state on the way, once per
 * size and mode. The fixture sets the theme and gathers QML warnings, and its shoot helper settles
 * pictures before it checks a shot. Short-lived states are made to last by faults on the fake
 * site: a held answer keeps a spinner up, a refused one brings the error lines. The steps build on
 * each other, so each puts back what it changed or leaves the page the next one starts from.
 */
#include "screens/filter_screen/view/filter_screen_adapter.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/projects_list_screen/view/projects_screen_adapter.h"

#include "core/injections/component_scope.h"
#include "core/navigation/dialogs.h"
#include "core_widgets/image/network_image.h"
#include "qml/app_flow_test.h"
#include "qml/still_item.h"
#include "support/fake_jira/fault.h"
#include "support/qml_warnings.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// The projects page, its type sheet, the saved filters with a running star, a
// swipe and the delete question, and the edit filter screen, signed in to the
// fake Data Center site at phone, tablet and desktop sizes in both modes; each
// shot on the theme's page, with every symbol drawable and no QML warning. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/lists_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct ListsMode
{
    // Ends up in both the test's name and the picture's file name, so it must be unique and hold
    // only letters, digits and underscores.
    const char *name;
    bool dark;
    QSize size;
};

class ListsGallery : public AppFlowTest, public testing::WithParamInterface<ListsMode>
{
protected:
    ListsGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        scope->theme().setDark(GetParam().dark);
        // The mode must have taken effect before anything is shot. A failed wait returns here,
        // before warnings are collected.
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    // A failed ASSERT in here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too. Pass false for overPage when a sheet or dialog
    // is up: no page point is then handed to the check. Otherwise it is 4 pixels in from the
    // bottom right corner, (371, 808) in a 375 by 812 window.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        // Pictures are shot as a person sees them once they arrived, not their stand-ins.
        ASSERT_TRUE(waitUntil([&] { return !anyPictureLoading(window.contentItem()); }));
        EXPECT_EQ(testing_support::missingGlyphs(window.contentItem()), QStringList());
        const QString file = QStringLiteral("lists_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt);
    }

    // Delegates are children of their view's items only, so the walk follows the item tree.
    static bool anyPictureLoading(const QQuickItem *item)
    {
        // The cast gives null for other item types, which then count only through their children.
        // Only Loading holds a shot back; a picture in any other state does not.
        const auto *picture = qobject_cast<const NetworkImageItem *>(item);
        if (picture && picture->status() == NetworkImageItem::Status::Loading)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return anyPictureLoading(child); });
    }

    // Null when the page is not shown or has no such adapter. findChild follows QObject parents,
    // not the item tree walked above.
    template<typename Adapter>
    Adapter *adapterOf(const QString &page)
    {
        QQuickItem *item = shownItem(page);
        return item ? item->findChild<Adapter *>() : nullptr;
    }

    // Kept for the whole test, so a warning raised between two shots is still there for the next
    // one.
    QStringList warnings;
};

TEST_P(ListsGallery, ProjectsFiltersAndTheEditScreen)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    ASSERT_NO_FATAL_FAILURE(shoot("projects"));

    tap(QStringLiteral("projectsFilterChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectTypeCheck_2")));
    ASSERT_NO_FATAL_FAILURE(shoot("projects_type_sheet", false));
    ASSERT_TRUE(scope->app->navigator().pop());
    // The sheet has to be gone before the next shots, which are of the page itself.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("filterProjectsSheet")); }));

    auto *projects = adapterOf<ProjectsScreenAdapter>(QStringLiteral("projects"));
    ASSERT_TRUE(projects);
    projects->search(QStringLiteral("no such project"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectsEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("projects_empty"));
    // An empty search brings the rows back, which the waits after the reloads rely on.
    projects->search(QString());

    // Two one-time faults on the same route, met in the order they were added: the first reload is
    // held and then answered normally, the second gets the 403. The hold must be released before
    // the second reload.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/{version}/project"), fake_jira::Fault::normal().heldBy(hold).times(1));
    site.addFault("GET", QStringLiteral("/rest/api/{version}/project"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No"))).times(1));
    projects->reload();
    ASSERT_TRUE(waitForItem(QStringLiteral("projectsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("projects_loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    projects->reload();
    ASSERT_TRUE(waitForItem(QStringLiteral("projectsFailed")));
    ASSERT_NO_FATAL_FAILURE(shoot("projects_failed"));

    // The saved filters as the Home page.
    scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(QStringLiteral("filters"))});
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_others_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("filters"));

    auto starHold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("PUT", QStringLiteral("/rest/api/1.0/filters/{id}/favourite"), fake_jira::Fault::normal().heldBy(starHold).times(1));
    QQuickItem *row = shownItem(QStringLiteral("filterRow_others_0"));
    ASSERT_TRUE(row);
    tap(row->findChild<QQuickItem *>(QStringLiteral("filterStar")));
    // One held request proves that the tap reached the site; the row is then polled until it shows
    // itself as loading. The answer cannot arrive before release(), so the shot has no race with
    // it.
    ASSERT_TRUE(waitUntil([&] { return starHold->heldCount() == 1; }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *busy = shownItem(QStringLiteral("filterRow_others_0"));
        return busy && busy->property("row").toMap().value(QStringLiteral("isLoading")).toBool();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("filters_star_running"));
    starHold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_favorites_1")));

    // A row held half way through a swipe to edit.
    // Only a filter of one's own can be swiped.
    QQuickItem *swiped = nullptr;
    // Looks at rows 0 to 4 and takes the first that can be swiped; an index with no shown row is
    // passed over.
    for (int index = 0; !swiped && index < 5; ++index) {
        QQuickItem *row = shownItem(QStringLiteral("filterRow_others_%1").arg(index));
        if (row && row->property("row").toMap().value(QStringLiteral("swipeable")).toBool())
            swiped = row;
    }
    ASSERT_TRUE(swiped);
    // Pressed 20 pixels in from the row's left edge, at half its height. Six moves of 20 pixels,
    // 16 ms apart, then drag it 120 pixels to the right with the button still down.
    const QPoint from = swiped->mapToScene(QPointF(20, swiped->height() / 2)).toPoint();
    QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(view->window(), from + QPoint(step * 20, 0), 16);
    QQuickItem *editAction = swiped->findChild<QQuickItem *>(QStringLiteral("filterEditAction"));
    ASSERT_TRUE(editAction);
    ASSERT_TRUE(waitUntil([&] { return editAction->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("filters_swipe_edit"));
    // Goes back from 100 pixels to 0 before letting go, so the release ends where the press began
    // and the swipe does not open the edit screen.
    for (int step = 5; step >= 0; --step)
        QTest::mouseMove(view->window(), from + QPoint(step * 20, 0), 16);
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from, 16);
    ASSERT_TRUE(waitUntil([&] { return !editAction->isVisible(); }));

    // Calls the row's own function by name, with no second drag. The question is cancelled
    // afterwards, so the filter and its row remain for the edit step below.
    ASSERT_TRUE(QMetaObject::invokeMethod(swiped, "deleteSwiped"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("filters_delete_dialog", false));
    scope->app->dialogs().cancel();
    ASSERT_TRUE(waitForDialogGone());

    ASSERT_TRUE(QMetaObject::invokeMethod(swiped, "editSwiped"));
    ASSERT_TRUE(waitForItem(QStringLiteral("nameTextInputField")));
    testing_support::StillItem still;
    // The field must be filled in before its stillness is asked about, so the shot catches neither
    // an empty form nor one still sliding in.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *name = shownItem(QStringLiteral("nameTextInputField"));
        return name && !name->property("text").toString().isEmpty() && still.still(name);
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_filter"));
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_others_1")));

    auto *filters = adapterOf<FilterScreenAdapter>(QStringLiteral("filters"));
    ASSERT_TRUE(filters);
    filters->searchChanged(QStringLiteral("no such filter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filtersEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("filters_empty"));
}

// Three sizes in two modes give six runs of the whole walk. The last argument names each run after
// its mode instead of its index.
INSTANTIATE_TEST_SUITE_P(Modes, ListsGallery,
                         testing::Values(ListsMode{"phone_light", false, {375, 812}}, ListsMode{"phone_dark", true, {375, 812}},
                                         ListsMode{"tablet_light", false, {820, 1180}},
                                         ListsMode{"tablet_dark", true, {820, 1180}},
                                         ListsMode{"desktop_light", false, {1280, 800}},
                                         ListsMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The releases tab signed in to the fake Cloud site at phone, tablet and desktop
// sizes in both modes: loading, the cards, an empty search, a failed load, each
// sheet and dialog, the message bar, and a version's issues (the page on a
// phone, the second pane on a tablet). Each shot goes through the shared checks.
// With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/releases_<case>_<mode>.png.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/seed_data.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// Walks the releases tab through its states and takes a shot of each, once for every size and mode
// in galleryModes. The long test is one chain in which the order counts: a held load gives the
// loading shot, sheets are closed unsent so that the versions stay as they were, and the archive
// sent near the end brings up the message bar. Sheets and dialogs are shot with overPage false,
// the page's own states with it true.
class ReleasesGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    ReleasesGallery()
        : AppGallery(QStringLiteral("releases"))
    {
        useCloud();
    }

    // The shorter side decides, so turning a device does not change its class: 1280 by 800 gives
    // 800 and is a tablet, 800 by 400 gives 400 and is not. Exactly 600 is still a phone.
    bool tablet() const { return std::min(GetParam().size.width(), GetParam().size.height()) > 600; }

    // The page's own background shows under the tab's header.
    void shoot(const char *name, bool overPage = true)
    {
        // The point lies 4 in from the right edge and 80 down, for example (1276, 80) in a window
        // 1280 wide. A sheet or dialog may cover that place, so those shots pass no point.
        shootAt(name, overPage ? std::optional(QPoint(view->window()->width() - 4, 80)) : std::nullopt);
    }

    /// Signed in, the TRL releases tab as a page of its own.
    void openTab()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
        // The page is pushed straight onto the navigator, so the project's tabs are not opened on
        // the way. Nothing is awaited afterwards, which lets the tests catch the loading and the
        // error state.
        scope->app->navigator().push(QStringLiteral("projectReleases"),
                                     {{QStringLiteral("project"), QVariantMap{{QStringLiteral("id"), QStringLiteral("10000")},
                                                                              {QStringLiteral("key"), QStringLiteral("TRL")},
                                                                              {QStringLiteral("name"), QStringLiteral("Trelliq Demo")}}}});
    }

    void closeSheet()
    {
        // The depth is read before the pop, to give the wait a value to compare with.
        const int depth = scope->app->navigator().depth();
        scope->app->navigator().pop();
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth - 1; }));
        // The navigator's depth can drop while the sheet is still closing on screen, and a tap or
        // shot made then would meet it. Both kinds are awaited, so the helper also serves for a
        // dialog.
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sheet")) && !shownItem(QStringLiteral("dialog")); }));
    }

    void openAction(int card, const char *action)
    {
        tap(QStringLiteral("versionMenu_%1").arg(card));
        const QString row = QStringLiteral("versionAction_") + QLatin1String(action);
        ASSERT_TRUE(waitForItem(row));
        tap(row);
    }
};

TEST_P(ReleasesGallery, EveryStateSheetAndDialog)
{
    // The versions are added before the tab asks for its list, so the first answer already holds
    // them.
    site.seed()->tools->addVersions(6);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Without the hold the loading state could pass before it is shot.
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(openTab());
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("versionCard_3")));
    EXPECT_FALSE(shownItem(QStringLiteral("releasesError")));
    EXPECT_FALSE(shownItem(QStringLiteral("releasesLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("list"));

    tap(QStringLiteral("releasesStatusChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesStatusRow_2")));
    ASSERT_NO_FATAL_FAILURE(shoot("status_sheet", false));
    tap(QStringLiteral("releasesStatusRow_2"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("releasesStatusSheet")); }));
    // The sheet's content and its frame are awaited separately, since the next shot must show the
    // page with neither.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sheet")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("archived_only"));
    tap(QStringLiteral("releasesStatusChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesStatusClear")));
    tap(QStringLiteral("releasesStatusClear"));
    // Card indexes depend on the filter, so the full list has to be back before the steps below
    // pick card 1.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sheet")) && shownItem(QStringLiteral("versionCard_3")); }));

    tap(QStringLiteral("versionMenu_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("versionAction_delete")));
    ASSERT_NO_FATAL_FAILURE(shoot("actions_sheet", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet());

    tap(QStringLiteral("releasesCreateButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("createVersionSheet")));
    ASSERT_NO_FATAL_FAILURE(shoot("create_sheet", false));
    tap(QStringLiteral("createVersionStart"));
    ASSERT_TRUE(waitForItem(QStringLiteral("versionDayPicker")));
    ASSERT_NO_FATAL_FAILURE(shoot("day_picker", false));
    QQuickItem *picker = shownItem(QStringLiteral("versionDayPicker"));
    ASSERT_TRUE(picker);
    // The picker's own cancelled signal is raised, so no day is chosen. The assert also fails if
    // the picker has no such signal. The create sheet stays open and is closed next.
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "cancelled"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("versionDayPicker")); }));
    ASSERT_NO_FATAL_FAILURE(closeSheet());

    ASSERT_NO_FATAL_FAILURE(openAction(1, "edit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("editVersionSheet")));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_sheet", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet());

    // The menu offers release only for a version that is neither released nor archived, so the
    // edit sheet above must have left version 1 unchanged.
    ASSERT_NO_FATAL_FAILURE(openAction(1, "release"));
    ASSERT_TRUE(waitForItem(QStringLiteral("hotReleaseSheet")));
    ASSERT_NO_FATAL_FAILURE(shoot("release_sheet", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet());

    // This action is really submitted, unlike those before it, and comes last because an archived
    // version no longer offers release or archive.
    ASSERT_NO_FATAL_FAILURE(openAction(1, "archive"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("archive_dialog", false));
    // Answered through the app's dialogs: the alert's fading buttons may not stand still for a tap.
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesMessageBar")));
    ASSERT_NO_FATAL_FAILURE(shoot("message_bar"));

    tap(QStringLiteral("versionCard_0"));
    // On a tablet the issues open beside the list, so the search field stays within reach. On a
    // phone they open as a page, which must be left before the search below can be typed.
    if (tablet()) {
        ASSERT_TRUE(waitForItem(QStringLiteral("releasesPane_10200")));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
        ASSERT_NO_FATAL_FAILURE(shoot("pane"));
    } else {
        ASSERT_TRUE(waitForItem(QStringLiteral("releaseIssuesScreen")));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
        ASSERT_NO_FATAL_FAILURE(shoot("issues_page"));
        tap(QStringLiteral("releaseIssuesBack"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("releaseIssuesScreen")); }));
    }

    type(QStringLiteral("releasesSearch"), QStringLiteral("zz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));
}

TEST_P(ReleasesGallery, AFailedLoad)
{
    // The fault has no times limit, so a repeated load would fail too and the error stays up for
    // the shot.
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    ASSERT_NO_FATAL_FAILURE(openTab());
    // The error's own text, not the loading state's hidden one.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *error = shownItem(QStringLiteral("releasesError"));
        return error && !error->property("text").toString().isEmpty();
    }));
    // A failed first load shows the error in place of both the list and the loading state.
    EXPECT_FALSE(shownItem(QStringLiteral("releasesList")));
    EXPECT_FALSE(shownItem(QStringLiteral("releasesLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReleasesGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace

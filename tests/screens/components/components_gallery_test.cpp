// The components tab signed in to the fake Cloud site at phone, tablet and
// desktop sizes in both modes: loading, the cards (three panes from 900 wide, and
// beside a component without issues no issue to show), an empty search, the actions sheet, the editor and the delete dialog. Each
// shot goes through the shared checks. With TRELLIQ_SCREENSHOTS=DIR each is
// saved as DIR/components_<case>_<mode>.png.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class ComponentsGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    ComponentsGallery()
        : AppGallery(QStringLiteral("components"))
    {
        useCloud();
        // Beside a component with a lead and one without, an archived one that no issue carries:
        // its count shows as 0.
        site.seed()->tools->components.push_back(boost::json::object{
            {"self", "{baseUrl}/rest/api/3/component/10102"}, {"id", "10102"}, {"name", "Design"}, {"archived", true},
            {"assigneeType", "PROJECT_DEFAULT"}, {"isAssigneeTypeValid", false}, {"project", "TRL"}, {"projectId", 10000}});
    }

    bool wide() const { return GetParam().size.width() >= 900; }

    void closeSheet()
    {
        const int depth = scope->app->navigator().depth();
        scope->app->navigator().pop();
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth - 1; }));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("sheet")); }));
    }
};

TEST_P(ComponentsGallery, EveryStateSheetAndDialog)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/components"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    scope->app->navigator().push(QStringLiteral("projectComponents"),
                                 {{QStringLiteral("project"), QVariantMap{{QStringLiteral("id"), QStringLiteral("10000")},
                                                                          {QStringLiteral("key"), QStringLiteral("TRL")}}}});
    ASSERT_TRUE(waitForItem(QStringLiteral("projectComponents")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("componentCard_1")));
    for (const char *count : {"componentCount_0", "componentCount_1", "componentCount_2"})
        ASSERT_TRUE(waitUntil([&] { return shownItem(QString::fromLatin1(count)) != nullptr; })) << count;
    if (wide()) {
        ASSERT_TRUE(waitForItem(QStringLiteral("componentsPane_10100")));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
        ASSERT_NO_FATAL_FAILURE(shoot("three_panes"));
        // A component no issue carries: its empty list, and no issue to show beside it.
        tap(QStringLiteral("componentCard_2"));
        ASSERT_TRUE(waitForItem(QStringLiteral("componentsPane_10102")));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueListEmpty")));
        ASSERT_TRUE(waitForItem(QStringLiteral("detailsPlaceholder")));
        ASSERT_NO_FATAL_FAILURE(shoot("no_issue_chosen"));
    } else {
        ASSERT_NO_FATAL_FAILURE(shoot("list"));
    }

    tap(QStringLiteral("componentMenu_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentAction_delete")));
    ASSERT_NO_FATAL_FAILURE(shoot("actions_sheet", false));
    tap(QStringLiteral("componentAction_edit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentEditorName")));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_sheet", false));
    ASSERT_NO_FATAL_FAILURE(closeSheet());

    tap(QStringLiteral("componentMenu_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentAction_delete")));
    tap(QStringLiteral("componentAction_delete"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("delete_dialog", false));
    // Answered through the app's dialogs: the alert's buttons fade in and may not stand still
    // for a tap on a busy machine.
    scope->app->dialogs().cancel();
    ASSERT_TRUE(waitForDialogGone());

    if (!wide()) {
        tap(QStringLiteral("componentsAddButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("componentEditorName")));
        ASSERT_NO_FATAL_FAILURE(shoot("add_sheet", false));
        ASSERT_NO_FATAL_FAILURE(closeSheet());
    }

    type(QStringLiteral("componentsSearch"), QStringLiteral("zz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentsEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ComponentsGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace

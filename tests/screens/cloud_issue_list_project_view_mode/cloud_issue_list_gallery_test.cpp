#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "table_cell_probe.h"
#include "toolbar_swipe.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json.hpp>

#include <gtest/gtest.h>

// The List tab of the business project BP on the fake Cloud site at phone,
// tablet and desktop sizes in both modes: loading, the rows (cards on a phone,
// a table on a wider window), a date cell's day picker, groups, each sheet (the column and filter
// sheets as the tablet's side panel) and quick create's type picker, an empty and a failed list,
// and Arabic. Each shot goes through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/cloud_list_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

class CloudIssueListGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    CloudIssueListGallery()
        : AppGallery(QStringLiteral("cloud_list"))
    {
        useCloud();
    }

    QObject *sheet(const char *name) const
    {
        QQuickItem *screen = shownItem(QStringLiteral("cloudIssueList"));
        return screen ? screen->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }

    /// Opens the sheet by its chip, shoots it open and closes it again.
    void shootSheet(const char *chip, const char *name, const char *shot)
    {
        ASSERT_NO_FATAL_FAILURE(tapChip(chip));
        QObject *open = sheet(name);
        ASSERT_TRUE(open) << name;
        ASSERT_TRUE(waitUntil([&] { return open->property("opened").toBool(); }));
        ASSERT_NO_FATAL_FAILURE(shoot(shot, false));
        ASSERT_TRUE(QMetaObject::invokeMethod(open, "close"));
        ASSERT_TRUE(waitUntil([&] { return !open->property("visible").toBool(); }));
    }

    bool rowsShown() const
    {
        return shownItem(QStringLiteral("cloudIssueCard_0")) || shownItem(QStringLiteral("cloudIssueRow_0"));
    }

    /// Swipes the toolbar to the chip of this name and taps it.
    void tapChip(const char *name)
    {
        QQuickItem *toolbar = shownItem(QStringLiteral("cloudIssueListToolbar"));
        QQuickItem *chip = shownItem(QString::fromLatin1(name));
        ASSERT_TRUE(toolbar && chip) << name;
        ASSERT_TRUE(swipeToolbarTo(*view->window(), *toolbar, *chip)) << name;
        tap(QString::fromLatin1(name));
    }
};

TEST_P(CloudIssueListGallery, LoadingRowsGroupsSheetsEmptyFailedAndArabic)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));

    // Every BP issue due on one day, so that the due-date cell of the first row has a picker to open.
    for (boost::json::value &issue : site.seed()->issues) {
        boost::json::object &fields = issue.as_object().at("fields").as_object();
        if (fields.at("project").at("key") == "BP")
            fields["duedate"] = "2026-03-10";
    }
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/_edge/tenant_info"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));
    // A table opens at its top: its header row wholly shown below the toolbar.
    if (QQuickItem *table = shownItem(QStringLiteral("cloudIssueTable"))) {
        auto *header = table->property("headerItem").value<QQuickItem *>();
        ASSERT_TRUE(header);
        EXPECT_GT(header->height(), 0);
        EXPECT_GE(header->mapToScene(QPointF()).y(), table->mapToScene(QPointF()).y()) << "the header is cut at the table's top";
    }
    ASSERT_NO_FATAL_FAILURE(shoot("rows"));

    // The due date's day picker, over the card (phone) or the table (the third column, where
    // its row draws it).
    if (shownItem(QStringLiteral("cloudIssueCard_0"))) {
        tap(QStringLiteral("cloudIssueCardCell_0_duedate"));
    } else {
        table_cell_probe::Cell dateCell;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            dateCell = table_cell_probe::find(view->window()->contentItem(), QStringLiteral("cloudIssueCell_0_2"));
            return dateCell && still.still(dateCell.row);
        }));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, table_cell_probe::centre(dateCell).toPoint());
    }
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueDayPicker")));
    ASSERT_NO_FATAL_FAILURE(shoot("date_picker", false));
    tap(QStringLiteral("dayPickerCancel"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("cloudIssueDayPicker")); }));

    ASSERT_NO_FATAL_FAILURE(shootSheet("cloudIssueListFields", "cloudIssueListFieldsSheet", "fields_sheet"));
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));
    ASSERT_NO_FATAL_FAILURE(shootSheet("cloudIssueListFilters", "cloudIssueListFiltersSheet", "filters_sheet"));
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));
    ASSERT_NO_FATAL_FAILURE(shootSheet("cloudIssueListCreate", "createNewIssueSheet", "create_sheet"));
    // Quick create's type picker over its sheet: radio rows with the types' icons, the first marked.
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListCreate"));
    QObject *create = sheet("createNewIssueSheet");
    ASSERT_TRUE(create && waitUntil([&] { return create->property("opened").toBool(); }));
    tap(QStringLiteral("createType"));
    ASSERT_TRUE(waitForItem(QStringLiteral("createTypeRow_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("type_picker", false));
    tap(QStringLiteral("createTypeRow_1"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("createTypeRow_1")); }));
    ASSERT_TRUE(QMetaObject::invokeMethod(create, "close"));
    ASSERT_TRUE(waitUntil([&] { return !create->property("visible").toBool(); }));

    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupByCheck")));
    ASSERT_NO_FATAL_FAILURE(shoot("group_sheet", false));
    QObject *groupSheet = sheet("cloudIssueListGroupBySheet");
    ASSERT_TRUE(QMetaObject::invokeMethod(groupSheet, "close"));
    // Shot once the sheet has slid away: while it goes it still covers the last rows.
    ASSERT_TRUE(waitUntil([&] { return !groupSheet->property("visible").toBool(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueGroupTitle_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("groups"));
    ASSERT_NO_FATAL_FAILURE(tapChip("cloudIssueListGroup"));
    ASSERT_TRUE(waitForItem(QStringLiteral("groupBy_status")));
    tap(QStringLiteral("groupBy_status"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("groupByCheck")); }));
    ASSERT_TRUE(QMetaObject::invokeMethod(groupSheet, "close"));
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));

    // A search that matches nothing leaves the empty text.
    type(QStringLiteral("cloudIssueListSearch"), QStringLiteral("zzzz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));

    scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    QQuickItem *search = shownItem(QStringLiteral("cloudIssueListSearch"));
    ASSERT_TRUE(search);
    search->setProperty("text", QString());
    QMetaObject::invokeMethod(search, "textEdited");
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("right_to_left"));
}

TEST_P(CloudIssueListGallery, AFailedFirstLoadOffersRetry)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    site.addFault("GET", QStringLiteral("/_edge/tenant_info"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")).times(1));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueListRetry")));
    ASSERT_NO_FATAL_FAILURE(shoot("failed"));
    tap(QStringLiteral("cloudIssueListRetry"));
    ASSERT_TRUE(waitUntil([&] { return rowsShown(); }));
}

INSTANTIATE_TEST_SUITE_P(Modes, CloudIssueListGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace

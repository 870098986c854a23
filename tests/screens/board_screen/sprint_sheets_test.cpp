// The sprint actions sheet and the board's sprint picker on the fake Jira of each deployment:
// each row's effect (the screen opened with its arguments, the request, the toast, the reload),
// start refusals in one toast, a start left by its form's back arrow, delete confirmed,
// cancelled and failed, and a sheet closed while its request is held.
#include "backlog_site.h"

#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/board_screen/bottom_sheets/sprint_actions_controller.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "screens/board_screen/bottom_sheets/sprints_sheet_controller.h"

#include "support/fake_jira/fault.h"

using testing_support::await;
using testing_support::waitUntil;

namespace {

// The controllers sit in optionals so that a test can end one at a chosen moment, as when a sheet
// closes, while the board and backlog components carry on.
class SprintSheetsTest : public BacklogSite
{
protected:
    void TearDown() override
    {
        // The controllers were started on the services, so they are destroyed before the base
        // fixture takes its site down.
        actions.reset();
        picker.reset();
        BacklogSite::TearDown();
    }

    // Opens the sheet on a sprint read from the fake's own store, so that the arguments match what
    // the server holds. An id that isn't stored still opens, with the name "Gone" and no goal or
    // dates. The returned reference ends with the next `actions.reset()` or the next call.
    SprintActionsController &openActions(int sprintId)
    {
        model::Sprint sprint;
        sprint.id = sprintId;
        const auto *stored = storedSprint(sprintId);
        const auto text = [&](const char *key) -> model::OptString {
            // A missing key and a value that is not a string, such as JSON null, both become
            // nullopt, so an undated sprint reaches the sheet without dates.
            const auto *value = stored ? stored->if_contains(key) : nullptr;
            if (!value || !value->is_string())
                return std::nullopt;
            return QString::fromUtf8(value->as_string().c_str());
        };
        sprint.name = stored ? text("name") : model::OptString(QStringLiteral("Gone"));
        sprint.goal = text("goal");
        sprint.startDate = text("startDate");
        sprint.endDate = text("endDate");
        const QVariantMap arguments = sprint_sheets::actionsArguments(trlBoard(), sprint);
        // The sheet's entry goes on the stack before the controller starts, so the controller acts
        // with its own sheet on top: backlogView, sprintActions.
        navigator.push(sprint_sheets::actionsSheet, arguments);
        actions.emplace();
        // Each argument is set as a property of the same name, before `start`. `setProperty` adds
        // a dynamic property when none is declared under that name, so a misspelt argument shows
        // up here only through a later expectation.
        for (auto it = arguments.begin(); it != arguments.end(); ++it)
            actions->setProperty(it.key().toUtf8().constData(), it.value());
        actions->start(*services);
        return *actions;
    }

    /// Waits until no indicator is up and the backlog component is idle.
    bool settled()
    {
        // Both conditions are read in one predicate, so they must hold at the same moment. Tests
        // call this before checking that something did not happen, to give a reload or a toast its
        // chance to appear.
        return waitUntil([&] { return !stack().contains(QStringLiteral("[loading]")) && backlog->runningCount() == 0; });
    }

    bool toastSays(const QString &text)
    {
        // The wait looks for the exact text, so a different toast lets it run out; the expectation
        // after it then prints the text that was really shown.
        const bool said = waitUntil([&] { return toasts.isVisible() && toasts.text() == text; });
        EXPECT_EQ(toasts.text(), text);
        return said;
    }

    // Serves as the sign of a reload: the backlog isn't in this state when a test begins, so false
    // after an action has settled means that the action loaded nothing.
    bool backlogLoaded() const { return std::holds_alternative<BacklogBoardLoaded>(backlog->state()); }

    /// The edit form the start or the edit opened: its arguments, then closed with `result`.
    QVariantMap closeForm(const QVariant &result = {})
    {
        // EXPECT is used because the ASSERT macros return without a value and don't compile in a
        // function that returns one.
        EXPECT_TRUE(waitUntil([&] { return navigator.currentName() == sprint_sheets::editSprintForm; }));
        // The arguments are copied before the pop takes the entry away. An invalid `result`, the
        // default, is what the back arrow leaves.
        const QVariantMap arguments = navigator.entries().constLast().arguments;
        navigator.pop(result);
        return arguments;
    }

    QVariantMap formResult(const QString &start, const QString &end) const
    {
        return {{"endDate", end}, {"name", QStringLiteral("TRL Sprint 2")}, {"startDate", start}, {"goal", QString()}};
    }

    // The form's date text differs by deployment: day 5 gives "5/Mar/24 9:00 AM" on Cloud and
    // "2024-03-05 09:00" on the other. Both must reach the server as 2024-03-05T09:00:00.000Z.
    QString formDate(int day) const
    {
        return cloud() ? QStringLiteral("%1/Mar/24 9:00 AM").arg(day) : QStringLiteral("2024-03-%1 09:00").arg(day, 2, 10, QLatin1Char('0'));
    }

    std::optional<SprintActionsController> actions;
    std::optional<SprintsSheetController> picker;
};

TEST_P(SprintSheetsTest, TheRowsInTheirOrder)
{
    // Joining action and title lets one comparison check the order and the texts together. The QR
    // code row has no title, hence the bare "showQrCode=".
    QStringList titles;
    for (const QVariant &row : openActions(38).rows())
        titles << row.toMap().value(QStringLiteral("action")).toString() + u'=' + row.toMap().value(QStringLiteral("title")).toString();
    EXPECT_EQ(titles, (QStringList{"viewIssues=View Sprint in issues list", "startSprint=Start Sprint", "editSprint=Edit sprint",
                                   "deleteSprint=Delete Sprint", "copyJql=Copy sprint JQL", "showQrCode="}));
}

TEST_P(SprintSheetsTest, ViewingTheIssuesOpensTheSprintsListOnAPhoneAndBesideItsDetailsOnATablet)
{
    for (const bool tablet : {false, true}) {
        navigator.setWindowSize(tablet ? QSizeF(1024, 768) : QSizeF(390, 844));
        openActions(38).run(QStringLiteral("viewIssues"));
        const ScreenEntry &opened = navigator.entries().constLast();
        EXPECT_EQ(stack(), (QStringList{"backlogView", tablet ? "issueListAndDetails" : "issueList"}));
        EXPECT_EQ(opened.arguments, (QVariantMap{{"title", QStringLiteral("TRL Sprint 2")}, {"jql", QStringLiteral("sprint = 38")}}));
        // Going back to the root and dropping the controller gives the tablet round the same
        // starting stack as the phone round.
        navigator.popToRoot();
        actions.reset();
    }
}

TEST_P(SprintSheetsTest, AStartLeftByItsFormsBackArrowSendsNothing)
{
    openActions(38).run(QStringLiteral("startSprint"));
    // Closing with no result is the back arrow. The start must then end quietly: no request, no
    // toast and no reload.
    const QVariantMap form = closeForm();
    EXPECT_EQ(form.value(QStringLiteral("isStartSprint")), true);
    EXPECT_EQ(form.value(QStringLiteral("sprintId")), QStringLiteral("38"));
    EXPECT_EQ(form.value(QStringLiteral("sprintName")), QStringLiteral("TRL Sprint 2"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_TRUE(sprintRequests().isEmpty());
    EXPECT_FALSE(toasts.isVisible());
    EXPECT_FALSE(backlogLoaded());
}

TEST_P(SprintSheetsTest, AStartRefusedByTheServerShowsItsMessagesInOneToast)
{
    // The fake refuses while another sprint of the board runs.
    openActions(38).run(QStringLiteral("startSprint"));
    // Sprint 37 is still active in the store here, so the fake's own rule refuses this start
    // without a fault being set.
    closeForm(formResult(formDate(5), formDate(19)));
    ASSERT_TRUE(toastSays(QStringLiteral("Another sprint of the board is active.")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
    EXPECT_FALSE(backlogLoaded());

    // A refusal with two messages must give one toast with both joined by a comma.
    jira->addFault("POST", QStringLiteral("/rest/agile/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                       R"({"errorMessages":["The sprint is closed","Dates are missing"],"errors":{}})", 400)));
    actions.reset();
    openActions(38).run(QStringLiteral("startSprint"));
    closeForm(formResult(formDate(5), formDate(19)));
    // Each round expects another text than the round before, so a toast still up from an earlier
    // refusal can't satisfy the wait.
    ASSERT_TRUE(toastSays(QStringLiteral("The sprint is closed, Dates are missing")));

    // An answer without messages, and no answer at all.
    jira->clearFaults();
    // The body is JSON but has no `errorMessages`, so the toast falls back to the general text.
    jira->addFault("POST", QStringLiteral("/rest/agile/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"message":"no"})", 400)));
    actions.reset();
    openActions(38).run(QStringLiteral("startSprint"));
    closeForm(formResult(formDate(5), formDate(19)));
    ASSERT_TRUE(toastSays(QStringLiteral("Error occurred")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(SprintSheetsTest, AStartedSprintReloadsTheBacklogAndSaysSo)
{
    // Sprint 37 is closed in the store first; while it is active the fake would refuse to start
    // 38.
    storedSprint(37)->at("state") = "closed";
    openActions(38).run(QStringLiteral("startSprint"));
    closeForm(formResult(formDate(5), formDate(19)));
    ASSERT_TRUE(toastSays(QStringLiteral("Sprint has started !")));
    ASSERT_TRUE(waitUntil([&] { return backlogLoaded(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Success);
    EXPECT_EQ(toasts.durationMs(), 1000);
    EXPECT_EQ(storedSprint(38)->at("state"), "active");
    EXPECT_EQ(storedSprint(38)->at("startDate"), "2024-03-05T09:00:00.000Z");
    // The last request to this path is the start itself. Its body must carry the new state along
    // with the form's name.
    const auto body = bodyOf(jira->requestsTo(QStringLiteral("/rest/agile/1.0/sprint/38")).constLast());
    EXPECT_EQ(body.at("state"), "active");
    EXPECT_EQ(body.at("name"), "TRL Sprint 2");
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(SprintSheetsTest, EditOpensTheFormAndReloadsTheBacklogWhateverItGives)
{
    openActions(37).run(QStringLiteral("editSprint"));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "editSprint"}));
    // The form is left without a result, yet the backlog reloads; a start left the same way does
    // not reload.
    const QVariantMap form = closeForm();
    EXPECT_EQ(form, (QVariantMap{{"sprintId", QStringLiteral("37")}, {"sprintName", QStringLiteral("TRL Sprint 1")},
                                 {"sprintGoal", QStringLiteral("Ship the board")},
                                 {"sprintStartDate", QStringLiteral("2026-03-02T09:00:00.000Z")},
                                 {"sprintEndDate", QStringLiteral("2026-03-16T09:00:00.000Z")}, {"isStartSprint", false}}));
    ASSERT_TRUE(waitUntil([&] { return backlogLoaded(); }));
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(SprintSheetsTest, DeleteAsksFirstAndACancelKeepsTheSheet)
{
    SprintActionsController &sheet = openActions(38);
    sheet.run(QStringLiteral("deleteSprint"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Sprint"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Are you sure you want to delete this sprint?"));
    // The buttons' keys (the fixture's texts are the keys).
    EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("no"));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("yes"));
    // The sheet counts as busy from the moment it asks, and that is what makes the taps below do
    // nothing.
    EXPECT_TRUE(sheet.busy());
    // A second tap while asking opens nothing more, nor does any other entry.
    sheet.deleteSprint();
    for (const char *action : {"viewIssues", "startSprint", "editSprint", "copyJql", "showQrCode"})
        sheet.run(QString::fromLatin1(action));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "sprintActions"}));
    EXPECT_FALSE(toasts.isVisible());
    dialogs.cancel();
    // The answer to the dialog arrives asynchronously, so the test waits for the sheet to become
    // free before it looks at the stack.
    ASSERT_TRUE(waitUntil([&] { return !sheet.busy(); }));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "sprintActions"}));
    EXPECT_TRUE(sprintRequests().isEmpty());
    EXPECT_NE(storedSprint(38), nullptr);
    // The kept sheet still acts once; it is closed then, and a second tap opens nothing more.
    sheet.viewIssues();
    sheet.viewIssues();
    EXPECT_EQ(stack().size(), 2);
    EXPECT_NE(stack().constLast(), QStringLiteral("sprintActions"));
}

TEST_P(SprintSheetsTest, AConfirmedDeleteRemovesTheSprintAndItsIssuesGoToTheBacklog)
{
    SprintActionsController &sheet = openActions(38);
    sheet.deleteSprint();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return backlogLoaded(); }));
    ASSERT_TRUE(settled());
    // The delete must come before any other sprint request. It goes to the greenhopper path, while
    // a start goes to the agile one.
    EXPECT_EQ(sprintRequests().first(), QStringLiteral("DELETE /rest/greenhopper/1.0/sprint/38"));
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_EQ(storedSprint(38), nullptr);
    const auto &loaded = std::get<BacklogBoardLoaded>(backlog->state());
    QList<qint64> ids;
    for (const auto &list : loaded.sprints)
        ids << list.id.value_or(0);
    EXPECT_FALSE(ids.contains(38));
    ASSERT_FALSE(loaded.sprints.isEmpty());
    // The list with id -1 comes first and must hold issues, since those of a deleted sprint are
    // expected there.
    EXPECT_EQ(loaded.sprints.first().id, -1);
    EXPECT_FALSE(loaded.sprints.first().issues.value_or(QList<model::IssuePtr>()).isEmpty());
    EXPECT_FALSE(toasts.isVisible());
}

TEST_P(SprintSheetsTest, AFailedDeleteClosesTheSheetAndSaysWhy)
{
    // The fake holds no sprint 404, so the delete fails on the server after the user has confirmed
    // it.
    openActions(404).deleteSprint();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return toasts.isVisible(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(toasts.text(), QStringLiteral("Error, The sprint does not exist, Check the sprint id"));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_FALSE(backlogLoaded());
}

TEST_P(SprintSheetsTest, CopyingTheJqlAndTheQrCode)
{
    // A screen between the root and the sheet reveals one pop too many: a late tap that closed
    // something would take "other" off the stack.
    navigator.push(QStringLiteral("other"));
    SprintActionsController &sheet = openActions(42);
    sheet.run(QStringLiteral("showQrCode"));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "other", "sprintActions", "shakeFeedback"}));
    // The link carries the JQL percent-encoded: "sprint = 42" becomes sprint%20%3D%2042.
    EXPECT_EQ(navigator.entries().constLast().arguments,
              (QVariantMap{{"link", jira->baseUrl().toString() + QStringLiteral("/issues/?jql=sprint%20%3D%2042")},
                           {"name", QStringLiteral("Gone")}}));
    navigator.pop();
    sheet.run(QStringLiteral("copyJql"));
    EXPECT_EQ(clipboard, QStringList{"sprint = 42"});
    EXPECT_EQ(stack(), (QStringList{"backlogView", "other"}));
    EXPECT_EQ(toasts.text(), QStringLiteral("Sprint JQL is copied to clipboard."));
    // The sheet has gone: a late tap closes nothing more.
    sheet.run(QStringLiteral("copyJql"));
    sheet.run(QStringLiteral("showQrCode"));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "other"}));
    EXPECT_EQ(clipboard.size(), 1);
}

TEST_P(SprintSheetsTest, ADeleteSheetClosedWhileItsRequestIsHeldTouchesNothingWhenTheAnswerComes)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("DELETE", QStringLiteral("/rest/greenhopper/1.0/sprint/*"), fake_jira::Fault::normal().heldBy(hold));
    openActions(38).deleteSprint();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    // Waiting for the held request makes sure that the delete is already on its way when the sheet
    // and its controller go.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    navigator.popToRoot();
    actions.reset();
    hold->release();
    // The controller no longer exists, yet the backlog must still reload once the answer is
    // released.
    ASSERT_TRUE(waitUntil([&] { return backlogLoaded(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(SprintSheetsTest, ThePickerListsTheBoardsSprintsAndSelectsOne)
{
    // Only "allSprints" is given a text of its own, which proves that the first row's title comes
    // through `translate`.
    services->translate = [](const QString &key, const QString &english) {
        return key == u"allSprints" ? QStringLiteral("All sprints") : english;
    };
    navigator.push(sprint_sheets::sprintPicker);
    picker.emplace();
    picker->start(*services);
    // The picker starts before the board has data and must report itself as not loaded, with no
    // rows, until the board's state arrives.
    EXPECT_FALSE(picker->loaded());
    EXPECT_TRUE(picker->titles().isEmpty());
    board->add(board::GetBoardData{trlBoard()});
    ASSERT_TRUE(waitUntil([&] { return picker->loaded() && board->runningCount() == 0; }));
    EXPECT_EQ(picker->titles(), (QStringList{"All sprints", "TRL Sprint 1"}));
    // Row 0 is "All sprints", so row 1 is the first real sprint.
    picker->select(1);
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BoardScreenLoaded>(&board->state());
        // `value(1)` gives a default entry when the list is shorter, so the predicate can be
        // polled while the board is still changing.
        return loaded && board->runningCount() == 0 && loaded->sprints.value(1).isSelected;
    }));
    // One pick only: the sheet has closed.
    picker->select(0);
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TRELLIQ_BOTH_DEPLOYMENTS(SprintSheetsTest);

} // namespace

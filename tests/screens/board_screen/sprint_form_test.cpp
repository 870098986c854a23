// The sprint form's two kinds on the fake Jira of each deployment: the create form (one
// request on Data Center, two on Cloud; refusals keep it open), the edit form and its start
// mode, the pickers and the duration lock, one save at a time, and a form closed while its
// request is held.
#include "backlog_site.h"

#include "screens/board_screen/backlog_boards/sprint_form/create_sprint_controller.h"
#include "screens/board_screen/backlog_boards/sprint_form/edit_sprint_controller.h"

#include "network/extensions/sprints/sprints_api_calls.h"
#include "support/fake_jira/fault.h"

using testing_support::await;
using testing_support::waitUntil;

namespace {

// Holds the form under test together with its page on the navigation stack. The open helpers push
// the page and start the controller on the recorded site's services; tests then act as the user
// would, wait for the save to end, and compare the stack, the alert, the requests sent and the
// sprint stored on the fake server.
class SprintFormTest : public BacklogSite
{
protected:
    // The forms were started on the base fixture's services, so they have to go before the base
    // takes those down.
    void TearDown() override
    {
        create.reset();
        edit.reset();
        BacklogSite::TearDown();
    }

    // The page is pushed first because a successful save closes the page on top of the stack. The
    // returned reference lasts until the next openCreate() or a reset of `create`.
    CreateSprintController &openCreate()
    {
        navigator.push(QStringLiteral("createSprint"), {{QStringLiteral("boardId"), QStringLiteral("1")}});
        create.emplace(QStringLiteral("1"));
        create->start(*services);
        return *create;
    }

    // The sprint must exist on the fake server, since the pointer is dereferenced unchecked. Its
    // dates are handed over as the server wrote them, and the controller turns them into the
    // site's form.
    EditSprintController &openEdit(std::int64_t id, bool isStartSprint)
    {
        const auto &stored = *storedSprint(id);
        // A field that is absent or not a string becomes an empty text, so a sprint without dates
        // opens with empty dates.
        const auto text = [&](const char *key) {
            const auto *value = stored.if_contains(key);
            return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str()) : QString();
        };
        navigator.push(QStringLiteral("editSprint"));
        edit.emplace(EditSprintController::Sprint{QString::number(id), text("name"), text("goal"), text("startDate"),
                                                  text("endDate")},
                     isStartSprint);
        edit->start(*services);
        return *edit;
    }

    // Picks a day, then a time, in the open picker.
    static void pick(SprintFormController &form, QDate day, int hour, int minute)
    {
        // The order is fixed: the day moves the picker on to its time step, and pickTime() then
        // completes the date.
        form.pickDay(QDateTime(day, QTime(0, 0)));
        form.pickTime(hour, minute);
    }

    // Gives the expected text for a full hour in March 2024: formDate(5, 9) is "5/Mar/24 9:00 AM"
    // on Cloud and "2024-03-05 09:00" on Data Center. The C locale keeps the month names and AM/PM
    // independent of the machine.
    QString formDate(int day, int hour) const
    {
        const QDateTime date(QDate(2024, 3, day), QTime(hour, 0), QTimeZone::utc());
        return cloud() ? QLocale::c().toString(date, QStringLiteral("d/MMM/yy h:mm A"))
                       : QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd HH:mm"));
    }

    // Tells only that the save has ended, with the flag down and the loading page gone. It is true
    // after a refused save too, so callers check the stack or the alert as well.
    bool saved(SprintFormController &form)
    {
        return waitUntil([&] { return !form.saving() && !stack().contains(QStringLiteral("[loading]")); });
    }

    /// The open alert's message, then closed by its OK.
    QString alertShown()
    {
        // With no alert in time, a marker text is returned so that the caller's comparison fails
        // and shows what was missing.
        if (!waitUntil([&] { return dialogs.isOpen(); }))
            return QStringLiteral("(no alert)");
        // Read before submit(), which closes the dialog.
        const QString message = dialogs.message();
        EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
        EXPECT_TRUE(dialogs.cancelLabel().isEmpty());
        dialogs.submit();
        return message;
    }

    std::optional<CreateSprintController> create;
    std::optional<EditSprintController> edit;
};

TEST_P(SprintFormTest, CreateSendsTheSprintInOneRequestOnDataCenterAndTwoOnCloud)
{
    CreateSprintController &form = openCreate();
    EXPECT_EQ(form.title(), QStringLiteral("Create sprint"));
    EXPECT_EQ(form.actionText(), QStringLiteral("Create"));
    EXPECT_FALSE(form.datesRequired());
    form.setName(QStringLiteral("Sprint 9"));
    form.setGoal(QStringLiteral("Ship it"));
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    // Index 2 is "2 weeks", so the end becomes 5 + 14 = 19 March at the same hour.
    form.chooseDuration(2);
    EXPECT_EQ(form.startDate(), formDate(5, 9));
    EXPECT_EQ(form.endDate(), formDate(19, 9));

    form.save();
    // The flag and the loading page are set by the time save() returns, before any answer can
    // arrive; this is what lets the second save() below be ignored.
    EXPECT_TRUE(form.saving());
    EXPECT_EQ(stack(), (QStringList{"backlogView", "createSprint", "[loading]"}));
    // A second tap while the first runs sends nothing.
    form.save();
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_FALSE(dialogs.isOpen());

    // The POST path ends in the board's id, 1, and the PUT path in the new sprint's id, 100. On
    // Cloud the PUT brings the dates. The exact list also proves that the second tap sent nothing.
    const QStringList expected = cloud() ? QStringList{"POST /rest/greenhopper/1.0/sprint/1", "PUT /rest/greenhopper/1.0/sprint/100"}
                                         : QStringList{"POST /rest/greenhopper/1.0/sprint/1"};
    EXPECT_EQ(sprintRequests(), expected);
    // The last request is the one with the dates on both deployments, and it carries them in the
    // site's form, not as the timestamps the server stores.
    EXPECT_EQ(bodyOf(jira->requests().at(jira->requests().size() - 1)).at("startDate"),
              boost::json::value(formDate(5, 9).toStdString()));
    const auto *created = storedSprint(100);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->at("name"), "Sprint 9");
    EXPECT_EQ(created->at("goal"), "Ship it");
    EXPECT_EQ(created->at("startDate"), "2024-03-05T09:00:00.000Z");
    EXPECT_EQ(created->at("endDate"), "2024-03-19T09:00:00.000Z");
    EXPECT_EQ(created->at("state"), "future");
}

TEST_P(SprintFormTest, ARefusedOrFailedCreateKeepsTheFormOpenWithItsEntries)
{
    CreateSprintController &form = openCreate();
    form.setName(QStringLiteral("Sprint 9"));
    // The fault answers a single request and is then used up, so the next failure can be set up
    // separately.
    jira->addFault("POST", QStringLiteral("/rest/greenhopper/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("No"))).times(1));
    form.save();
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(alertShown(), QStringLiteral("Error, Please try again, \n The server refused the sprint"));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "createSprint"}));
    EXPECT_EQ(form.name(), QStringLiteral("Sprint 9"));

    // The network stack sends a request again once when its connection drops: every one drops.
    jira->addFault("POST", QStringLiteral("/rest/greenhopper/1.0/sprint/*"), fake_jira::Fault::drop());
    // The same form is saved again without reopening it, which shows that a failure clears the
    // saving state.
    form.save();
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(alertShown(), QStringLiteral("Error, Please try again, \n Connection Error"));
    jira->clearFaults();
    EXPECT_EQ(stack(), (QStringList{"backlogView", "createSprint"}));
    // Neither failed attempt may leave a sprint behind.
    EXPECT_EQ(storedSprint(100), nullptr);

    // Then it goes through.
    form.save();
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_NE(storedSprint(100), nullptr);
}

// Covers the half-done case: the POST succeeds and the PUT with the dates is refused.
TEST_P(SprintFormTest, ACloudCreateWhoseDatesDidNotTakeClosesAndSaysSo)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center creates a sprint with its dates in one request";
    CreateSprintController &form = openCreate();
    form.setName(QStringLiteral("Sprint 9"));
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    jira->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Bad date"))));
    form.save();
    ASSERT_TRUE(saved(form));
    // The form closes although an alert follows. The sprint exists by now, and saving again from
    // an open form would send another create.
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_EQ(alertShown(),
              QStringLiteral("The sprint was created, but its dates were not saved: The server refused the dates"));
    ASSERT_NE(storedSprint(100), nullptr);
    // The sprint was stored without dates, so the alert tells the truth about the server.
    EXPECT_FALSE(storedSprint(100)->contains("startDate"));
}

TEST_P(SprintFormTest, TheCreateChecksStopASaveBeforeAnyRequest)
{
    CreateSprintController &form = openCreate();
    // End and start fall on the same day, an hour apart in the wrong order, with no name yet. Both
    // rules are broken at once, which shows which one is reported first.
    form.openEndPicker();
    pick(form, QDate(2024, 3, 5), 8, 0);
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    // No name comes before the dates' order.
    form.save();
    EXPECT_EQ(alertShown(), QStringLiteral("Sprint name is required"));
    form.setName(QStringLiteral("S"));
    form.save();
    EXPECT_EQ(alertShown(), QStringLiteral("The start date of a sprint must be before the end date."));
    // Both refusals came from the form's own checks, so nothing reached the server and the page
    // stays.
    EXPECT_TRUE(sprintRequests().isEmpty());
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(stack(), (QStringList{"backlogView", "createSprint"}));
}

TEST_P(SprintFormTest, PickersTakeADayThenATimeWithinTheirBounds)
{
    CreateSprintController &form = openCreate();
    // The start picker opens on today (the account's zone) at 00:00, from 2000 to 3000.
    form.openStartPicker();
    EXPECT_EQ(form.pickerStep(), QStringLiteral("startDay"));
    EXPECT_EQ(form.pickerFirstDay().date(), QDate(2000, 1, 1));
    // The site's clock stands at 4 March 2024, 15:20, which is where this day and the end picker's
    // time below come from.
    EXPECT_EQ(form.pickerInitialDay().date(), QDate(2024, 3, 4));
    EXPECT_EQ(form.pickerLastDay().date(), QDate(3000, 1, 1));
    EXPECT_EQ(form.pickerHour(), 0);
    // Cancelling at the day step drops the pick altogether, unlike a cancel at the time step
    // further down.
    form.cancelPicker();
    EXPECT_TRUE(form.pickerStep().isEmpty());
    EXPECT_TRUE(form.startDate().isEmpty());
    // A dismissed time picker keeps the day at midnight.
    form.openStartPicker();
    form.pickDay(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(form.pickerStep(), QStringLiteral("startTime"));
    form.cancelPicker();
    EXPECT_EQ(form.startDate(), formDate(5, 0));

    // The end picker starts at the start, on its day, at the time of now.
    form.openEndPicker();
    EXPECT_EQ(form.pickerStep(), QStringLiteral("endDay"));
    // The start sets the lower bound of the end's day: with a start on 5 March, earlier days are
    // not offered.
    EXPECT_EQ(form.pickerFirstDay().date(), QDate(2024, 3, 5));
    EXPECT_EQ(form.pickerInitialDay().date(), QDate(2024, 3, 5));
    EXPECT_EQ(form.pickerHour(), 15);
    EXPECT_EQ(form.pickerMinute(), 20);
    form.pickDay(QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(form.pickerStep(), QStringLiteral("endTime"));
    form.pickTime(17, 0);
    EXPECT_EQ(form.endDate(), formDate(8, 17));

    // Without a start the end picker opens on today from 2000.
    form.openStartPicker();
    form.cancelPicker();
    // A second controller without a page of its own is enough here, as it only opens pickers and
    // never saves.
    CreateSprintController fresh(QStringLiteral("1"));
    fresh.start(*services);
    fresh.openEndPicker();
    EXPECT_EQ(fresh.pickerFirstDay().date(), QDate(2000, 1, 1));
    EXPECT_EQ(fresh.pickerInitialDay().date(), QDate(2024, 3, 4));
    // A pick outside a picker's step changes nothing.
    fresh.cancelPicker();
    fresh.pickDay(QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_TRUE(fresh.pickerStep().isEmpty());
}

TEST_P(SprintFormTest, AWeekDurationLocksTheEndToTheStartAndCustomUnlocksIt)
{
    CreateSprintController &form = openCreate();
    EXPECT_EQ(form.duration(), QStringLiteral("Custom"));
    // Before a start the duration changes no date; a start picked afterwards sets the end.
    form.chooseDuration(1);
    // chooseDuration() takes an index into the duration list, and the text shown is that item.
    EXPECT_EQ(form.duration(), QStringLiteral("1 week"));
    EXPECT_TRUE(form.endLocked());
    EXPECT_TRUE(form.endDate().isEmpty());
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    // The end follows the start from now on: 5 + 7 = 12 March, at the start's hour.
    EXPECT_EQ(form.endDate(), formDate(12, 9));
    // While locked the end cannot be picked.
    form.openEndPicker();
    EXPECT_TRUE(form.pickerStep().isEmpty());
    form.chooseDuration(2);
    EXPECT_EQ(form.endDate(), formDate(19, 9));
    // Index 0 is Custom: it lifts the lock but keeps the end last computed, so the user goes on
    // from 19 March.
    form.chooseDuration(0);
    EXPECT_FALSE(form.endLocked());
    EXPECT_EQ(form.endDate(), formDate(19, 9));
    form.openEndPicker();
    EXPECT_EQ(form.pickerStep(), QStringLiteral("endDay"));
    // The list has five items, so index 9 is out of range and leaves the choice as it was.
    form.chooseDuration(9);
    EXPECT_EQ(form.duration(), QStringLiteral("Custom"));
}

TEST_P(SprintFormTest, AWeekAcrossSummerTimeKeepsItsHourInTheAccountsZone)
{
    // The zone has to be set before the form opens, since the form is started on services that
    // were given this account zone.
    zone = QTimeZone("Europe/Berlin");
    CreateSprintController &form = openCreate();
    form.openStartPicker();
    pick(form, QDate(2024, 3, 28), 9, 0);
    form.chooseDuration(1);
    // 28 March plus 7 days is 4 April at the same hour, although the clocks went forward on 31
    // March.
    EXPECT_EQ(form.endDate(), cloud() ? QStringLiteral("4/Apr/24 9:00 AM") : QStringLiteral("2024-04-04 09:00"));
}

TEST_P(SprintFormTest, TheEditFormOpensWithTheSprintsDatesInTheSiteFormAndClosesWithTheSavedValues)
{
    EditSprintController &form = openEdit(37, false);
    EXPECT_EQ(form.title(), QStringLiteral("Edit Sprint"));
    EXPECT_EQ(form.actionText(), QStringLiteral("Update"));
    EXPECT_EQ(form.name(), QStringLiteral("TRL Sprint 1"));
    EXPECT_EQ(form.goal(), QStringLiteral("Ship the board"));
    EXPECT_EQ(form.startDate(), cloud() ? QStringLiteral("2/Mar/26 9:00 AM") : QStringLiteral("2026-03-02 09:00"));
    EXPECT_EQ(form.endDate(), cloud() ? QStringLiteral("16/Mar/26 9:00 AM") : QStringLiteral("2026-03-16 09:00"));
    // The end picker sees the start.
    form.openEndPicker();
    EXPECT_EQ(form.pickerFirstDay().date(), QDate(2026, 3, 2));
    form.cancelPicker();

    // The page is pushed again through pushForResult() to get hold of what the form returns. The
    // controller stays the same and closes whichever page is on top.
    navigator.pop();
    auto result = navigator.pushForResult(QStringLiteral("editSprint"));
    // An edit does not require a name, so an empty one is sent and not refused.
    form.setName(QString());
    form.setGoal(QStringLiteral("New goal"));
    form.save();
    ASSERT_TRUE(saved(form));
    // The edit form sends an empty name.
    EXPECT_EQ(sprintRequests(), QStringList{"PUT /rest/greenhopper/1.0/sprint/37"});
    const auto body = bodyOf(jira->requests().last());
    EXPECT_EQ(body.at("name"), "");
    EXPECT_EQ(body.at("goal"), "New goal");
    EXPECT_EQ(storedSprint(37)->at("goal"), "New goal");
    // The start was not touched, so its trip through the site's form and back must end at the same
    // instant.
    EXPECT_EQ(storedSprint(37)->at("startDate"), "2026-03-02T09:00:00.000Z");
    const auto closed = await(std::move(result));
    ASSERT_TRUE(closed);
    // The result carries the saved values as the form shows them, with dates in the site's form,
    // so that the opener can use them without another request.
    EXPECT_EQ(closed->toMap(), (QVariantMap{{"endDate", form.endDate()}, {"name", QString()}, {"startDate", form.startDate()},
                                            {"goal", QStringLiteral("New goal")}}));
}

TEST_P(SprintFormTest, ARefusedEditStaysOpenAndTheBackArrowGivesNoResult)
{
    EditSprintController &form = openEdit(38, false);
    jira->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("No"))).times(1));
    form.save();
    ASSERT_TRUE(saved(form));
    // An edit gives the same alert for a refusal and for a dropped connection, without the cause
    // that a create adds.
    EXPECT_EQ(alertShown(), QStringLiteral("Error, Please try again"));
    EXPECT_EQ(stack(), (QStringList{"backlogView", "editSprint"}));
    jira->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/*"), fake_jira::Fault::drop());
    form.save();
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(alertShown(), QStringLiteral("Error, Please try again"));
    jira->clearFaults();

    navigator.pop();
    auto result = navigator.pushForResult(QStringLiteral("editSprint"));
    form.back();
    const auto left = await(std::move(result));
    ASSERT_TRUE(left);
    // The call did finish, which the assertion above checks; the invalid value inside is how the
    // opener recognises that nothing was saved.
    EXPECT_FALSE(left->isValid());
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(SprintFormTest, StartModeNeedsBothDatesInOrder)
{
    EditSprintController &form = openEdit(38, true);
    EXPECT_EQ(form.title(), QStringLiteral("Start Sprint"));
    EXPECT_EQ(form.actionText(), QStringLiteral("Start"));
    EXPECT_TRUE(form.datesRequired());
    // Sprint 38 does not have both dates, so the first start attempt must stop at the missing
    // ones.
    form.save();
    EXPECT_EQ(alertShown(), QStringLiteral("Start Date and End Date are required"));
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    // The picker limits the day and not the hour, so an end at 8:00 on the start's own day can be
    // entered and the order check has to catch it.
    form.openEndPicker();
    pick(form, QDate(2024, 3, 5), 8, 0);
    form.save();
    EXPECT_EQ(alertShown(), QStringLiteral("The start date of a sprint must be before the end date."));
    EXPECT_TRUE(sprintRequests().isEmpty());
}

// The start sends the form's values itself: the form saves nothing, so a
// refused start leaves the sprint as it was.
TEST_P(SprintFormTest, AStartFormSendsNothingAndClosesWithItsValues)
{
    EditSprintController &form = openEdit(38, true);
    // A copy, because the pointer leads to the server's live record and would show later changes
    // on both sides of the final comparison.
    const boost::json::object before = *storedSprint(38);
    navigator.pop();
    auto result = navigator.pushForResult(QStringLiteral("editSprint"));
    form.setGoal(QStringLiteral("Started goal"));
    form.openStartPicker();
    pick(form, QDate(2024, 3, 5), 9, 0);
    form.openEndPicker();
    pick(form, QDate(2024, 3, 19), 9, 0);
    form.save();
    // There is no request to wait for, so the page's result itself signals that the form has
    // closed.
    const auto closed = await(std::move(result));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->toMap().value("goal"), QStringLiteral("Started goal"));
    EXPECT_EQ(closed->toMap().value("startDate"), form.startDate());
    EXPECT_EQ(closed->toMap().value("endDate"), form.endDate());
    EXPECT_TRUE(sprintRequests().isEmpty());
    EXPECT_EQ(*storedSprint(38), before);
}

// Runs a create and then an edit. In each, the form is destroyed while its request is in flight,
// so the code that resumes on the answer must not reach for the form, the stack or the dialogs.
TEST_P(SprintFormTest, AFormClosedWhileItsRequestIsHeldTouchesNothingWhenTheAnswerComes)
{
    for (const bool creating : {true, false}) {
        // Each pass gets a hold of its own, and clearing the faults drops the previous pass's hold
        // from the server.
        auto hold = std::make_shared<fake_jira::AnswerHold>();
        jira->clearFaults();
        // The edit holds its own sprint's update only: nothing else on the site waits for the release.
        jira->addFault(creating ? "POST" : "PUT",
                       creating ? QStringLiteral("/rest/greenhopper/1.0/sprint/*") : QStringLiteral("/rest/greenhopper/1.0/sprint/38"),
                       fake_jira::Fault::normal().heldBy(hold));
        // The cast brings both branches to the common base pointer, which the conditional operator
        // could not find by itself from two sibling types.
        SprintFormController *form = creating ? static_cast<SprintFormController *>(&openCreate()) : &openEdit(38, false);
        form->setName(QStringLiteral("Held"));
        form->save();
        // One held answer means that the request has left the form; closing the form earlier would
        // not test a late answer.
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
        navigator.popToRoot();
        create.reset();
        edit.reset();
        hold->release();
        // Waits for the effect on the server, since the form that could have reported the end is
        // gone.
        ASSERT_TRUE(waitUntil([&] {
            const auto *stored = storedSprint(creating ? 100 : 38);
            return stored && stored->at("name") == "Held";
        }));
        // On Cloud a new sprint's dates go in a second request after the create: the create has
        // ended only once that one was sent too.
        if (creating && cloud())
            ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/100")).isEmpty(); }));
        // A later exchange on the same site ends after the released ones have been read.
        SprintsApiCalls later(*api, zone);
        // It writes the name "Held" again, so the exchange serves as a marker in time and leaves
        // the outcome unchanged.
        await(later.updateSprint(QStringLiteral("38"), std::nullopt, std::nullopt, QStringLiteral("Held"), std::nullopt));
        // A late answer handled by a closed form would show up here as a page popped or pushed, or
        // as an alert.
        EXPECT_EQ(stack(), QStringList{"backlogView"});
        EXPECT_FALSE(dialogs.isOpen());
    }
}

// Registers the suite for both deployments; without it the TEST_P cases above would have no
// parameters to run with.
TRELLIQ_BOTH_DEPLOYMENTS(SprintFormTest);

} // namespace

/*
 * Drives the issue picker's bloc against a fake site and checks both the states it shows and the
 * requests it makes. The fixture joins three things: the site that answers and records reads, a
 * clock that moves when a test advances it, and a recorder of the bloc's states. A test normally
 * sends an event, waits for a new loaded state, then reads the sections or the selection from it.
 * Tests that expect a failure, a pause or a held answer add the event to the bloc directly and
 * wait for their own condition.
 */
#include "issue_list_site.h"

#include "screens/issue_picker/issue_picker_bloc.h"
#include "screens/issue_picker/issue_picker_selection.h"
#include "screens/issue_picker/issue_picker_sheet_adapter.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/state_recorder.h"

#include <QCoreApplication>

using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

class IssuePickerBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base goes first, because the bloc is built on the `api` it provides.
        IssueListSite::SetUp();
        bloc = makeBloc<IssuePickerBloc>(*api, clock);
        recorder = std::make_unique<StateRecorder<IssuePickerBloc>>(*bloc);
    }
    void TearDown() override
    {
        // The recorder was built on the bloc, so it goes while the bloc still exists.
        recorder.reset();
        bloc.reset();
    }

    QList<fake_jira::RecordedRequest> pickerRequests() const
    {
        // Failed reads count too, so a load, a refused load and its retry make three.
        return jira->requestsTo(QStringLiteral("/rest/api/2/issue/picker"));
    }

    /// Sends the event and waits for the loaded state that answers it.
    void send(IssuePickerEvent event)
    {
        // Counted before the event is added, so a loaded state left from an earlier event is not
        // taken for the answer. An initial state recorded on the way does not end the wait either.
        // An event that ends in failure would run into the timeout here.
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        ASSERT_TRUE(waitUntil([&] {
            return recorder->states().size() > before && std::holds_alternative<IssuePickerLoaded>(bloc->state());
        }));
    }

    // Needs a loaded state: `std::get` throws on any other. Copy what must outlast the next event,
    // since that replaces the state.
    const model::IssuePicker &shown() const { return std::get<IssuePickerLoaded>(bloc->state()).picker; }

    /// The first ticket of a section with this key.
    model::IssuePickerTicket ticket(const QString &key) const
    {
        for (const auto &section : shown().sections) {
            for (const auto &each : section.issues) {
                if (each.key == key)
                    return each;
            }
        }
        // An ASSERT cannot be used in a method that returns a value, so the test is marked failed
        // and goes on with an empty ticket.
        ADD_FAILURE() << "no ticket " << key.toStdString();
        return {};
    }

    QStringList selectedKeys() const
    {
        // A selected ticket without a key gives an empty string, so the size still equals the
        // number of selected tickets.
        QStringList keys;
        for (const auto &each : issue_picker::selectedTickets(shown()))
            keys << each.key.value_or(QString());
        return keys;
    }

    // Declared before the bloc that uses it, so it is destroyed after it.
    ManualClock clock;
    BlocPtr<IssuePickerBloc> bloc;
    std::unique_ptr<StateRecorder<IssuePickerBloc>> recorder;
};

TEST_P(IssuePickerBlocTest, LoadsTheSectionsAndShowsALaterLoadFromTheInitialState)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    ASSERT_EQ(recorder->states().size(), 1u) << "the first load starts from the initial state already";
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    // One state from the first load, then the initial and the loaded state of the second: three,
    // with the initial one at index 1.
    ASSERT_EQ(recorder->states().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<IssuePickerInitial>(recorder->states().at(1)));
    ASSERT_EQ(shown().sections.size(), 2);
    EXPECT_EQ(shown().sections.at(0).label, QStringLiteral("History Search"));
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("currentIssueKey")), QStringLiteral("TRL-1"));
    EXPECT_TRUE(selectedKeys().isEmpty());
}

TEST_P(IssuePickerBlocTest, ABurstOfTypingSendsOneSearchWithTheLastText)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    const qsizetype before = pickerRequests().size();
    // Each change is handled before the clock moves on.
    bloc->add(IssuePickerSearchChanged{QStringLiteral("TRL-1"), QStringLiteral("ab")});
    // Lets the bloc take the change at the present time, so that its pause is measured from here.
    QCoreApplication::processEvents();
    clock.advanceMs(IssuePickerBloc::searchPauseMs - 1);
    bloc->add(IssuePickerSearchChanged{QStringLiteral("TRL-1"), QStringLiteral("sprint")});
    QCoreApplication::processEvents();
    // With a pause of P ms, 2P - 2 have now passed since "ab" but P - 1 since "sprint". A request
    // at this point would mean the second change did not restart the pause.
    clock.advanceMs(IssuePickerBloc::searchPauseMs - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pickerRequests().size(), before) << "the pause has not passed since the last change";
    const std::size_t states = recorder->states().size();
    clock.advanceMs(1);
    // The search adds two states, the initial one and the loaded one.
    ASSERT_TRUE(waitUntil([&] { return recorder->states().size() >= states + 2; }));
    ASSERT_EQ(pickerRequests().size(), before + 1);
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("query")), QStringLiteral("sprint"));
    EXPECT_EQ(shown().sections.at(0).issues.at(0).key, QStringLiteral("TRL-2"));
}

TEST_P(IssuePickerBlocTest, ASelectionSurvivesASearchThatFindsTheSameIssueAgain)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    send(SelectUnSelectTicket{ticket(QStringLiteral("TRL-2"))});
    EXPECT_EQ(selectedKeys(), QStringList{QStringLiteral("TRL-2")});

    send(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("sprint")});
    EXPECT_EQ(selectedKeys(), QStringList{QStringLiteral("TRL-2")});

    // The third field makes this a reset; the loads above leave it out and keep the selection.
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString(), true});
    EXPECT_TRUE(selectedKeys().isEmpty()) << "a reset load drops the selection";
}

TEST_P(IssuePickerBlocTest, UnselectingATicketTheAnswerNoLongerListsChangesNothing)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    model::IssuePickerTicket picked = ticket(QStringLiteral("TRL-3"));
    send(SelectUnSelectTicket{picked});
    // The copy dates from before the pick, so it is marked by hand. The event goes by the ticket's
    // own flag: an unselected ticket is picked, a selected one is dropped.
    picked.isSelected = true;
    send(SelectUnSelectTicket{picked});
    EXPECT_TRUE(selectedKeys().isEmpty());

    send(SelectUnSelectTicket{picked.copyWith(false, std::nullopt)});
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("sprint goal on the board")});
    send(SelectUnSelectTicket{picked});
    EXPECT_TRUE(selectedKeys().isEmpty());
    // A second issue here would mean the unselect had put TRL-3 into an answer that does not list
    // it.
    ASSERT_EQ(shown().sections.at(0).issues.size(), 1);
}

TEST_P(IssuePickerBlocTest, AFailedLoadSaysWhyAndARetryKeepsWhatWasPicked)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    const model::IssuePickerTicket first = shown().sections.first().issues.first();
    send(SelectUnSelectTicket{first});
    ASSERT_EQ(selectedKeys().size(), 1);

    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/picker"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // Added directly, because `send` waits for a loaded state and this load ends in a failed one.
    bloc->add(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<IssuePickerFailed>(bloc->state()); }));
    EXPECT_FALSE(std::get<IssuePickerFailed>(bloc->state()).message.isEmpty());
    ASSERT_TRUE(bloc->picker().has_value()) << "the picker stays for the retry";

    // The retry asks for the same text and carries the selection into the answer.
    send(bloc->lastLoad());
    // The first load, the refused one and the retry; picking a ticket reads nothing from the site.
    ASSERT_EQ(pickerRequests().size(), 3);
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("query")), QStringLiteral("TRL"));
    EXPECT_EQ(selectedKeys(), QStringList{first.key.value_or(QString())});
}

TEST_P(IssuePickerBlocTest, TheSheetSaysWhyALoadFailedAndItsRetryLoadsAgain)
{
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    IssuePickerSheetAdapter sheet(*bloc, QStringLiteral("TRL-1"), jira->baseUrl().toString());
    sheet.toggle(0, 0);
    // The toggle names a section and a row by position, and its result comes back through the
    // bloc, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return sheet.selected().size() == 1; }));

    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/picker"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    bloc->add(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return sheet.kind() == u"IssuePickerFailed"; }));
    EXPECT_FALSE(sheet.data().value(QStringLiteral("message")).toString().isEmpty());
    EXPECT_EQ(sheet.selected().size(), 1) << "what was picked stays the sheet's result";

    sheet.retry();
    ASSERT_TRUE(waitUntil([&] { return sheet.kind() == u"IssuePickerLoaded"; }));
    EXPECT_EQ(pickerRequests().last().queryValue(QStringLiteral("query")), QStringLiteral("TRL"));
    EXPECT_EQ(sheet.selected().size(), 1);
}

TEST_P(IssuePickerBlocTest, AToggleBeforeAnyAnswerShowsAnEmptyPicker)
{
    model::IssuePickerTicket stray;
    stray.key = QStringLiteral("TRL-2");
    send(SelectUnSelectTicket{stray});
    EXPECT_TRUE(shown().sections.isEmpty());
    // The state shown holds an empty picker, while the bloc itself still reports none, as no
    // answer has come.
    EXPECT_TRUE(bloc->picker() == std::nullopt);
}

TEST_P(IssuePickerBlocTest, AnAnswerOvertakenByANewerSearchIsDropped)
{
    // The older search finds an issue, the newer one none: the sheet must end on none.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    const QByteArray older = R"({"sections":[{"label":"History Search","id":"hs",
        "issues":[{"key":"OPS-9","keyHtml":"OPS-9","summary":"Late","summaryText":"Late"}]}]})";
    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/picker"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(older)).heldBy(hold).times(1));
    bloc->add(LoadIssuePicker{QStringLiteral("TRL-1"), QString()});
    // The older read must have taken the one-time fault before the newer is sent, or the newer
    // could be the one held.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    send(LoadIssuePicker{QStringLiteral("TRL-1"), QStringLiteral("no such words anywhere")});
    const auto issueCount = [&] {
        qsizetype count = 0;
        for (const auto &section : shown().sections)
            count += section.issues.size();
        return count;
    };
    EXPECT_EQ(issueCount(), 0);
    const std::size_t shownStates = recorder->states().size();

    hold->release();
    // Waits until the older load's handler has finished; checked sooner, the counts below would
    // pass before the late answer had been handled.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(recorder->states().size(), shownStates) << "the older answer changed the sheet";
    EXPECT_EQ(issueCount(), 0);
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so without this none
// of the tests above would run.
TRELLIQ_BOTH_DEPLOYMENTS(IssuePickerBlocTest);

} // namespace

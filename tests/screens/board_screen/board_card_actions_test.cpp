// A board or backlog card's action menu on the fake Jira of each deployment: the sheet in its
// board-card form, and each entry by its result with the screen it opens and the event its
// follow-up sends to the active board's or the backlog's component.
#include "issue_actions_fixture.h"

#include "app_util/common_functions.h"
#include "screens/board_screen/bottom_sheets/board_card_actions.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// Tells carryOut how to answer whatever the entry puts up. An entry that waits for an answer would
// otherwise never end.
enum class Close
{
    Nothing, // the entry opens nothing to wait for
    Screen,  // a screen or sheet, closed without a result
    Submit,  // the delete confirmation, confirmed
    Cancel,  // the delete confirmation, cancelled
};

// Replaces both components by lists: every event the actions send is recorded instead of handled,
// so a test sees exactly what was sent and to which side. The cases run the real action code
// against the fake site and play the user through the navigator and the dialogs.
class BoardCardActionsTest : public IssueActionsSite
{
protected:
    void SetUp() override
    {
        IssueActionsSite::SetUp();
        // Needs the `services` that the base SetUp has made. The two callbacks are the only way
        // events reach the lists below.
        actions.emplace(BoardCardActionServices{*services, [this](BoardScreenEvent event) { boardEvents << event; },
                                                [this](BacklogBoardEvent event) { backlogEvents << event; }});
        board.id = 1;
        board.name = QStringLiteral("TRL board");
        board.type = QStringLiteral("scrum");
    }

    // Builds a new issue on each call, so a test that compares the issue in an event has to keep
    // the one it passed in.
    static model::IssuePtr card(bool flagged = false)
    {
        boost::json::object issuetype{{"id", "10001"}, {"name", "Story"}, {"subtask", false}};
        boost::json::object fields{{"summary", "Card"}, {"flagged", flagged},
                                   {"project", {{"id", "10000"}, {"key", "TRL"}}}, {"issuetype", std::move(issuetype)}};
        return model::Issue::fromJson(boost::json::object{{"id", "10001"}, {"key", "TRL-1"}, {"fields", std::move(fields)}});
    }

    /// Carries the entry out, closing what it opens as `close` says; true once it ended.
    bool carryOut(const QString &action, bool backlog, Close close, const model::IssuePtr &issue)
    {
        // Read before the action starts, because the coroutine may push its screen before it first
        // suspends.
        const qsizetype before = navigator->depth();
        bool ended = false;
        // Wraps the action to learn when it ends. The lambda is a temporary that is gone after
        // this statement, so the coroutine must not use captures; its parameters live on in the
        // coroutine's own frame. Keeping the task in a variable holds it for the length of this
        // method.
        [[maybe_unused]] QCoro::Task<> done = [](bool &ended, QCoro::Task<> task) -> QCoro::Task<> {
            co_await std::move(task);
            ended = true;
        }(ended, board_card_actions::carryOutAction(*actions, {{QStringLiteral("result"), action}}, board, backlog, issue));
        switch (close) {
        case Close::Nothing: break;
        case Close::Screen:
            // Exactly one level more than before, so the pop below removes what the entry opened
            // and not the screen under it.
            if (!waitUntil([&] { return navigator->depth() == before + 1; }))
                return false;
            // The name has to be noted before the pop, as afterwards the top is the earlier screen
            // again.
            opened << topName();
            navigator->pop();
            break;
        case Close::Submit:
        case Close::Cancel:
            if (!waitUntil([&] { return dialogs->isOpen(); }))
                return false;
            // Both answers close the dialog. Only the table's expected event tells a confirmed
            // delete from a cancelled one.
            close == Close::Submit ? dialogs->submit() : dialogs->cancel();
            break;
        }
        // Waits for the whole action, including the follow-up after the screen or dialog closed,
        // so callers can check the event lists at once.
        return waitUntil([&] { return ended; });
    }

    // Optional because its parts exist only once SetUp has run.
    std::optional<BoardCardActionServices> actions;
    model::Board board;
    QList<BoardScreenEvent> boardEvents;
    QList<BacklogBoardEvent> backlogEvents;
    QStringList opened;
};

// The position of T among the variant's alternatives, worked out at compile time from a
// default-made T. It lets a table hold expected event types as plain ints, which are then compared
// with index() of the event received.
template<typename Variant, typename T>
constexpr int indexOf()
{
    return int(Variant(T{}).index());
}

// Means that no event is expected. A variant that holds a value has an index of 0 or more, so this
// cannot clash with a real one.
constexpr int kNone = -1;

// One entry's result, how to close what it opens, and the event type expected when the card is on
// the board or in the backlog.
struct ResultCase
{
    const char *result;
    Close close;
    int boardEvent;
    int backlogEvent;
};

TEST_P(BoardCardActionsTest, EachResultSendsItsFollowUpToTheCardsComponent)
{
    using B = BoardScreenEvent;
    using L = BacklogBoardEvent;
    // Both ranking entries expect the same event type, so this table cannot tell top from bottom;
    // the next test checks the flags. The delete entry appears twice, since cancelling must send
    // nothing. An unknown result and an empty one must end quietly as well.
    const ResultCase cases[] = {
        {"topOfColumn", Close::Nothing, indexOf<B, board::ApplyRanking>(), indexOf<L, ApplyBacklogRanking>()},
        {"bottomOfColumn", Close::Nothing, indexOf<B, board::ApplyRanking>(), indexOf<L, ApplyBacklogRanking>()},
        {"addFlag", Close::Nothing, indexOf<B, board::AddOrRemoveFlag>(), indexOf<L, AddOrRemoveFlagBacklog>()},
        {"removeFlag", Close::Nothing, indexOf<B, board::AddOrRemoveFlag>(), indexOf<L, AddOrRemoveFlagBacklog>()},
        {"edit", Close::Screen, indexOf<B, board::EditIssue>(), indexOf<L, EditBacklogIssue>()},
        {"addWatchers", Close::Screen, indexOf<B, board::EditIssue>(), indexOf<L, EditBacklogIssue>()},
        {"createSubtask", Close::Screen, indexOf<B, board::GetBoardData>(), indexOf<L, GetBacklogBoardData>()},
        {"createNewIssue", Close::Screen, indexOf<B, board::GetBoardData>(), indexOf<L, GetBacklogBoardData>()},
        {"deleteIssue", Close::Submit, indexOf<B, board::DeleteIssue>(), indexOf<L, DeleteIssueBacklog>()},
        {"deleteIssue", Close::Cancel, kNone, kNone},
        {"logwork", Close::Screen, kNone, kNone},
        {"linkIssue", Close::Screen, kNone, kNone},
        {"history", Close::Nothing, kNone, kNone},
        {"qrCode", Close::Nothing, kNone, kNone},
        {"logWorkHistory", Close::Nothing, kNone, kNone},
        {"copyKey", Close::Nothing, kNone, kNone},
        {"share", Close::Nothing, kNone, kNone},
        {"noSuchEntry", Close::Nothing, kNone, kNone},
        {"", Close::Nothing, kNone, kNone},
    };
    const model::IssuePtr issue = card();
    for (const ResultCase &c : cases) {
        // Each row runs once per side, and the side decides which of the two lists should receive
        // the event.
        for (const bool backlog : {false, true}) {
            SCOPED_TRACE(std::string(c.result) + (backlog ? " on a backlog card" : " on a board card")
                         + (c.close == Close::Cancel ? ", cancelled" : ""));
            boardEvents.clear();
            backlogEvents.clear();
            // Brings every run back to the same starting screen, so nothing left by an earlier row
            // stays on the stack.
            navigator->popUntil(QStringLiteral("home"));
            // Stops at the first entry that does not end, because an action still waiting could
            // disturb the rows after it.
            ASSERT_TRUE(carryOut(QString::fromLatin1(c.result), backlog, c.close, issue));
            const int expected = backlog ? c.backlogEvent : c.boardEvent;
            const qsizetype sent = backlog ? backlogEvents.size() : boardEvents.size();
            EXPECT_EQ(backlog ? boardEvents.size() : backlogEvents.size(), 0) << "the other component got an event";
            if (expected == kNone) {
                EXPECT_EQ(sent, 0);
                continue;
            }
            // Must stop here on a wrong count, as at(0) below needs an element.
            ASSERT_EQ(sent, 1);
            EXPECT_EQ(backlog ? int(backlogEvents.at(0).index()) : int(boardEvents.at(0).index()), expected);
        }
    }
}

// Checks the contents of the events, where the table above checks only their types.
TEST_P(BoardCardActionsTest, TheEventsCarryTheCardsIssueTheBoardAndTheRankingEnd)
{
    const model::IssuePtr issue = card();
    // The four calls alternate sides. The board list ends up with the ranking to the top and then
    // the reload after createNewIssue; the backlog list gets the ranking to the bottom and then
    // the reload after createSubtask. The indexes below depend on this order.
    ASSERT_TRUE(carryOut(QStringLiteral("topOfColumn"), false, Close::Nothing, issue));
    ASSERT_TRUE(carryOut(QStringLiteral("bottomOfColumn"), true, Close::Nothing, issue));
    ASSERT_TRUE(carryOut(QStringLiteral("createSubtask"), true, Close::Screen, issue));
    ASSERT_TRUE(carryOut(QStringLiteral("createNewIssue"), false, Close::Screen, issue));
    ASSERT_EQ(boardEvents.size(), 2);
    ASSERT_EQ(backlogEvents.size(), 2);

    // std::get throws if the event is of another type, which fails the test. The anchor is null
    // because the target is an end of the list, given by the two flags, and not a neighbouring
    // card.
    const auto &toTop = std::get<board::ApplyRanking>(boardEvents.at(0));
    EXPECT_EQ(toTop.issue, issue);
    EXPECT_EQ(toTop.anchorIssue, nullptr);
    EXPECT_TRUE(toTop.moveToTop);
    EXPECT_FALSE(toTop.moveToBottom);
    const auto &toBottom = std::get<ApplyBacklogRanking>(backlogEvents.at(0));
    EXPECT_EQ(toBottom.issue, issue);
    EXPECT_EQ(toBottom.anchorIssue, nullptr);
    EXPECT_FALSE(toBottom.moveToTop);
    EXPECT_TRUE(toBottom.moveToBottom);
    // A sub-task made from a backlog card reloads that card's board's backlog.
    EXPECT_EQ(std::get<GetBacklogBoardData>(backlogEvents.at(1)).board.id, 1);
    EXPECT_EQ(std::get<board::GetBoardData>(boardEvents.at(1)).board.name, QStringLiteral("TRL board"));
    // Both create entries open the same screen, and carryOut noted it once for each.
    EXPECT_EQ(opened, (QStringList{issue_action_screens::create, issue_action_screens::create}));
}

// Goes through showActions, so the sheet's own list of entries is tested along with the event that
// follows the choice.
TEST_P(BoardCardActionsTest, TheSheetIsTheBoardCardFormAndAFlaggedCardOffersRemoveFlag)
{
    for (const bool flagged : {false, true}) {
        SCOPED_TRACE(flagged ? "flagged" : "not flagged");
        // Each pass expects exactly one event, so the one from the unflagged pass must not remain.
        boardEvents.clear();
        const model::IssuePtr issue = card(flagged);
        bool ended = false;
        [[maybe_unused]] QCoro::Task<> running = [](bool &ended, QCoro::Task<> task) -> QCoro::Task<> {
            co_await std::move(task);
            ended = true;
        }(ended, board_card_actions::showActions(*actions, board, false, issue));
        ASSERT_TRUE(waitUntil([&] { return topName() == CommonFunctions::issueActionsSheet; }));
        QStringList results;
        // Entries are recognised by their result strings, the same ones that carryOutAction
        // receives.
        for (const QVariant &entry : topArguments().value(QStringLiteral("actions")).toList())
            results << entry.toMap().value(QStringLiteral("result")).toString();
        for (const char *offered : {"topOfColumn", "bottomOfColumn", "edit", "assign", "qrCode", "createSubtask",
                                    "createNewIssue", "copyKey", "deleteIssue"})
            EXPECT_TRUE(results.contains(QLatin1String(offered))) << offered;
        // The two flag entries exclude each other: a flagged card offers only the removal, an
        // unflagged one only the adding.
        EXPECT_TRUE(results.contains(flagged ? QStringLiteral("removeFlag") : QStringLiteral("addFlag")));
        EXPECT_FALSE(results.contains(flagged ? QStringLiteral("addFlag") : QStringLiteral("removeFlag")));
        EXPECT_FALSE(results.contains(QStringLiteral("createLinkedIssue")));
        // Popping with a result map stands for the user's tap on that entry; showActions then goes
        // on with it.
        navigator->pop(QVariantMap{{QStringLiteral("result"), flagged ? QStringLiteral("removeFlag") : QStringLiteral("addFlag")}});
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        ASSERT_EQ(boardEvents.size(), 1);
        EXPECT_EQ(std::get<board::AddOrRemoveFlag>(boardEvents.at(0)).issue, issue);
    }

    // Closed without a choice: nothing happens.
    bool ended = false;
    [[maybe_unused]] QCoro::Task<> running = [](bool &ended, QCoro::Task<> task) -> QCoro::Task<> {
        co_await std::move(task);
        ended = true;
    }(ended, board_card_actions::showActions(*actions, board, true, card()));
    ASSERT_TRUE(waitUntil([&] { return topName() == CommonFunctions::issueActionsSheet; }));
    // A pop without a value is the sheet being dismissed.
    navigator->pop();
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    // Only the root is left, so the sheet is gone and no other screen took its place.
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_TRUE(backlogEvents.isEmpty());
}

// The first pass lets the site accept the assignee, the second makes it refuse. The fault is added
// only in the second pass, so it cannot touch the first.
TEST_P(BoardCardActionsTest, AnAssigneeTheSiteTakesRefreshesTheCardAndOneItRefusesLeavesIt)
{
    const QString path = QStringLiteral("/rest/api/%1/issue/TRL-1/assignee").arg(cloud() ? 3 : 2);
    // The picker hands back the chosen user as JSON text. The Cloud form carries an account id,
    // the other a name and key.
    const QString chosen = cloud() ? QStringLiteral(R"({"accountId":"5b10ac8d82e05b22cc7d4ef5","name":"demo","displayName":"Demo User"})")
                                   : QStringLiteral(R"({"name":"demo","key":"demo","displayName":"Demo User"})");
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        backlogEvents.clear();
        if (refused)
            jira->addFault("PUT", path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("User cannot be assigned"))));
        // Lets mid() below skip the requests of SetUp and of the earlier pass, whose PUT would
        // otherwise be found again.
        const qsizetype requestsBefore = jira->requests().size();
        bool ended = false;
        [[maybe_unused]] QCoro::Task<> running = [](bool &ended, QCoro::Task<> task) -> QCoro::Task<> {
            co_await std::move(task);
            ended = true;
        }(ended, board_card_actions::carryOutAction(*actions, {{QStringLiteral("result"), QStringLiteral("assign")}}, board,
                                                    true, card()));
        ASSERT_TRUE(waitUntil([&] { return topName() == issue_action_screens::assigneePicker; }));
        navigator->pop(chosen);
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        const auto requests = jira->requests().mid(requestsBefore);
        const auto put = std::find_if(requests.begin(), requests.end(),
                                      [](const fake_jira::RecordedRequest &r) { return r.method == "PUT"; });
        // The PUT is required in both passes. In the refused one this shows that the event is
        // missing because of the site's answer, not because nothing was asked.
        ASSERT_NE(put, requests.end());
        EXPECT_TRUE(put->path.endsWith(QStringLiteral("/issue/TRL-1/assignee"))) << put->path.toStdString();
        if (refused) {
            EXPECT_TRUE(backlogEvents.isEmpty());
        } else {
            ASSERT_EQ(backlogEvents.size(), 1);
            EXPECT_TRUE(std::holds_alternative<EditBacklogIssue>(backlogEvents.at(0)));
        }
    }
    // Both passes used a backlog card, so the active board must have heard nothing.
    EXPECT_TRUE(boardEvents.isEmpty());
}

TRELLIQ_BOTH_DEPLOYMENTS(BoardCardActionsTest);

} // namespace

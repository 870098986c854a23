/*
 * Sends update events to an opened issue and checks that the response field, the field view and
 * the issue object agree afterwards. The fixture opens TRL-1; update() then sends one event and
 * returns the states recorded up to the closing one, of which expectProgressThenClosing() reads
 * the first and the last. Failures come from faults added to the fake Jira before the event. A
 * test that edits the stored record has the component read it again, mostly with open(key, true),
 * which also replaces issue with a new object.
 */
#include "details_site.h"

#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

using namespace issue_details;
using testing_support::StateRecorder;

namespace {

class DetailsUpdatesTest : public DetailsSite
{
protected:
    void SetUp() override
    {
        DetailsSite::SetUp();
        open(QStringLiteral("TRL-1"));
        // open() also returns after a failed load. A fatal failure here keeps the test body from
        // running, where shown() is dereferenced without a check.
        ASSERT_TRUE(shown());
    }

    /// Sends the update and waits for its closing state (a loaded state without progress).
    std::vector<IssueDetailsState> update(IssueDetailsScreenEvent event)
    {
        // The recorder exists before the event is sent, so the progress state is among those it
        // returns.
        StateRecorder recorder(details());
        send(std::move(event), [](const IssueDetailsState &state) {
            const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
            // A progress state has fieldLoading set and a reload has isLoading set, so neither
            // ends the wait. An update that the site refuses ends it as well, because it too
            // closes with a loaded state, one that carries an error message.
            return loaded && !loaded->fieldLoading && !loaded->isLoading;
        });
        return recorder.states();
    }

    /// The progress state named the field, then the closing state ends the update.
    static void expectProgressThenClosing(const std::vector<IssueDetailsState> &states, const QString &fieldId,
                                          bool updateIssueList)
    {
        // With fewer than two states the first and the last would be the same one, and progress
        // could not be told from closing.
        ASSERT_GE(states.size(), 2u);
        const auto &progress = std::get<IssueDetailsLoaded>(states.front());
        ASSERT_TRUE(progress.fieldLoading);
        EXPECT_EQ(progress.fieldLoading->id, fieldId);
        const auto &closing = std::get<IssueDetailsLoaded>(states.back());
        EXPECT_FALSE(closing.fieldLoading);
        // The cases below expect true after a successful change of votes, watches, assignee,
        // status or attachments. They expect false after a refused one, and for issue links,
        // sub-tasks and logged work even on success.
        EXPECT_EQ(closing.updateIssueList, updateIssueList);
    }

    // The watchers and assignee requests follow this version, while the votes and attachment
    // requests are expected under version 2 on both sites.
    QString version() const { return cloud() ? QStringLiteral("3") : QStringLiteral("2"); }

    /// The users in a value's list member.
    static int countIn(const boost::json::value &value, const char *list)
    {
        // A missing list gives -1 and an empty one 0, so a check for zero users cannot pass
        // because the member is absent.
        const auto *items = value.is_object() ? value.get_object().if_contains(list) : nullptr;
        return items && items->is_array() ? int(items->get_array().size()) : -1;
    }
};

TEST_P(DetailsUpdatesTest, VotingAndWithdrawingKeepTheThreeCopiesInStep)
{
    auto states = update(VoteFieldRequest{});
    expectProgressThenClosing(states, QStringLiteral("votes"), true);
    // The path may have been asked before this update, so the last request is the one to look at.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/votes")).last().method, "POST");
    // The three copies are the typed votes on the issue object, the field in the response and the
    // field in the view. Each has to be updated, since they are separate values.
    EXPECT_EQ(issue->fields->votes->votes, 1);
    EXPECT_TRUE(issue->fields->votes->hasVoted.value_or(false));
    EXPECT_EQ(countIn(master(QStringLiteral("votes")).value, "voters"), 1);
    EXPECT_EQ(master(QStringLiteral("votes")).value.at("votes"), 1);
    EXPECT_EQ(view(QStringLiteral("votes"))->field.value, master(QStringLiteral("votes")).value);

    // Another voter besides the user: withdrawing removes exactly one.
    auto &votes = stored(QStringLiteral("TRL-1"))["fields"].as_object()["votes"].as_object();
    votes["voters"].as_array().push_back(*jira->seed()->user(QStringLiteral("alex")));
    // The count is stored apart from the list, so it is raised by hand to match the two voters:
    // the user, added by the vote above, and the one just pushed.
    votes["votes"] = 2;
    // The refresh brings the edited record in. The user's vote is still part of it, so the next
    // request withdraws instead of voting again.
    open(QStringLiteral("TRL-1"), true);
    // The view shows the voters answer; the master copy keeps the field as it came.
    ASSERT_EQ(countIn(view(QStringLiteral("votes"))->field.value, "voters"), 2);
    states = update(VoteFieldRequest{});
    expectProgressThenClosing(states, QStringLiteral("votes"), true);
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/votes")).last().method, "DELETE");
    EXPECT_EQ(countIn(master(QStringLiteral("votes")).value, "voters"), 1);
    EXPECT_EQ(issue->fields->votes->voters.size(), 1);
    EXPECT_EQ(issue->fields->votes->voters.first().displayName, QStringLiteral("Alex Rivera"));
    EXPECT_EQ(issue->fields->votes->votes, 1);
}

// A site that withholds the voters still counts them: the count moves by one from where it was.
TEST_P(DetailsUpdatesTest, AVoteMovesTheCountByOneWhenTheVotersAreWithheld)
{
    auto &votes = stored(QStringLiteral("TRL-1"))["fields"].as_object()["votes"].as_object();
    // A count of 7 beside an empty list stands for the withheld voters. Voting must give 7 + 1 = 8
    // and withdrawing 7 again; a count taken from the length of the list would give 1 and then 0.
    votes["votes"] = 7;
    votes["voters"] = boost::json::array();
    votes["hasVoted"] = false;
    open(QStringLiteral("TRL-1"), true);
    ASSERT_EQ(issue->fields->votes->votes, 7);
    update(VoteFieldRequest{});
    EXPECT_EQ(issue->fields->votes->votes, 8);
    EXPECT_EQ(master(QStringLiteral("votes")).value.at("votes"), 8);
    EXPECT_EQ(countIn(master(QStringLiteral("votes")).value, "voters"), 1) << "the user joins the voters shown";
    update(VoteFieldRequest{});
    EXPECT_EQ(issue->fields->votes->votes, 7);
    EXPECT_EQ(view(QStringLiteral("votes"))->field.value.at("votes"), 7);
}

// The user's own record links to the user with the name encoded, whatever it holds.
TEST_P(DetailsUpdatesTest, TheUsersSelfLinkEncodesTheirName)
{
    // The component is already open at this point. It gets the user through a function that reads
    // this member, so the new name is used without opening the issue again.
    if (cloud())
        user->accountId = QStringLiteral("5b10&x=1");
    else
        user->username = QStringLiteral("o'neil & co");
    update(VoteFieldRequest{});
    // The array is copied, not bound by reference: the field that master() returns is a temporary
    // and is gone at the end of this statement.
    const boost::json::array voters = master(QStringLiteral("votes")).value.at("voters").as_array();
    ASSERT_FALSE(voters.empty());
    // Left as they are, the & would end the parameter and begin another. Encoded, 5b10&x=1 becomes
    // 5b10%26x%3D1, and in the Data Center name the apostrophe and the spaces are encoded as well.
    const QString expected = jira->baseUrl().toString()
        + (cloud() ? QStringLiteral("/rest/api/2/user?accountId=5b10%26x%3D1")
                   : QStringLiteral("/rest/api/2/user?username=o%27neil%20%26%20co"));
    EXPECT_EQ(voters.back().at("self").as_string(), expected.toStdString());
}

TEST_P(DetailsUpdatesTest, AFailedVoteShowsItsMessageAndChangesNothing)
{
    // The master copy and the view are remembered separately, because the view may hold the voters
    // answer while the master copy holds the field as it was loaded. Both are copies, as the
    // update replaces the state they come from.
    const boost::json::value before = master(QStringLiteral("votes")).value;
    const boost::json::value shownBefore = view(QStringLiteral("votes"))->field.value;
    jira->addFault("POST", QStringLiteral("/rest/api/2/issue/TRL-1/votes"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, "You cannot vote for this issue")));
    const auto states = update(VoteFieldRequest{});
    // A refused vote closes like a successful one, with a loaded state. Just the message and the
    // false list flag tell them apart.
    expectProgressThenClosing(states, QStringLiteral("votes"), false);
    EXPECT_EQ(shown()->errorMessage, QStringLiteral("You cannot vote for this issue"));
    EXPECT_EQ(master(QStringLiteral("votes")).value, before);
    EXPECT_EQ(view(QStringLiteral("votes"))->field.value, shownBefore);
}

TEST_P(DetailsUpdatesTest, WatchCountsFollowTheList)
{
    // The demo user watches TRL-1 alone.
    auto states = update(UpdateWatch{});
    // Since the user already watches the issue, the first update removes the watch and takes the
    // count from 1 to 0; the second one adds it back.
    expectProgressThenClosing(states, QStringLiteral("watches"), true);
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-1/watchers").arg(version())).last().method, "DELETE");
    EXPECT_EQ(issue->fields->watches->watchCount, 0);
    // The fallback is true so that a missing flag fails the check as well; it has to be present
    // and false.
    EXPECT_FALSE(issue->fields->watches->isWatching.value_or(true));
    EXPECT_EQ(master(QStringLiteral("watches")).value.at("watchCount"), 0);

    states = update(UpdateWatch{});
    expectProgressThenClosing(states, QStringLiteral("watches"), true);
    const auto added = jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-1/watchers").arg(version())).last();
    EXPECT_EQ(added.method, "POST");
    // The body is a bare JSON string, quotes included: the account id on Cloud and the user name
    // on Data Center.
    EXPECT_EQ(added.body, cloud() ? QByteArray("\"5b10ac8d82e05b22cc7d4ef5\"") : QByteArray("\"demo\""));
    EXPECT_EQ(issue->fields->watches->watchCount, 1);
    EXPECT_EQ(countIn(view(QStringLiteral("watches"))->field.value, "watchers"), 1);
}

TEST_P(DetailsUpdatesTest, WatchingWithoutKnownWatchersAsksForThemFirst)
{
    // The fault answers one request, the one made while the issue loads. The details then open
    // without known watchers, and the later GET is answered normally.
    jira->addFault("GET", QStringLiteral("/rest/api/%1/issue/TRL-2/watchers").arg(version()),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "busy")).times(1));
    open(QStringLiteral("TRL-2"));
    // The number of requests so far is also the index of the first one that the update makes.
    const auto asked = jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-2/watchers").arg(version())).size();
    const auto states = update(UpdateWatch{});
    expectProgressThenClosing(states, QStringLiteral("watches"), true);
    const auto requests = jira->requestsTo(QStringLiteral("/rest/api/%1/issue/TRL-2/watchers").arg(version()));
    // The update makes two requests: a GET for the watchers, then the change itself. The change is
    // a POST or a DELETE depending on whether the user turns out to watch, so the test just rules
    // out a second GET.
    ASSERT_EQ(requests.size(), asked + 2);
    EXPECT_EQ(requests[asked].method, "GET");
    EXPECT_NE(requests[asked + 1].method, "GET");
}

TEST_P(DetailsUpdatesTest, AssigningWritesTheUserOrToastsTheFailure)
{
    // The seed record is rendered for the site's API version before it is parsed, so the user has
    // the form that version's answers give.
    const model::JiraUser alex = model::JiraUser::fromJson(
        boost::json::parse(jira->render(*jira->seed()->user(QStringLiteral("alex")), version()).toStdString()));
    auto states = update(UpdateAssignee{alex});
    expectProgressThenClosing(states, QStringLiteral("assignee"), true);
    EXPECT_EQ(issue->fields->assignee->displayName, QStringLiteral("Alex Rivera"));
    EXPECT_EQ(master(QStringLiteral("assignee")).value.at("displayName"), "Alex Rivera");
    EXPECT_EQ(view(QStringLiteral("assignee"))->field.value, master(QStringLiteral("assignee")).value);

    // Added after the first assignment has succeeded, so there is an earlier assignee that the
    // refused one must leave in place.
    jira->addFault("PUT", QStringLiteral("/rest/api/%1/issue/TRL-1/assignee").arg(version()),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "User cannot be assigned")));
    // A copy with another id, name and display name is enough, as the site refuses the request and
    // the remaining members are not looked at.
    model::JiraUser sam = alex;
    sam.accountId = QStringLiteral("5c2e8b1f0a4d7e3b9c6f1a20");
    sam.name = QStringLiteral("sam");
    sam.displayName = QStringLiteral("Sam Okafor");
    states = update(UpdateAssignee{sam});
    expectProgressThenClosing(states, QStringLiteral("assignee"), false);
    EXPECT_EQ(shown()->errorMessage, QStringLiteral("User cannot be assigned"));
    EXPECT_EQ(issue->fields->assignee->displayName, QStringLiteral("Alex Rivera"));
}

TEST_P(DetailsUpdatesTest, StatusAndCommentsShowChangesMadeElsewhere)
{
    // The status comes from the fake's own records, where this id has the name Done that is
    // checked below.
    model::Status done = model::Status::fromJson(*jira->seed()->status(QStringLiteral("10001")));
    auto states = update(UpdateStatus{done});
    expectProgressThenClosing(states, QStringLiteral("status"), true);
    EXPECT_EQ(issue->fields->status->name, QStringLiteral("Done"));
    EXPECT_EQ(master(QStringLiteral("status")).value.at("name"), "Done");

    const int before = shown()->commentsCount;
    model::Comment page;
    // Two comments, the first with an id by which it can be recognised later, both in the original
    // issue and in its copy.
    page.comments = QList<model::Comments>(2);
    page.comments->first().id = QStringLiteral("10");
    issue->fields->comment = page;
    // As a list's search answer brings it, with its comment page.
    issue->fields->fields = std::make_shared<boost::json::object>(boost::json::object{
        {"summary", "Listed"}, {"comment", {{"comments", boost::json::array{}}, {"maxResults", 2}, {"total", 2}}}});
    states = update(UpdateComments{5});
    ASSERT_EQ(states.size(), 2u);
    // The first state still has the old count; the new one arrives with the closing state.
    EXPECT_EQ(std::get<IssueDetailsLoaded>(states.front()).commentsCount, before);
    EXPECT_EQ(shown()->commentsCount, 5);
    EXPECT_TRUE(shown()->updateIssueList);
    // The issue the list shares keeps its comments.
    ASSERT_TRUE(issue->fields->comment && issue->fields->comment->comments);
    // The update carries a number and no comments. The issue therefore keeps its list of two,
    // although the count shown is now 5.
    ASSERT_EQ(issue->fields->comment->comments->size(), 2);
    EXPECT_EQ(issue->fields->comment->comments->first().id, QStringLiteral("10"));
    // The list beside the details takes a copy whose comment page totals the five.
    const model::IssuePtr counted = shown()->issue;
    // The state has to hold a different object. The original is shared, so a total written into it
    // would change the list's record without the list being told.
    ASSERT_TRUE(counted && counted != issue);
    EXPECT_EQ(counted->key, issue->key);
    EXPECT_EQ(counted->fields->fields->at("comment").at("total"), 5);
    EXPECT_EQ(issue->fields->fields->at("comment").at("total"), 2) << "the shared record is not written";
    // Members other than the comment page must survive the copying, or the row in the list would
    // lose them.
    EXPECT_EQ(counted->fields->fields->at("summary"), "Listed");
    ASSERT_TRUE(counted->fields->comment && counted->fields->comment->comments);
    EXPECT_EQ(counted->fields->comment->comments->first().id, QStringLiteral("10"));
}

TEST_P(DetailsUpdatesTest, DeletingAnAttachmentOrALink)
{
    // The reference leads into the fake's store and is read again at the end, to see that the
    // deletion reached the site and not just the component.
    auto &fields = stored(QStringLiteral("TRL-1"))["fields"].as_object();
    fields["attachment"] = boost::json::array{boost::json::object{
        {"self", "{baseUrl}/rest/api/2/attachment/900"}, {"id", "900"}, {"filename", "log.txt"}, {"size", 12},
        {"mimeType", "text/plain"}, {"content", "{baseUrl}/secure/attachment/900/log.txt"}}};
    open(QStringLiteral("TRL-1"), true);
    const model::InstanceField attachments = master(QStringLiteral("attachment"));
    const model::Attachment file = model::Attachment::fromJson(attachments.value.at(0));

    // With times(1) the first deletion is refused and the second one reaches the store.
    jira->addFault("DELETE", QStringLiteral("/rest/api/2/attachment/900"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, "No permission")).times(1));
    auto states = update(DeleteAttachment{file, attachments});
    expectProgressThenClosing(states, QStringLiteral("attachment"), false);
    EXPECT_EQ(shown()->errorMessage, QStringLiteral("No permission"));
    EXPECT_EQ(master(QStringLiteral("attachment")).value.as_array().size(), 1u);

    // The same event is sent again. The field copied before the refusal is still right, because
    // the refusal changed nothing.
    states = update(DeleteAttachment{file, attachments});
    expectProgressThenClosing(states, QStringLiteral("attachment"), true);
    EXPECT_TRUE(master(QStringLiteral("attachment")).value.as_array().empty());
    // The list has to be there and be empty; a missing list would mean that the attachments are
    // unknown, not that there are none.
    EXPECT_TRUE(issue->fields->attachment && issue->fields->attachment->isEmpty());
    EXPECT_TRUE(fields["attachment"].as_array().empty()) << "the site deleted it";

}

TEST_P(DetailsUpdatesTest, ALinkedIssuesStatusThenTheLinkDeleted)
{
    auto &fields = stored(QStringLiteral("TRL-1"))["fields"].as_object();
    // The linked issue comes with a summary and no status, so the update has to add the member and
    // cannot rely on replacing one.
    fields["issuelinks"] = boost::json::array{boost::json::object{
        {"id", "77"},
        {"type", boost::json::object{{"id", "10000"}, {"name", "Blocks"}, {"inward", "is blocked by"}, {"outward", "blocks"}}},
        {"outwardIssue", boost::json::object{{"id", "10002"}, {"key", "TRL-2"},
                                             {"fields", boost::json::object{{"summary", "Second"}}}}}}};
    open(QStringLiteral("TRL-1"), true);
    const model::Status done = model::Status::fromJson(*jira->seed()->status(QStringLiteral("10001")));
    auto states = update(UpdateIssueLinkStatus{QStringLiteral("77"), master(QStringLiteral("issuelinks")), done});
    expectProgressThenClosing(states, QStringLiteral("issuelinks"), false);
    EXPECT_EQ(master(QStringLiteral("issuelinks")).value.at(0).at("outwardIssue").at("fields").at("status").at("name"),
              "Done");
    EXPECT_EQ(view(QStringLiteral("issuelinks"))->field.value, master(QStringLiteral("issuelinks")).value);

    // The field is read anew, so the deletion starts from the value that already holds the linked
    // issue's new status.
    states = update(DeleteIssueLink{QStringLiteral("77"), master(QStringLiteral("issuelinks"))});
    expectProgressThenClosing(states, QStringLiteral("issuelinks"), false);
    EXPECT_TRUE(master(QStringLiteral("issuelinks")).value.as_array().empty());
    EXPECT_TRUE(fields["issuelinks"].as_array().empty()) << "the site deleted it";
}

// A sub-task moved from its card: only that sub-task takes the status, in the
// master copy and the view; the issue itself keeps its own.
TEST_P(DetailsUpdatesTest, ASubtasksNewStatusGoesToThatSubtaskAlone)
{
    open(QStringLiteral("TRL-11"));
    const model::InstanceField subtasks = master(QStringLiteral("subtasks"));
    ASSERT_TRUE(subtasks.value.is_array());
    ASSERT_EQ(subtasks.value.as_array().size(), 2u);
    const boost::json::value first = subtasks.value.at(0);
    // The second sub-task is the one moved, so an update that simply took the first entry would
    // fail here.
    const model::IssuePtr second = model::Issue::fromJson(subtasks.value.at(1));
    const model::Status done = model::Status::fromJson(*jira->seed()->status(QStringLiteral("10001")));
    // If it were Done already, the check after the update would pass without anything having
    // changed.
    ASSERT_NE(subtasks.value.at(1).at("fields").at("status").at("name"), "Done");
    const boost::json::value ownStatus = master(QStringLiteral("status")).value;

    const auto states = update(UpdateSubtaskStatus{subtasks, done, second});
    expectProgressThenClosing(states, QStringLiteral("subtasks"), false);
    // The reference is bound to a member of the temporary that master() returns, which keeps the
    // whole field alive to the end of the test.
    const boost::json::value &changed = master(QStringLiteral("subtasks")).value;
    EXPECT_EQ(changed.at(1).at("fields").at("status").at("name"), "Done");
    // The key shows that the entry is still the same sub-task in the same place, with nothing but
    // its status replaced.
    EXPECT_EQ(changed.at(1).at("key"), subtasks.value.at(1).at("key"));
    EXPECT_EQ(changed.at(0), first) << "the other sub-task keeps its status";
    EXPECT_EQ(view(QStringLiteral("subtasks"))->field.value, changed);
    EXPECT_EQ(master(QStringLiteral("status")).value, ownStatus);
}

// Files added elsewhere: the attachments are read again, by the attachment field
// alone; a list changed in the attachments page is shown as it was handed back.
TEST_P(DetailsUpdatesTest, AttachmentsAreReadAgainOrTakenFromTheAttachmentsPage)
{
    const boost::json::object file{{"self", "{baseUrl}/rest/api/2/attachment/901"}, {"id", "901"}, {"filename", "trace.log"},
                                   {"size", 40}, {"mimeType", "text/plain"}, {"content", "{baseUrl}/secure/attachment/901/trace.log"}};
    // Written straight to the store with no open() after it, so the component can learn of the
    // file just by its own read.
    stored(QStringLiteral("TRL-1"))["fields"].as_object()["attachment"] = boost::json::array{file};
    // Loading the issue reads the same path. Clearing the log leaves the update's request as the
    // single one counted below.
    jira->clearRequests();
    auto states = update(UpdateAttachment{});
    expectProgressThenClosing(states, QStringLiteral("attachment"), true);
    // The details are read in the older API on both sites: it renders the fields.
    const auto reads = jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1"));
    ASSERT_EQ(reads.size(), 1);
    // The read is narrowed to the attachment field, so the issue's other fields are not loaded
    // again.
    EXPECT_EQ(reads.constFirst().queryValue(QStringLiteral("fields")), QStringLiteral("attachment"));
    EXPECT_EQ(reads.constFirst().queryValue(QStringLiteral("expand")), QStringLiteral("renderedFields,names,schema,operations,changelog"));
    const boost::json::value &read = master(QStringLiteral("attachment")).value;
    ASSERT_EQ(read.as_array().size(), 1u);
    EXPECT_EQ(read.at(0).at("filename"), "trace.log");
    EXPECT_EQ(view(QStringLiteral("attachment"))->field.value, read);
    ASSERT_TRUE(issue->fields->attachment);
    ASSERT_EQ(issue->fields->attachment->size(), 1);
    EXPECT_EQ(issue->fields->attachment->first().filename, QStringLiteral("trace.log"));

    // Both entries start from the same file; the second gets its own id and name so that the two
    // can be told apart and their order checked.
    QList<model::Attachment> kept{model::Attachment::fromJson(read.at(0)), model::Attachment::fromJson(read.at(0))};
    kept.last().id = QStringLiteral("902");
    kept.last().filename = QStringLiteral("second.log");
    // This event brings the whole list along, unlike the one above, which makes the component ask
    // the site.
    states = update(UpdateAttachments{kept, master(QStringLiteral("attachment"))});
    expectProgressThenClosing(states, QStringLiteral("attachment"), true);
    const boost::json::value &taken = master(QStringLiteral("attachment")).value;
    ASSERT_EQ(taken.as_array().size(), 2u);
    EXPECT_EQ(taken.at(1).at("filename"), "second.log");
    EXPECT_EQ(view(QStringLiteral("attachment"))->field.value, taken);
    ASSERT_EQ(issue->fields->attachment->size(), 2);
    EXPECT_EQ(issue->fields->attachment->last().id, QStringLiteral("902"));
}

// A watcher list chosen on the watchers screen: the list, its count and whether
// the user is among it reach the master copy, the view and the issue.
TEST_P(DetailsUpdatesTest, ANewWatcherListSaysWhetherTheUserWatchesAndCountsItself)
{
    const model::Watcher alex = model::Watcher::fromJson(
        boost::json::parse(jira->render(*jira->seed()->user(QStringLiteral("alex")), version()).toStdString()));
    const model::Watcher me = model::Watcher::fromJson(
        boost::json::parse(jira->render(*jira->seed()->user(QStringLiteral("demo")), version()).toStdString()));
    auto states = update(UpdateWatchers{{alex}});
    expectProgressThenClosing(states, QStringLiteral("watches"), true);
    boost::json::value watches = master(QStringLiteral("watches")).value;
    EXPECT_EQ(watches.at("isWatching"), false);
    // The count was 1 before as well, when the user alone was watching. It is the flag and the
    // name that show the list was replaced.
    EXPECT_EQ(watches.at("watchCount"), 1);
    ASSERT_EQ(countIn(watches, "watchers"), 1);
    EXPECT_EQ(watches.at("watchers").at(0).at("displayName"), "Alex Rivera");
    EXPECT_EQ(view(QStringLiteral("watches"))->field.value, watches);
    EXPECT_FALSE(issue->fields->watches->isWatching.value_or(true));
    EXPECT_EQ(issue->fields->watches->watchCount, 1);

    states = update(UpdateWatchers{{alex, me}});
    expectProgressThenClosing(states, QStringLiteral("watches"), true);
    watches = master(QStringLiteral("watches")).value;
    EXPECT_EQ(watches.at("isWatching"), true);
    // The count follows the length of the list handed over, here two users, and the flag turns
    // true because the user is one of them.
    EXPECT_EQ(watches.at("watchCount"), 2);
    EXPECT_EQ(countIn(watches, "watchers"), 2);
    EXPECT_TRUE(issue->fields->watches->isWatching.value_or(false));
    EXPECT_EQ(issue->fields->watches->watchCount, 2);
}

TEST_P(DetailsUpdatesTest, FirstWorkLoggedOnAFieldWithoutValue)
{
    // Time tracking on the issue's screen, nothing logged yet: Jira sends it empty.
    (*jira->seed()->issue(QStringLiteral("TRL-1")))["fields"].as_object()["timetracking"] = boost::json::object();
    open(QStringLiteral("TRL-1"), true);
    // An empty object must still produce a view; without one there would be nothing for the logged
    // work to appear in.
    ASSERT_TRUE(view(QStringLiteral("timetracking")));
    model::TimeTracking logged;
    logged.timeSpent = QStringLiteral("1h");
    // The text and the seconds give the same time: 1h is 3600 seconds.
    logged.timeSpentSeconds = 3600;
    auto states = update(UpdateLogwork{logged});
    expectProgressThenClosing(states, QStringLiteral("timetracking"), false);
    EXPECT_EQ(master(QStringLiteral("timetracking")).value.at("timeSpentSeconds"), 3600);
    EXPECT_EQ(view(QStringLiteral("timetracking"))->field.value, master(QStringLiteral("timetracking")).value);

    StateRecorder recorder(details());
    // A repeated value emits no state, so update() would wait for one in vain. The comment count
    // sent behind it gives the test something to wait for.
    details().add(UpdateLogwork{logged});
    details().add(UpdateComments{3});
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown()->commentsCount == 3; }));
    EXPECT_EQ(recorder.states().size(), 1u) << "the same time tracking again emits nothing";
}

TEST_P(DetailsUpdatesTest, AFreshIssueChangesTheViewsAndTheMasterCopy)
{
    auto fresh = std::make_shared<model::Issue>(*issue);
    // Copying the issue copies the pointer to its fields and not the fields. Without this second
    // copy the new assignee would be written into the issue the component already holds.
    fresh->fields = std::make_shared<model::Fields>(*issue->fields);
    model::Assignee sam;
    sam.displayName = QStringLiteral("Sam Okafor");
    sam.accountId = QStringLiteral("5c2e8b1f0a4d7e3b9c6f1a20");
    fresh->fields->assignee = sam;
    const auto states = update(UpdateIssue{fresh});
    ASSERT_FALSE(states.empty());
    // A whole issue is announced with isLoading and not with the name of a field, so
    // expectProgressThenClosing() does not fit here.
    EXPECT_TRUE(std::get<IssueDetailsLoaded>(states.front()).isLoading);
    // The component takes over the very object it was given, so the pointers are compared and not
    // the contents.
    EXPECT_EQ(shown()->issue, fresh);
    EXPECT_FALSE(shown()->updateIssueList);
    EXPECT_EQ(view(QStringLiteral("assignee"))->field.value.at("displayName"), "Sam Okafor");
    EXPECT_EQ(master(QStringLiteral("assignee")).value, view(QStringLiteral("assignee"))->field.value)
        << "a later update starts from the fresh value";
}

// A TEST_P case runs only when its suite is instantiated with parameters, so the cases above
// depend on this line.
TRELLIQ_BOTH_DEPLOYMENTS(DetailsUpdatesTest);

} // namespace

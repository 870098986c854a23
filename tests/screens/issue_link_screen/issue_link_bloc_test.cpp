/*
 * Tests linking an issue to others, from loading the link types through choosing a wording and
 * picking issues to sending the links and a comment. The fixture runs the bloc against the fake
 * Jira server, with a recorder that keeps the states it emits. Tests send one event at a time and
 * wait for the state to settle, then compare the shown state with what the server received and now
 * stores. Both sides matter, since a message of success alone would not prove that a link points
 * the right way.
 */
#include "issue_list_site.h"

#include "core_widgets/fields/models/markdown_field_model.h"
#include "screens/issue_link_screen/issue_link_bloc.h"
#include "screens/issue_link_screen/link_type_entries.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/link_routes.h"
#include "support/fake_jira/seed_data.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// A ticket as the picker hands it over. isUploadedSuccessfully is left untouched, because linking
// is what fills it in.
model::IssuePickerTicket pickedTicket(const char *key)
{
    model::IssuePickerTicket ticket;
    ticket.key = QString::fromLatin1(key);
    ticket.summaryText = QStringLiteral("Summary of ") + QString::fromLatin1(key);
    ticket.isSelected = true;
    return ticket;
}

std::shared_ptr<MarkdownFieldModel> commentWith(const QString &text)
{
    auto comment = std::make_shared<MarkdownFieldModel>(QStringLiteral("comment"), QStringLiteral("Comment"));
    comment->text = text;
    return comment;
}

// The recorder is built on the bloc, so it is created after it in SetUp and released before it in
// TearDown.
class IssueLinkBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<IssueLinkBloc>(*api);
        recorder = std::make_unique<StateRecorder<IssueLinkBloc>>(*bloc);
    }
    void TearDown() override
    {
        recorder.reset();
        bloc.reset();
    }

    QString rest(const QString &path) const
    {
        return (cloud() ? QStringLiteral("/rest/api/3") : QStringLiteral("/rest/api/2")) + path;
    }
    QList<fake_jira::RecordedRequest> linkRequests() const { return jira->requestsTo(QStringLiteral("/rest/api/2/issueLink")); }
    // Matches the end of the path, so a comment is found whichever API version stands in front of
    // it.
    QList<fake_jira::RecordedRequest> commentRequests() const
    {
        QList<fake_jira::RecordedRequest> posts;
        for (const auto &request : jira->requests()) {
            if (request.method == "POST" && request.path.endsWith(u"/issue/TRL-1/comment"))
                posts << request;
        }
        return posts;
    }

    /// Sends the event and waits for a loaded state that is not linking.
    void send(IssueLinkEvent event)
    {
        // Taken before the event is added. Without this count, a loaded state left from the
        // previous event would end the wait at once.
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        ASSERT_TRUE(waitUntil([&] {
            const auto *shown = std::get_if<IssueLinkLoaded>(&bloc->state());
            return recorder->states().size() > before && shown && !shown->linking;
        }));
    }

    // Throws if the state is not a loaded one. The reference points into the bloc's current state,
    // so read it again after each event instead of keeping it.
    const IssueLinkLoaded &shown() const { return std::get<IssueLinkLoaded>(bloc->state()); }

    // Loads TRL-1's link types and selects the entry with this wording; an unknown wording fails
    // the test.
    void openAndChoose(const QString &wording)
    {
        send(LoadIssueLink{QStringLiteral("TRL-1")});
        for (const model::IssueLinkType &entry : shown().entries) {
            // Returns right after sending, because the event can replace the very state whose
            // entries the loop is walking through.
            if (issue_link::entryText(entry) == wording)
                return send(SelectIssueLinkType{entry});
        }
        FAIL() << "no entry " << wording.toStdString();
    }

    /// The wordings the issue's links show, as "wording KEY", sorted: the requests run side by side.
    QStringList linksOf(const QString &key) const
    {
        QStringList shownLinks;
        // Reads the server's own data and not the bloc's state, so it shows the link as stored on
        // either issue.
        const boost::json::object *issue = jira->seed()->issue(key);
        for (const auto &link : issue->at("fields").at("issuelinks").as_array()) {
            const auto &object = link.as_object();
            // A link names the other issue under outwardIssue or inwardIssue, and the wording has
            // to come from the same side. With outwardIssue TRL-2 and the type Blocks, the result
            // is "blocks TRL-2".
            const bool outward = object.contains("outwardIssue");
            const auto &other = object.at(outward ? "outwardIssue" : "inwardIssue").at("key").as_string();
            const auto &words = object.at("type").at(outward ? "outward" : "inward").as_string();
            shownLinks << QString::fromUtf8(words.data(), qsizetype(words.size())) + u' '
                              + QString::fromUtf8(other.data(), qsizetype(other.size()));
        }
        shownLinks.sort();
        return shownLinks;
    }

    BlocPtr<IssueLinkBloc> bloc;
    std::unique_ptr<StateRecorder<IssueLinkBloc>> recorder;
};

TEST_P(IssueLinkBlocTest, OffersTheSitesWordingsAndMovesTheSelection)
{
    send(LoadIssueLink{QStringLiteral("TRL-1")});
    QStringList wordings;
    for (const model::IssueLinkType &entry : shown().entries)
        wordings << issue_link::entryText(entry);
    // Each type gives its inward wording and then its outward one, except "relates to", which is
    // offered once.
    EXPECT_EQ(wordings, (QStringList{"is blocked by", "blocks", "is cloned by", "clones", "is duplicated by",
                                     "duplicates", "relates to"}));
    EXPECT_FALSE(shown().message);
    EXPECT_FALSE(issue_link::selectedEntry(shown().entries));

    // Picks "blocks" and then "clones". Only the second may remain selected.
    send(SelectIssueLinkType{shown().entries.at(1)});
    send(SelectIssueLinkType{shown().entries.at(3)});
    EXPECT_EQ(issue_link::entryText(*issue_link::selectedEntry(shown().entries)), QStringLiteral("clones"));
    // Every loaded state after the first comes after an initial one.
    ASSERT_EQ(recorder->states().size(), 5u);
    // Loading records one loaded state, and each of the two selections an initial and a loaded
    // one, which makes five. Loaded states therefore sit at the even positions 0, 2 and 4.
    for (std::size_t i = 0; i < recorder->states().size(); ++i)
        EXPECT_EQ(std::holds_alternative<IssueLinkLoaded>(recorder->states().at(i)), i % 2 == 0) << i;
}

TEST_P(IssueLinkBlocTest, LinkingWithoutATypeOrWithoutIssuesAsksForThemAndSendsNothing)
{
    send(LoadIssueLink{QStringLiteral("TRL-1")});
    // An issue is picked but no type is chosen, which is the first of the two gaps.
    send(SelectIssues{{pickedTicket("TRL-2")}});
    send(LinkIssue{commentWith(QStringLiteral("a note"))});
    EXPECT_EQ(shown().message, IssueLinkBloc::fillAllRequiredField);

    send(SelectIssueLinkType{shown().entries.at(0)});
    // Now the type is set and the issues are gone. The ticket is built anew, so the removal cannot
    // depend on it being the same object as the one picked.
    send(RemoveIssue{pickedTicket("TRL-2")});
    EXPECT_TRUE(shown().picked.isEmpty());
    send(LinkIssue{commentWith(QStringLiteral("a note"))});
    EXPECT_EQ(shown().message, IssueLinkBloc::fillAllRequiredField);
    EXPECT_TRUE(linkRequests().isEmpty());
    EXPECT_TRUE(commentRequests().isEmpty());
}

// Three issues are linked and the server refuses the middle one. The others must still be linked,
// each ticket must carry its own result, and the comment must still be sent.
TEST_P(IssueLinkBlocTest, EachPickedIssueGetsItsOwnOutcomeAndTheCommentFollows)
{
    fake_jira::IssueLinkRoutes::refuseLinksWith(*jira, QStringLiteral("TRL-3"));
    openAndChoose(QStringLiteral("blocks"));
    send(SelectIssues{{pickedTicket("TRL-2"), pickedTicket("TRL-3"), pickedTicket("OPS-1")}});
    // The event records an initial state at this index and the linking state right after it, hence
    // before + 1 below.
    const std::size_t before = recorder->states().size();
    send(LinkIssue{commentWith(QStringLiteral("Linked for the release"))});

    // Linking, then the outcome.
    const auto &linking = std::get<IssueLinkLoaded>(recorder->states().at(before + 1));
    EXPECT_TRUE(linking.linking);
    EXPECT_EQ(shown().message, IssueLinkBloc::partlyLinked) << "one refusal is no success";
    QList<std::optional<bool>> outcomes;
    for (const model::IssuePickerTicket &ticket : shown().picked)
        outcomes << ticket.isUploadedSuccessfully;
    // Results stand in the order the issues were picked, whichever request was answered first.
    EXPECT_EQ(outcomes, (QList<std::optional<bool>>{true, false, true}));
    EXPECT_EQ(linkRequests().size(), 3);

    // "TRL-1 blocks TRL-2", as the screen read, held on both issues.
    EXPECT_EQ(linksOf(QStringLiteral("TRL-1")), (QStringList{"blocks OPS-1", "blocks TRL-2"}));
    EXPECT_EQ(linksOf(QStringLiteral("TRL-2")), QStringList{QStringLiteral("is blocked by TRL-1")});
    EXPECT_TRUE(linksOf(QStringLiteral("TRL-3")).isEmpty());

    // One comment goes to TRL-1 for the whole batch, not one for each link.
    ASSERT_EQ(commentRequests().size(), 1);
    EXPECT_TRUE(commentRequests().at(0).body.contains("Linked for the release"));
}

TEST_P(IssueLinkBlocTest, AnInwardWordingPutsThePickedIssueFirstAndAnEmptyCommentSendsNothing)
{
    openAndChoose(QStringLiteral("is blocked by"));
    send(SelectIssues{{pickedTicket("TRL-2")}});
    send(LinkIssue{commentWith(QString())});
    // With "is blocked by", TRL-2 is the blocking side, so TRL-1 must show the inward wording.
    // Swapped ends would read "blocks TRL-2".
    EXPECT_EQ(linksOf(QStringLiteral("TRL-1")), QStringList{QStringLiteral("is blocked by TRL-2")});
    EXPECT_EQ(shown().picked.at(0).isUploadedSuccessfully, std::optional<bool>(true));
    EXPECT_EQ(shown().message, IssueLinkBloc::success);
    EXPECT_TRUE(commentRequests().isEmpty());
}

TEST_P(IssueLinkBlocTest, TypesThatDoNotLoadLeaveTheInitialStateUntilLinkIsTapped)
{
    jira->addFault("GET", QStringLiteral("/rest/api/2/issueLinkType"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    // Added directly, because send waits for a loaded state and the failed load never emits one.
    bloc->add(LoadIssueLink{QStringLiteral("TRL-1")});
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/api/2/issueLinkType")).isEmpty(); }));
    // The missing type makes the bloc emit a loaded state with the message but no entries, which
    // is what this send waits for.
    send(LinkIssue{commentWith(QString())});
    ASSERT_EQ(recorder->states().size(), 1u) << "the failed load emitted nothing";
    EXPECT_TRUE(shown().entries.isEmpty());
    EXPECT_EQ(shown().message, IssueLinkBloc::fillAllRequiredField);
}

TEST_P(IssueLinkBlocTest, ClosingWhileALinkIsUnderWayTouchesNothingWhenItAnswers)
{
    // Holds back the server's answer until release is called, which lets the test close the bloc
    // at a known point.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", QStringLiteral("/rest/api/2/issueLink"), fake_jira::Fault::normal().heldBy(hold));
    openAndChoose(QStringLiteral("blocks"));
    send(SelectIssues{{pickedTicket("TRL-2")}});
    // Added directly, because send would wait for linking to end while the answer is being held.
    bloc->add(LinkIssue{commentWith(QStringLiteral("late"))});
    // Makes sure the request has reached the server before the bloc goes away; otherwise closing
    // could come before anything was sent.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    recorder.reset();
    bloc.reset();
    // The answer arrives only after the bloc has been given up, which is the moment under test.
    hold->release();
    // Waits until no closed bloc is still finishing its work, so the late answer is dealt with
    // inside this test.
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
    // Closing does not undo the link, since the server had already taken the request.
    EXPECT_EQ(linksOf(QStringLiteral("TRL-1")), QStringList{QStringLiteral("blocks TRL-2")});
}

TRELLIQ_BOTH_DEPLOYMENTS(IssueLinkBlocTest);

} // namespace

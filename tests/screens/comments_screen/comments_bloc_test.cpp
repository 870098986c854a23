/*
 * Runs one CommentsBloc at a time against a fake Jira and checks the states it emits, the requests
 * it sends, the toasts it raises and its commentAdded signal. A test adds an event, waits until a
 * recorder holds a known number of states, then reads the bloc's current state and the fake's
 * record of requests. Where timing matters, a request is held at the fake, so the test can look at
 * the moment between asking and being answered. Faults, holds, spies and recorders must be in
 * place before the event they are meant to catch.
 */
#include "comments_site.h"

#include "screens/comments_screen/bloc/comments_bloc.h"

#include "support/await.h"
#include "support/state_recorder.h"

#include <QSignalSpy>

#include <boost/json.hpp>

using namespace comments;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// The list fetch (GET) and the add (POST) share this path, so holds, faults and counts have to
// name the method too.
const QString kCommentsPath = QStringLiteral("/rest/api/2/issue/TRL-1/comment");

class CommentsBlocTest : public CommentsSite
{
protected:
    CommentsBloc &bloc()
    {
        // Made on first use and then reused, so the list that load() brings in is still the
        // current state when the test sends its next event.
        if (!m_bloc)
            m_bloc = &keep(makeBloc<CommentsBloc>(services()));
        return *m_bloc;
    }
    // Null in every state but CommentsLoaded. The pointer leads into the bloc's own state, so copy
    // what has to outlive the next emission.
    const CommentsLoaded *loaded() { return std::get_if<CommentsLoaded>(&bloc().state()); }
    /// Sends the event and waits until the recorder holds `count` states.
    void send(StateRecorder<CommentsBloc> &recorder, CommentsEvent event, std::size_t count)
    {
        bloc().add(std::move(event));
        // The count is the recorder's total, not what this event adds: after one state, an event
        // that brings two more is sent with 3. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(recorder.waitForCount(count)) << "only " << recorder.states().size() << " states came";
    }
    void load(const QString &key = QStringLiteral("TRL-1"))
    {
        // A recorder of its own takes the two states of the load, so one the test makes afterwards
        // starts empty.
        StateRecorder recorder(bloc());
        send(recorder, RequestComments{key}, 2);
    }
    static QStringList kinds(const std::vector<CommentsState> &states)
    {
        // Indexed by the variant's index(), so the names must keep the order of the alternatives
        // in CommentsState, with one name for each.
        static const char *const names[] = {"Initial", "Loading", "Loaded", "Error"};
        QStringList list;
        for (const auto &state : states)
            list << QString::fromLatin1(names[state.index()]);
        return list;
    }
    // Call it only over a loaded list, as loaded() is dereferenced unchecked. A comment without an
    // id gives an empty string, so the size still equals the number of comments.
    QStringList ids()
    {
        QStringList list;
        for (const auto &comment : *loaded()->comments)
            list << comment.id.value_or(QString());
        return list;
    }

private:
    CommentsBloc *m_bloc = nullptr;
};

TEST_P(CommentsBlocTest, LoadsTheIssuesCommentsWithTheirHtmlAndProperties)
{
    StateRecorder recorder(bloc());
    send(recorder, RequestComments{QStringLiteral("TRL-1")}, 2);
    EXPECT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loaded"}));
    // An ASSERT, because the lines below dereference loaded().
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->issueKey, QStringLiteral("TRL-1"));
    EXPECT_FALSE(loaded()->isEditMode);
    EXPECT_EQ(ids(), QStringList({"10100", "10101"}));
    const auto &first = loaded()->comments->first();
    ASSERT_TRUE(first.renderedBody);
    EXPECT_TRUE(first.renderedBody->startsWith(u"<p>"));
    EXPECT_TRUE(first.properties) << "the list asks for the service-desk property";
    EXPECT_EQ(jira->requestsTo(kCommentsPath).last().queryValue(QStringLiteral("expand")),
              QStringLiteral("renderedBody,properties.sd.public.comment"));
}

TEST_P(CommentsBlocTest, AFailedLoadIsAnErrorState)
{
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/TRL-1/comment"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("boom"))));
    StateRecorder recorder(bloc());
    send(recorder, RequestComments{QStringLiteral("TRL-1")}, 2);
    const auto *error = std::get_if<ErrorLoadingComments>(&bloc().state());
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.isEmpty());
}

TEST_P(CommentsBlocTest, AnAddPassesLoadingTwiceAndNamesItsSenderOnlyOnceJiraTookIt)
{
    load();
    // Holding the POST keeps Jira's answer back; without it the check that nothing was signalled
    // yet would race with the reply.
    auto posted = hold("POST", kCommentsPath);
    const quint64 sender = bloc().newSender();
    EXPECT_NE(bloc().newSender(), sender) << "each sender has a number of its own";
    QSignalSpy added(&bloc(), &CommentsBloc::commentAdded);
    StateRecorder recorder(bloc());
    bloc().add(AddComment{QStringLiteral("TRL-1"), QStringLiteral("Shipped *today*"), false, QString(), sender});
    ASSERT_TRUE(waitUntil([&] { return posted->heldCount() == 1; }));
    EXPECT_EQ(added.count(), 0) << "told before Jira answered";
    posted->release();
    ASSERT_TRUE(recorder.waitForCount(3));
    // An accepted add gives three states, while a refused one gives only Loading and Loaded.
    EXPECT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loading", "Loaded"}));
    ASSERT_EQ(added.count(), 1);
    // The outer first() is the first emission, the inner one its first argument: the sender's
    // number passed in with AddComment.
    EXPECT_EQ(added.first().first().toULongLong(), sender);
    // The two seeded comments, 10100 and 10101, plus the new one.
    EXPECT_EQ(ids().size(), 3);
    EXPECT_EQ(loaded()->comments->last().body, QStringLiteral("Shipped *today*\n\n {color:#172b4d}Demo{color}"));
    // No visibility for an unrestricted comment, the signature after the text.
    const auto bodies = bodiesTo("POST", kCommentsPath);
    ASSERT_EQ(bodies.size(), 1u);
    // The whole body is compared, so any additional key would fail here.
    EXPECT_EQ(bodies[0], boost::json::parse(R"({"body":"Shipped *today*\n\n {color:#172b4d}Demo{color}",
        "properties":[{"key":"sd.public.comment","value":{"internal":false}}]})"));
    EXPECT_EQ(recorder.states().size(), 3u);
    // The local state recorder hides the fixture's member of the same name, hence the this->.
    EXPECT_EQ(this->recorder.names(), QStringList({"trelliq_add_comment_button"}));
}

TEST_P(CommentsBlocTest, AnInternalRoleCommentCarriesBoth)
{
    load();
    StateRecorder recorder(bloc());
    // The internal flag ends up in the properties and the role in the visibility; the two are
    // independent of each other in the request.
    send(recorder, AddComment{QStringLiteral("TRL-1"), QStringLiteral("For devs"), true, QStringLiteral("Developers")}, 3);
    const auto bodies = bodiesTo("POST", kCommentsPath);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at("visibility"), boost::json::parse(R"({"type":"role","value":"Developers"})"));
    EXPECT_EQ(bodies[0].at("properties"), boost::json::parse(R"([{"key":"sd.public.comment","value":{"internal":true}}])"));
    ASSERT_TRUE(loaded()->comments->last().visibility);
    EXPECT_EQ(loaded()->comments->last().visibility->value, QStringLiteral("Developers"));
    EXPECT_EQ(this->recorder.names(), QStringList({"trelliq_add_comment_button", "trelliq_add_comment_button_internal"}));
}

TEST_P(CommentsBlocTest, ARefusedAddToastsWhyAndKeepsTheListLoadedBefore)
{
    struct Case
    {
        const char *name;
        QString visibility;
        // With nullopt no fault is added, so that refusal is not scripted by the test.
        std::optional<fake_jira::FakeResponse> answer;
        QString toast;
    };
    const Case cases[] = {
        {"role the user does not play", QStringLiteral("Observers"), std::nullopt,
         QStringLiteral("You are currently not a member of the project role: Observers.")},
        {"refused without a comment level", QString(),
         fake_jira::FakeResponse::jiraError(400, QStringLiteral("Comment body can not be empty!")),
         QStringLiteral("You are not allowed to add a Comment")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds share one bloc, so each loads again to start from a plain loaded list.
        load();
        jira->clearFaults();
        // Limited to one use, the fault refuses this add's POST and no later one.
        if (c.answer)
            jira->addFault("POST", kCommentsPath, fake_jira::Fault::answer(*c.answer).times(1));
        const CommentRecords before = loaded()->comments;
        const int fetches = countOf("GET", kCommentsPath);
        QSignalSpy added(&bloc(), &CommentsBloc::commentAdded);
        StateRecorder recorder(bloc());
        send(recorder, AddComment{QStringLiteral("TRL-1"), QStringLiteral("Hi"), false, c.visibility, bloc().newSender()}, 2);
        EXPECT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loaded"}));
        EXPECT_EQ(loaded()->comments, before) << "the list loaded before, not a fresh copy";
        EXPECT_EQ(added.count(), 0);
        // An unchanged number of GETs shows that the refused add did not fetch the list again.
        EXPECT_EQ(countOf("GET", kCommentsPath), fetches);
        // The toast texts differ between the cases, so one left over from the first round cannot
        // satisfy the second.
        EXPECT_EQ(toasts.text(), c.toast);
    }
}

TEST_P(CommentsBlocTest, AnEditChangesTheCommentAndEndsEditMode)
{
    load();
    StateRecorder recorder(bloc());
    send(recorder, SetEditMode{true, EditModeModel{QStringLiteral("<p>x</p>"), QStringLiteral("TRL-1"), QStringLiteral("10100"), std::nullopt, false, std::nullopt, false}}, 1);
    // Three in total: the one Loaded from entering edit mode, then Loading and Loaded from the
    // edit.
    send(recorder, EditComment{QStringLiteral("TRL-1"), QStringLiteral("10100"), QStringLiteral("Reworded"), false, QString()}, 3);
    EXPECT_EQ(kinds(recorder.states()), QStringList({"Loaded", "Loading", "Loaded"}));
    EXPECT_FALSE(loaded()->isEditMode);
    EXPECT_EQ(loaded()->comments->first().body, QStringLiteral("Reworded")) << "no signature on an edit";
    const auto bodies = bodiesTo("PUT", QStringLiteral("/rest/api/2/issue/TRL-1/comment/10100"));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_FALSE(bodies[0].as_object().contains("visibility"));
}

TEST_P(CommentsBlocTest, AFailedEditOrDeleteToastsAndKeepsTheList)
{
    struct Case
    {
        const char *name;
        CommentsEvent event;
        QString toast;
    };
    // The seeded issue holds only 10100 and 10101, so 999 matches no comment and both requests
    // fail without a fault.
    const Case cases[] = {
        {"edit", EditComment{QStringLiteral("TRL-1"), QStringLiteral("999"), QStringLiteral("x"), false, QString()},
         QStringLiteral("You are not allowed to update the Comment")},
        {"delete", DeleteComment{QStringLiteral("TRL-1"), QStringLiteral("999")}, QStringLiteral("Failed to delete the Comment")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load();
        const CommentRecords before = loaded()->comments;
        StateRecorder recorder(bloc());
        send(recorder, c.event, 2);
        EXPECT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loaded"}));
        EXPECT_EQ(loaded()->comments, before);
        EXPECT_EQ(toasts.text(), c.toast);
    }
}

TEST_P(CommentsBlocTest, ADeleteIsToldDoneOnlyOnceJiraConfirmedIt)
{
    load();
    auto deleting = hold("DELETE", QStringLiteral("/rest/api/2/issue/TRL-1/comment/10100"));
    StateRecorder recorder(bloc());
    // Added directly, not through send(), which would wait for states that cannot all come while
    // the DELETE is held.
    bloc().add(DeleteComment{QStringLiteral("TRL-1"), QStringLiteral("10100")});
    ASSERT_TRUE(waitUntil([&] { return deleting->heldCount() == 1; }));
    EXPECT_FALSE(toasts.isVisible());
    deleting->release();
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(ids(), QStringList({"10101"}));
    EXPECT_EQ(toasts.text(), QStringLiteral("Comment deleted successfully"));
}

// A delete Jira confirms after another issue's comments were asked for is told, and leaves
// the list now shown as it is: no second emission of it.
TEST_P(CommentsBlocTest, ADeleteEndingAfterAnotherIssueWasOpenedLeavesItsList)
{
    load();
    auto deleting = hold("DELETE", QStringLiteral("/rest/api/2/issue/TRL-1/comment/10100"));
    bloc().add(DeleteComment{QStringLiteral("TRL-1"), QStringLiteral("10100")});
    ASSERT_TRUE(waitUntil([&] { return deleting->heldCount() == 1; }));
    bloc().add(RequestComments{QStringLiteral("TRL-2")});
    // loaded() is null while the second list is loading, so it is tested before the key is read.
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->issueKey == QStringLiteral("TRL-2"); }));
    // A copy, not the pointer, so that a later change of the state would show in the comparison.
    const CommentsLoaded shown = *loaded();
    // Made after TRL-2 has arrived and before the release, so it can only catch what the finished
    // delete emits.
    StateRecorder recorder(bloc());
    deleting->release();
    ASSERT_TRUE(waitUntil([&] { return toasts.text() == QStringLiteral("Comment deleted successfully"); }));
    // There is no signal to wait for when nothing should happen; a few turns of the event loop
    // give a late emission the chance to show up.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.states().empty()) << "the other issue's list was emitted again";
    ASSERT_TRUE(loaded());
    EXPECT_EQ(*loaded(), shown);
}

TEST_P(CommentsBlocTest, EditModeEntersAndLeavesOnlyOverALoadedList)
{
    // With the GET held the bloc stays in Loading, which is when the first SetEditMode has to
    // reach it.
    auto fetching = hold("GET", kCommentsPath);
    StateRecorder recorder(bloc());
    bloc().add(RequestComments{QStringLiteral("TRL-1")});
    ASSERT_TRUE(waitUntil([&] { return fetching->heldCount() == 1; }));
    const EditModeModel model{QStringLiteral("<p>Hi</p>"), QStringLiteral("TRL-1"), QStringLiteral("10100"),
                              QStringLiteral("software"), true, QStringLiteral("Developers"), false};
    bloc().add(SetEditMode{true, model});
    fetching->release();
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loaded"})) << "ignored while loading";
    EXPECT_FALSE(loaded()->isEditMode);

    // The counts go on from the two states of the load: 3 for entering, 4 for leaving, 5 for
    // leaving once more.
    send(recorder, SetEditMode{true, model}, 3);
    EXPECT_TRUE(loaded()->isEditMode);
    EXPECT_EQ(loaded()->editModeModel, model);
    send(recorder, SetEditMode{false, std::nullopt}, 4);
    EXPECT_FALSE(loaded()->isEditMode);
    EXPECT_EQ(loaded()->editModeModel, model) << "leaving keeps the model";
    // The same content again still reaches the listeners.
    send(recorder, SetEditMode{false, std::nullopt}, 5);
}

TEST_P(CommentsBlocTest, AnAddForAnotherIssueLeavesTheShownListAlone)
{
    load();
    const CommentRecords before = loaded()->comments;
    const auto shownState = bloc().state();
    QSignalSpy added(&bloc(), &CommentsBloc::commentAdded);
    bloc().add(AddComment{QStringLiteral("TRL-3"), QStringLiteral("From the chat"), false, QString(), bloc().newSender()});
    // The signal is the only thing to wait for, since an add for an issue not on show emits no
    // state.
    ASSERT_TRUE(waitUntil([&] { return added.count() == 1; }));
    EXPECT_EQ(bloc().state(), shownState) << "no state for another issue";
    EXPECT_EQ(loaded()->issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(loaded()->comments, before);
    EXPECT_EQ(countOf("POST", QStringLiteral("/rest/api/2/issue/TRL-3/comment")), 1);
    EXPECT_EQ(countOf("GET", QStringLiteral("/rest/api/2/issue/TRL-3/comment")), 0);
    const auto &stored = jira->seed()->issue(QStringLiteral("TRL-3"))->at("fields").at("comment").at("comments").as_array();
    // One seeded comment plus the one just posted.
    EXPECT_EQ(stored.size(), 2u);
}

TEST_P(CommentsBlocTest, TheNewestListRequestDecides)
{
    // Only TRL-1's fetch is held, so the later request for TRL-3 is answered first.
    auto older = hold("GET", kCommentsPath);
    // Not the shared bloc(), because this test has to destroy the component itself.
    auto component = makeBloc<CommentsBloc>(services());
    StateRecorder recorder(*component);
    component->add(RequestComments{QStringLiteral("TRL-1")});
    ASSERT_TRUE(waitUntil([&] { return older->heldCount() == 1; }));
    component->add(RequestComments{QStringLiteral("TRL-3")});
    ASSERT_TRUE(recorder.waitForCount(3));
    // The overtaken answer comes last; the component ends only after it has dealt with it.
    older->release();
    // QPointer turns null once the object is destroyed, which may be later than reset(). Waiting
    // for that proves the overtaken answer was handled before the states are counted.
    QPointer<QObject> closing(component.get());
    component.reset();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    ASSERT_EQ(kinds(recorder.states()), QStringList({"Loading", "Loading", "Loaded"}));
    // Read from the recorder, as the component and its state are gone by now.
    const auto &shown = std::get<CommentsLoaded>(recorder.states().back());
    EXPECT_EQ(shown.issueKey, QStringLiteral("TRL-3"));
    ASSERT_EQ(shown.comments->size(), 1);
    EXPECT_EQ(shown.comments->first().id, QStringLiteral("10102"));
}

// Parameterised tests run only when their suite is instantiated, so the tests above depend on this
// line.
TRELLIQ_BOTH_DEPLOYMENTS(CommentsBlocTest);

} // namespace

/*
 * Drives TransitionBloc against a fake Jira and checks both the states it reaches and the requests
 * the site received. A test opens an issue with a transition id, alters the field models held in
 * the loaded state, sends BuildTransitionJson and then reads the outcome. Bloc, form hosts and
 * fake site live in the fixture and share one field context. Waiting rests on a counter of emitted
 * states, so an event is sent only after the counter has been read. The tests also pin the order
 * of writes: the move goes first, and links, comment, epic and files follow once Jira accepts it.
 */
#include "form_models.h"
#include "form_site.h"

#include "screens/transition_screen/bloc/transition_bloc.h"
#include "support/await.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <boost/json.hpp>

using testing_support::waitUntil;

using namespace transition_events;

namespace {

// The transition component on the fake Jira, its form built by the real field system.
class TransitionBlocTest : public FormSite
{
protected:
    // The base fixture goes first because the services handed to the bloc use its `api` and the
    // field context built from its members.
    void SetUp() override
    {
        FormSite::SetUp();
        // The services hold callbacks into the fixture, so the bloc asks for a field context, the
        // signature text and event logging when it needs them. The signature "-- Jo" turns up
        // again in the expected comment body.
        bloc = makeBloc<TransitionBloc>(TransitionServices{*api, [this] { return fieldContext(); },
                                                           [] { return QStringLiteral("-- Jo"); },
                                                           [this](AnalyticsEventKey key) { events.push_back(key); }});
        hosts.attach(ScreensEnum::TransitionFieldsScreens, *bloc);
        // Counting starts after construction, so `emitted` covers just the states that events and
        // field updates cause.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, [this] { ++emitted; });
    }
    void TearDown() override
    {
        // Detaching needs a live bloc, so it comes before the reset.
        hosts.detach(ScreensEnum::TransitionFieldsScreens, *bloc);
        bloc.reset();
    }

    // True for a loaded form, a failed load and a finished transition alike; callers must still
    // check which one they got.
    bool settled() const
    {
        return !std::holds_alternative<TransitionLoading>(bloc->state())
               && !std::holds_alternative<ApplyingTransition>(bloc->state());
    }

    /// Sends the event and waits for a state that is neither loading nor sending.
    void send(TransitionEvent event)
    {
        // Read before the event is added, so a state emitted at once is counted too. Without the
        // counter the wait could end immediately, as the form on show before the event is already
        // a settled state.
        const int before = emitted;
        bloc->add(std::move(event));
        ASSERT_TRUE(waitUntil([&] { return emitted > before && settled(); }));
    }

    // The id arrives as text and is turned into a number for the event. Leaving out
    // `commentRequired` passes no value at all, which is distinct from passing false.
    void open(const QString &key, const char *transitionId, std::optional<bool> commentRequired = std::nullopt)
    {
        send(LoadDetails{QString::fromLatin1(transitionId).toLongLong(), std::nullopt, QString(), key, commentRequired});
    }

    // Null in any state but TransitionLoaded. The pointer reaches into the bloc's current state,
    // so fetch it again after each event or update instead of keeping it.
    const TransitionLoaded *loaded() const { return std::get_if<TransitionLoaded>(&bloc->state()); }

    // Field ids in form order; a position in this list is the index that `change` and `put` work
    // with. Empty when no form is loaded.
    QStringList ids() const
    {
        QStringList out;
        if (loaded()) {
            for (const FieldModelPtr &field : loaded()->fieldsSection)
                out << field->fieldId;
        }
        return out;
    }

    /// What a field view does after the person changed a field.
    void change(const QString &id, ServerValue value)
    {
        ASSERT_TRUE(loaded());
        // An unknown id gives -1, which the next check stops before it is used as an index.
        const int index = int(ids().indexOf(id));
        ASSERT_GE(index, 0) << id.toStdString();
        FieldModelPtr field = loaded()->fieldsSection.at(std::size_t(index));
        // The model is shared with the loaded state, so this edits it in place; `put` then reports
        // the change to the bloc.
        field->setServerValue(std::move(value));
        put(index, field);
    }

    // Hands the bloc a model for the given position and waits for one new state. Tests also use it
    // to place a field of another kind where the screen had a different one.
    void put(int index, FieldModelPtr field)
    {
        const int before = emitted;
        bloc->fieldUpdated(ScreensEnum::TransitionFieldsScreens, index, std::move(field));
        ASSERT_TRUE(waitUntil([&] { return emitted > before; }));
    }

    // Reads the status id from the site's stored issue, so it tells whether the move really
    // happened, whatever the bloc reports.
    QString statusOf(const QString &key) { return fake_jira::IssueJson::string(storedIssue(key).at("fields").at("status").as_object().if_contains("id")); }

    // Gives a JSON null when no transition was posted, and calling `at` on that throws, so check
    // that a request went out first.
    boost::json::value lastTransitionBody() const
    {
        const auto posts = sent("POST", QStringLiteral("/transitions"));
        return posts.isEmpty() ? boost::json::value() : bodyOf(posts.last());
    }

    BlocPtr<TransitionBloc> bloc;
    std::vector<AnalyticsEventKey> events;
    int emitted = 0;
};

TEST_P(TransitionBlocTest, AStepWithoutFieldsShowsOnlyTheCommentReadsNoIssueAndMovesTheIssue)
{
    open(QStringLiteral("TRL-2"), "11");
    EXPECT_EQ(ids(), QStringList{QStringLiteral("comment")});
    EXPECT_EQ(loaded()->fieldsSection.front()->getLabelText(), QStringLiteral("Comment"));
    EXPECT_TRUE(sent("GET", QStringLiteral("/issue/TRL-2")).isEmpty());

    change(QStringLiteral("comment"), boost::json::value("Started"));
    send(BuildTransitionJson{});
    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_TRUE(std::get<TransitionDone>(bloc->state()).failedFollowUps.isEmpty());
    EXPECT_EQ(statusOf(QStringLiteral("TRL-2")), QStringLiteral("3"));
    const boost::json::value body = lastTransitionBody();
    EXPECT_EQ(body.at("transition").at("id"), boost::json::value("11")) << "the id as the text Jira names";
    // The typed text and the signature are joined by " \n \n ", giving "Started \n \n -- Jo".
    EXPECT_EQ(body.at("update").at("comment").at(0).at("add").at("body"), boost::json::value("Started \n \n -- Jo"));
    EXPECT_EQ(events, std::vector<AnalyticsEventKey>{AnalyticsEventKey::transition});
}

TEST_P(TransitionBlocTest, ARequiredCommentLeftEmptyIsNamedAndNothingIsSent)
{
    open(QStringLiteral("TRL-2"), "11", true);
    send(BuildTransitionJson{});
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(loaded()->notice);
    EXPECT_EQ(loaded()->notice->title, QStringLiteral("Required Field"));
    EXPECT_EQ(loaded()->notice->texts, QStringList{QStringLiteral("Comment is required")});
    EXPECT_TRUE(sent("POST", QStringLiteral("/transitions")).isEmpty());
    // 10000 is the status the issue began with, so an unchanged id shows that it was not moved.
    EXPECT_EQ(statusOf(QStringLiteral("TRL-2")), QStringLiteral("10000"));
}

TEST_P(TransitionBlocTest, TheScreenFieldsAreBuiltAndARefusalShowsJirasMessageAndSendsNoLink)
{
    open(QStringLiteral("TRL-2"), fake_jira::TransitionScreenRoutes::resolveId);
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("resolution"), QStringLiteral("customfield_10016"), QStringLiteral("comment")}));

    TestSession modelSession;
    auto links = form_models::select(modelSession, QStringLiteral("issuelinks"),
                                     boost::json::parse(R"({"id":"10000","inward":"blocks","issueKey":"TRL-2","issues":["TRL-3"]})"));
    links->fieldType = FieldType::LinkedIssues;
    // Position 1 held customfield_10016. Resolution stays at 0, and the next line finds it by id.
    put(1, links);
    change(QStringLiteral("resolution"), boost::json::parse(R"({"name":"Nope"})"));
    send(BuildTransitionJson{});

    ASSERT_TRUE(loaded());
    ASSERT_TRUE(loaded()->notice);
    EXPECT_EQ(loaded()->notice->title, QStringLiteral("Error"));
    EXPECT_EQ(loaded()->notice->texts, QStringList{QStringLiteral("The resolution selected is invalid.")});
    EXPECT_TRUE(sent("POST", QStringLiteral("/issueLink")).isEmpty());
    EXPECT_EQ(statusOf(QStringLiteral("TRL-2")), QStringLiteral("10000"));

    // The form stays filled and goes again.
    change(QStringLiteral("resolution"), boost::json::parse(R"({"name":"Done"})"));
    // The refusal left a loaded state with a notice, so the same form can be sent again without
    // reopening it.
    send(BuildTransitionJson{});
    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_EQ(statusOf(QStringLiteral("TRL-2")), QStringLiteral("10001"));
    // One post in total: the link given before the refusal was kept, and was sent only with the
    // accepted move.
    EXPECT_EQ(sent("POST", QStringLiteral("/issueLink")).size(), 1);
}

// A link Jira refuses with its error answer, or one whose answer is no Jira answer at all, is
// named after the move; the links after it still go.
TEST_P(TransitionBlocTest, ALinkJiraRefusesIsNamedAndTheNextStillGoes)
{
    open(QStringLiteral("TRL-2"), fake_jira::TransitionScreenRoutes::resolveId);
    TestSession modelSession;
    auto links = form_models::select(modelSession, QStringLiteral("issuelinks"),
                                     boost::json::parse(R"({"id":"10000","inward":false,"issueKey":"TRL-2","issues":["TRL-3","TRL-4","TRL-5"]})"));
    links->fieldType = FieldType::LinkedIssues;
    put(1, links);
    change(QStringLiteral("resolution"), boost::json::parse(R"({"name":"Done"})"));
    const QString route = QStringLiteral("/rest/api/{version}/issueLink");
    jira->addFault("POST", route,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("No such link type"))).times(1));
    // This fault lets one request through normally. It takes the second turn, so TRL-3 gets the
    // 400, TRL-4 succeeds and TRL-5 gets the HTML answer.
    jira->addFault("POST", route, fake_jira::Fault::normal().times(1));
    jira->addFault("POST", route, fake_jira::Fault::answer(fake_jira::FakeResponse::html("<h1>Bad gateway</h1>", 502)).times(1));
    send(BuildTransitionJson{});
    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_EQ(std::get<TransitionDone>(bloc->state()).failedFollowUps,
              (QStringList{QStringLiteral("link to TRL-3"), QStringLiteral("link to TRL-5")}));
    const auto posted = sent("POST", QStringLiteral("/issueLink"));
    ASSERT_EQ(posted.size(), 3);
    // Index 1 is the TRL-4 request. With `inward` false the issue being moved stands as
    // inwardIssue and the picked one as outwardIssue.
    EXPECT_EQ(boost::json::serialize(bodyOf(posted.at(1))),
              R"({"type":{"id":"10000"},"inwardIssue":{"key":"TRL-2"},"outwardIssue":{"key":"TRL-4"}})");
}

TEST_P(TransitionBlocTest, AMissingRequiredScreenFieldIsRefusedWithJirasFieldError)
{
    open(QStringLiteral("TRL-2"), fake_jira::TransitionScreenRoutes::resolveId);
    // A form whose resolution the person never saw: Jira names it.
    FieldModels withoutResolution(loaded()->fieldsSection.begin() + 1, loaded()->fieldsSection.end());
    // Dropping the first of three fields leaves two, and waiting for that count makes sure the
    // rebuilt form is in place before sending.
    bloc->rebuildFields(ScreensEnum::TransitionFieldsScreens, withoutResolution);
    ASSERT_TRUE(waitUntil([&] { return ids().size() == 2; }));
    send(BuildTransitionJson{});
    ASSERT_TRUE(loaded() && loaded()->notice);
    // Jira's general message and its field error are joined with nothing between them.
    EXPECT_EQ(loaded()->notice->texts, QStringList{QStringLiteral("The transition screen is incomplete.Resolution is required.")});
}

TEST_P(TransitionBlocTest, AfterTheMoveTheServiceDeskCommentEpicAndSprintFollowInOrder)
{
    // Changed before the form is opened, so that loading already sees a service desk project.
    // There the comment goes as its own request after the move instead of inside the transition
    // body.
    storedIssue(QStringLiteral("TRL-2"))["fields"].as_object()["project"].as_object()["projectTypeKey"] = "service_desk";
    open(QStringLiteral("TRL-2"), fake_jira::TransitionScreenRoutes::reviewId);
    TestSession modelSession;
    put(0, form_models::select(modelSession, QStringLiteral("customfield_10014"), boost::json::value("TRL-1"),
                               FieldApiTypeEnum::GetEpics));
    change(QStringLiteral("comment"), boost::json::value("Looking"));
    // Cleared so that index 0 of `writes()` is the transition itself.
    jira->clearRequests();
    send(BuildTransitionJson{});

    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_TRUE(std::get<TransitionDone>(bloc->state()).failedFollowUps.isEmpty());
    const QStringList all = writes();
    ASSERT_GE(all.size(), 3);
    EXPECT_EQ(all.at(0), QStringLiteral("POST /rest/api/2/issue/TRL-2/transitions"));
    EXPECT_TRUE(all.at(1).startsWith(QStringLiteral("POST ")) && all.at(1).endsWith(QStringLiteral("/issue/TRL-2/comment")))
        << all.at(1).toStdString();
    EXPECT_EQ(all.at(2), QStringLiteral("PUT /rest/greenhopper/1.0/epics/TRL-1/add"));
    EXPECT_FALSE(lastTransitionBody().at("update").as_object().contains("comment"));
    EXPECT_FALSE(lastTransitionBody().at("fields").as_object().contains("customfield_10014"));
}

TEST_P(TransitionBlocTest, APendingEpicOfOneIssueNeverReachesTheNext)
{
    open(QStringLiteral("TRL-2"), "11");
    TestSession modelSession;
    put(0, form_models::select(modelSession, QStringLiteral("customfield_10014"), boost::json::value("TRL-1"),
                               FieldApiTypeEnum::GetEpics));
    open(QStringLiteral("TRL-3"), "41");
    // Opening the second issue must by itself empty the pending changes; the check after sending
    // confirms that no epic request went out either.
    EXPECT_FALSE(bloc->pendingChanges().anyPending());
    send(BuildTransitionJson{});
    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_TRUE(sent("PUT", QStringLiteral("/add")).isEmpty());
}

TEST_P(TransitionBlocTest, AnIssueThatCannotBeReadEndsInAFailureToRetry)
{
    open(QStringLiteral("TRL-404"), "11");
    EXPECT_TRUE(std::holds_alternative<TransitionLoadFailed>(bloc->state()));
    // The same bloc is used again, which shows that a failed load does not block a later one.
    open(QStringLiteral("TRL-2"), "11");
    EXPECT_EQ(ids(), QStringList{QStringLiteral("comment")});
}

TEST_P(TransitionBlocTest, ASecondActionWhileSendingSendsNothingMore)
{
    open(QStringLiteral("TRL-2"), "11");
    // Added directly because `send` would wait for the first to finish, and the second must arrive
    // while it is still under way.
    bloc->add(BuildTransitionJson{});
    bloc->add(BuildTransitionJson{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TransitionDone>(bloc->state()); }));
    EXPECT_EQ(sent("POST", QStringLiteral("/transitions")).size(), 1);
}

TEST_P(TransitionBlocTest, PickedFilesGoUpOnlyAfterTheMoveAndAFailedOneIsNamed)
{
    open(QStringLiteral("TRL-2"), fake_jira::TransitionScreenRoutes::reviewId);
    const int at = int(ids().indexOf(QStringLiteral("attachment")));
    ASSERT_GE(at, 0) << ids().join(u',').toStdString();
    auto files = std::dynamic_pointer_cast<AttachmentFieldModel>(loaded()->fieldsSection.at(std::size_t(at)));
    ASSERT_TRUE(files);
    QTemporaryDir folder;
    for (const char *name : {"first.txt", "second.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("attached");
        // The size of 8 matches the bytes of "attached", and the last value numbers the entries 1
        // and 2. The temporary folder has to outlive both sends, since its files are deleted with
        // it.
        files->entries << PickedAttachment{file.fileName(), QString(), QStringLiteral("txt"), {}, QLatin1String(name), 8,
                                           false, false, int(files->entries.size()) + 1};
    }
    put(at, files);
    // Counted beforehand because the check at the end is relative to what the issue already holds.
    const std::size_t stored = storedIssue(QStringLiteral("TRL-2")).at("fields").at("attachment").as_array().size();

    const QString transitions = QStringLiteral("/rest/api/{version}/issue/{key}/transitions");
    jira->addFault("POST", transitions, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Not now"))).times(1));
    send(BuildTransitionJson{});
    ASSERT_TRUE(loaded() && loaded()->notice);
    EXPECT_TRUE(sent("POST", QStringLiteral("/attachments")).isEmpty()) << "a refused move sends no file";

    const QString uploads = QStringLiteral("/rest/api/{version}/issue/{key}/attachments");
    jira->addFault("POST", uploads, fake_jira::Fault::normal().times(1));
    jira->addFault("POST", uploads, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("disk full"))).times(1));
    send(BuildTransitionJson{});
    ASSERT_TRUE(std::holds_alternative<TransitionDone>(bloc->state()));
    EXPECT_EQ(std::get<TransitionDone>(bloc->state()).failedFollowUps, QStringList{QStringLiteral("attachment")});
    EXPECT_EQ(statusOf(QStringLiteral("TRL-2")), QStringLiteral("3"));
    const QStringList all = writes();
    // The log was not cleared, so it holds the refused move, the accepted move and two uploads, in
    // that order.
    ASSERT_EQ(all.size(), 4) << all.join(u'\n').toStdString();
    EXPECT_TRUE(all.at(1).endsWith(QStringLiteral("/transitions")));
    EXPECT_TRUE(all.at(2).startsWith(QStringLiteral("POST ")) && all.at(2).endsWith(QStringLiteral("/issue/TRL-2/attachments")))
        << all.at(2).toStdString();
    EXPECT_EQ(storedIssue(QStringLiteral("TRL-2")).at("fields").at("attachment").as_array().size(), stored + 1);
    // `files` is the model the form holds, so each entry's upload result can be read from it after
    // the bloc is done.
    EXPECT_TRUE(files->entries.at(0).isUploaded());
    EXPECT_FALSE(files->entries.at(1).isUploaded());
    EXPECT_TRUE(files->entries.at(1).uploadStatus.toString().contains(QStringLiteral("disk full")))
        << files->entries.at(1).uploadStatus.toString().toStdString();
    EXPECT_FALSE(files->uploading);
}

TRELLIQ_BOTH_DEPLOYMENTS(TransitionBlocTest);

} // namespace

/*
 * Drives the edit screen's bloc against the fake Jira and judges it by three things: its states,
 * the toasts it raises and the requests the site received. A test opens an issue, changes field
 * models and hands them back to the bloc, then saves and compares both the request body and the
 * issue as stored. The bloc works asynchronously, so the helpers note a count of states or toasts
 * before they act and wait for it to grow. What Jira does not take in the edit itself, such as
 * epics, files and links, is expected as separate requests after it.
 */
#include "form_models.h"
#include "form_site.h"

#include "network/extensions/create/request_types_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/sprints/epics_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/edit_screen/bloc/edit_screen_bloc.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <boost/json.hpp>

using testing_support::await;
using testing_support::waitUntil;

using namespace edit_events;

namespace {

// The edit component on the fake Jira, its form built by the real field system.
class EditBlocTest : public FormSite
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the services below dereference the api pointer that
        // must be set up by then.
        FormSite::SetUp();
        bloc = makeBloc<EditScreenBloc>(EditServices{*api, [this] { return fieldContext(); },
                                                     [this](const QString &text, bool error) {
                                                         // Both kinds of message share one list, and the
                                                         // "error: " prefix is what lets a test tell a
                                                         // refusal from a success.
                                                         toasts << (error ? QStringLiteral("error: ") : QString()) + text;
                                                     }});
        hosts.attach(ScreensEnum::EditScreen, *bloc);
        QObject::connect(bloc.get(), &BlocBase::stateChanged, [this] { ++emitted; });
    }
    void TearDown() override
    {
        // Detaching needs a reference to the bloc, so it has to come before the reset.
        hosts.detach(ScreensEnum::EditScreen, *bloc);
        bloc.reset();
    }

    // Points into the bloc's current state and is null in any other state. A new state may leave
    // an earlier pointer stale, so the tests call this again after each step instead of keeping
    // the result.
    const EditScreenLoaded *loaded() const { return std::get_if<EditScreenLoaded>(&bloc->state()); }

    void open(const QString &key)
    {
        // The count is taken before the event goes in. Looking at the state alone would accept one
        // left from an earlier open(), such as the error of TRL-404 when TRL-1 is opened next. An
        // error also ends the wait, so callers check loaded() themselves.
        const int before = emitted;
        bloc->add(InitCall{key, std::nullopt, std::nullopt, std::nullopt});
        ASSERT_TRUE(waitUntil([&] {
            return emitted > before && (loaded() || std::holds_alternative<EditScreenError>(bloc->state()));
        }));
    }

    FieldModelPtr field(const QString &id) const
    {
        if (loaded()) {
            for (const FieldModelPtr &model : loaded()->fields) {
                if (model->fieldId == id)
                    return model;
            }
        }
        return nullptr;
    }

    /// What a field view does after the person changed a field.
    void change(const QString &id, ServerValue value)
    {
        // The model is the same object the form holds, so the value changes in place and put()
        // then tells the bloc about it. Passing no value clears the field.
        FieldModelPtr model = field(id);
        ASSERT_TRUE(model) << id.toStdString();
        model->setServerValue(std::move(value));
        put(model);
    }

    void put(FieldModelPtr model, std::optional<int> index = std::nullopt)
    {
        const int before = emitted;
        // Without an index the position is one past the last row: a form of 12 fields gives 12.
        // The form must be loaded, as its fields are read here unchecked.
        const int at = index.value_or(int(loaded()->fields.size()));
        bloc->fieldUpdated(ScreensEnum::EditScreen, at, std::move(model));
        ASSERT_TRUE(waitUntil([&] { return emitted > before; }));
    }

    void save(BuildEditJson event = {})
    {
        const std::size_t before = toasts.size();
        bloc->add(std::move(event));
        // A save ends with a toast whether it succeeds or is refused, so the wait covers both. The
        // saving flag is checked too, because the toast alone does not show that the bloc has
        // finished.
        ASSERT_TRUE(waitUntil([&] { return std::size_t(toasts.size()) > before && !bloc->isSaving(); }));
    }

    boost::json::value lastEdit(const QString &key) const
    {
        const auto puts = sent("PUT", QStringLiteral("/issue/") + key);
        // The result is a null value when no edit was sent, and reading a member of that throws,
        // so a missing request fails the test loudly.
        return puts.isEmpty() ? boost::json::value() : bodyOf(puts.last());
    }

    boost::json::object fieldsOf(const QString &key)
    {
        boost::json::object fields = storedIssue(key).at("fields").as_object();
        // The time of the last change differs after any edit, so it is left out to make two
        // snapshots comparable. The object is a copy, and later edits on the site do not reach it.
        fields.erase("updated");
        return fields;
    }

    BlocPtr<EditScreenBloc> bloc;
    QStringList toasts;
    int emitted = 0;
    TestSession modelSession;
};

TEST_P(EditBlocTest, AfterEditingOneFieldEveryOtherFieldReadsBackUnchanged)
{
    open(QStringLiteral("TRL-1"));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(field(QStringLiteral("summary")));
    boost::json::object before = fieldsOf(QStringLiteral("TRL-1"));
    change(QStringLiteral("summary"), boost::json::value("A sharper summary"));
    save();
    EXPECT_TRUE(std::holds_alternative<EditScreenSaved>(bloc->state()));
    EXPECT_EQ(boost::json::serialize(lastEdit(QStringLiteral("TRL-1"))),
              R"({"fields":{"summary":"A sharper summary"},"update":{}})");
    EXPECT_EQ(toasts.last(), QStringLiteral("Issue TRL-1 updated successfully"));
    // The snapshot gets the one expected change and is then compared as a whole, so a side effect
    // on any other field shows up. Comparing the serialized text makes the order of keys count
    // too.
    before["summary"] = "A sharper summary";
    EXPECT_EQ(boost::json::serialize(fieldsOf(QStringLiteral("TRL-1"))), boost::json::serialize(before));
}

TEST_P(EditBlocTest, ARefusedSaveKeepsTheFormAndSaysWhy)
{
    open(QStringLiteral("TRL-1"));
    change(QStringLiteral("summary"), std::nullopt);
    save();
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(loaded()->saving);
    EXPECT_TRUE(toasts.last().startsWith(QStringLiteral("error: "))) << toasts.last().toStdString();
    // The field stays marked as changed, so the refused edit is not lost from the form.
    EXPECT_TRUE(field(QStringLiteral("summary"))->isUpdated);
}

// A pick that clears a dependent list hands the edit form's models back to be drawn
// again; a redraw meant for another form leaves this one as it is.
TEST_P(EditBlocTest, ARedrawShowsTheModelsHandedBackAndAnotherFormsRedrawIsIgnored)
{
    open(QStringLiteral("TRL-1"));
    ASSERT_TRUE(loaded());
    const FieldModels all = loaded()->fields;
    ASSERT_GE(all.size(), 2u);
    const quint64 serial = loaded()->serial;
    // Leaving out the first model makes a redraw visible in the list. At least two models are
    // required above so that something is left to draw.
    const FieldModels fewer(all.begin() + 1, all.end());
    bloc->rebuildFields(ScreensEnum::CreateScreen, fewer);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->serial, serial);
    EXPECT_EQ(loaded()->fields, all);
    bloc->rebuildFields(ScreensEnum::EditScreen, fewer);
    // The serial tells a redrawn form from the previous one, as both are the same loaded state.
    // The redraw for the other screen had to leave it untouched.
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->serial != serial; }));
    EXPECT_EQ(loaded()->fields, fewer);
}

TEST_P(EditBlocTest, AnEpicChangeOfOneIssueNeverReachesTheNextAndAClearedEpicIsRemoved)
{
    open(QStringLiteral("TRL-1"));
    put(form_models::select(modelSession, QStringLiteral("customfield_10014"), boost::json::value("TRL-3"),
                            FieldApiTypeEnum::GetEpics));
    open(QStringLiteral("TRL-2"));
    // The epic picked on TRL-1 was never saved, and opening TRL-2 must drop it. Otherwise the save
    // below would put TRL-2 into an epic chosen for another issue.
    EXPECT_FALSE(bloc->pendingChanges().anyPending());
    save();
    EXPECT_TRUE(sent("PUT", QStringLiteral("/add")).isEmpty());
    EXPECT_TRUE(sent("PUT", QStringLiteral("/epics/remove")).isEmpty());

    // A change made on this issue goes after its edit.
    open(QStringLiteral("TRL-2"));
    put(form_models::select(modelSession, QStringLiteral("customfield_10014"), boost::json::value("TRL-3"),
                            FieldApiTypeEnum::GetEpics));
    save();
    ASSERT_EQ(sent("PUT", QStringLiteral("/epics/TRL-3/add")).size(), 1);
    EXPECT_EQ(bodyOf(sent("PUT", QStringLiteral("/epics/TRL-3/add")).last()).at("issueKeys"), boost::json::parse(R"(["TRL-2"])"));
}

TEST_P(EditBlocTest, AnAiDescriptionForOneIssueEditsThatIssueAlone)
{
    open(QStringLiteral("TRL-1"));
    IssueDetailsApiCalls issues(*api, QString(), QString());
    const auto details = await(issues.getIssueDetails(QStringLiteral("TRL-2")));
    ASSERT_TRUE(details && details->hasValue());
    // Taken before the save, so that all the other fields of TRL-2 can be compared with what they
    // were.
    const boost::json::object other = fieldsOf(QStringLiteral("TRL-2"));
    bool saved = false;
    // The event carries its own description, issue and callback, so the save is aimed at TRL-2
    // while the form still shows TRL-1.
    save(BuildEditJson{QStringLiteral("Written by the assistant"), details->value(), [&saved] { saved = true; }});

    EXPECT_TRUE(saved);
    EXPECT_TRUE(sent("PUT", QStringLiteral("/issue/TRL-1")).isEmpty());
    EXPECT_EQ(boost::json::serialize(lastEdit(QStringLiteral("TRL-2"))),
              R"({"fields":{"description":"Written by the assistant"},"update":{}})");
    EXPECT_EQ(toasts.last(), QStringLiteral("Issue TRL-2 updated successfully"));
    boost::json::object expected = other;
    // The stored description is copied from the site, so this comparison covers the other fields
    // only. The text itself was already checked in the request body.
    expected["description"] = storedIssue(QStringLiteral("TRL-2")).at("fields").at("description");
    EXPECT_EQ(boost::json::serialize(fieldsOf(QStringLiteral("TRL-2"))), boost::json::serialize(expected));
}

TEST_P(EditBlocTest, AnIssueThatCannotBeReadEndsInTheErrorState)
{
    open(QStringLiteral("TRL-404"));
    EXPECT_TRUE(std::holds_alternative<EditScreenError>(bloc->state()));
    open(QStringLiteral("TRL-1"));
    // The error state is not final: the same bloc loads the next issue.
    EXPECT_TRUE(loaded());
}

TEST_P(EditBlocTest, PendingChangesGoOneAfterTheOtherAndClearedOnesAreRemoved)
{
    PendingChanges pending;
    // "e" starts with an epic and "s" with a sprint, while "r" is known but has no old value.
    // Clearing "e" then becomes a removal, the "{}" of "s" goes to the sprint rank call, and the
    // new "2" of "r" goes to the request type call.
    pending.setOldValues(boost::json::parse(R"({"e": {"wantedValue": "TRL-3"}, "s": {"wantedValue": 5}})").as_object(),
                         {QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("r")});
    pending.consider(*form_models::select(modelSession, QStringLiteral("e"), std::nullopt, FieldApiTypeEnum::GetEpics));
    pending.consider(*form_models::select(modelSession, QStringLiteral("s"), boost::json::value("{}"), FieldApiTypeEnum::GetSprints));
    pending.consider(*form_models::select(modelSession, QStringLiteral("r"), boost::json::value("2"), FieldApiTypeEnum::GetRequestType));
    // Empties the log so that writes() lists only what send() causes.
    jira->clearRequests();
    EpicsApiCalls epics(*api);
    SprintsApiCalls sprints(*api, QTimeZone::utc());
    RequestTypesApiCalls requestTypes(*api);
    const PendingChanges::Calls calls{epics, sprints, requestTypes, QStringLiteral("EditScreenBloc")};
    const auto failed = await(pending.send(calls, QStringLiteral("TRL-2"), QStringLiteral("10001")));
    // The outer optional says whether the call finished in time. The list inside names the changes
    // that failed, so an empty one means that all three went through.
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isEmpty()) << failed->join(u',').toStdString();
    EXPECT_EQ(writes(), (QStringList{QStringLiteral("PUT /rest/greenhopper/1.0/epics/remove"),
                                     QStringLiteral("PUT /rest/greenhopper/1.0/sprint/rank"),
                                     QStringLiteral("POST /rest/servicedesk/1/servicedesk/request/10001/request-types")}));
    EXPECT_FALSE(pending.anyPending());
}

TEST_P(EditBlocTest, PickedFilesGoUpOnlyAfterASavedEditAndAFailedOneIsNamed)
{
    open(QStringLiteral("TRL-1"));
    QTemporaryDir folder;
    QList<PickedAttachment> picked;
    for (const char *name : {"first.txt", "second.txt"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("attached");
        // The size of 8 is the length of "attached", and the last argument runs 1, 2 because the
        // list grows by one file per pass. The QFile closes at the end of each pass, which flushes
        // the contents before anything is uploaded.
        picked << PickedAttachment{file.fileName(), QString(), QStringLiteral("txt"), {}, QLatin1String(name), 8,
                                   false, false, int(picked.size()) + 1};
    }
    // The attachment field hands its files to the form as a new row.
    const auto files = form_models::attachment(picked);
    put(files);
    const std::size_t stored = storedIssue(QStringLiteral("TRL-1")).at("fields").at("attachment").as_array().size();

    change(QStringLiteral("summary"), std::nullopt);
    save();
    EXPECT_TRUE(toasts.last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(sent("POST", QStringLiteral("/attachments")).isEmpty()) << "a refused edit sends no file";

    const QString uploads = QStringLiteral("/rest/api/{version}/issue/{key}/attachments");
    // The two faults are used up in order, one request each: the first upload is answered normally
    // and the second gets the 500.
    jira->addFault("POST", uploads, fake_jira::Fault::normal().times(1));
    jira->addFault("POST", uploads,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("disk full"))).times(1));
    // Each file's tile is drawn again as its upload goes, under the saving form.
    int savingForms = 0;
    const auto counting = QObject::connect(bloc.get(), &BlocBase::stateChanged, [&] {
        if (loaded() && loaded()->saving)
            ++savingForms;
    });
    change(QStringLiteral("summary"), boost::json::value("With two files"));
    save();
    // The slot refers to local variables of this test, and the bloc lives on until TearDown(), so
    // the connection is cut before they go out of scope.
    QObject::disconnect(counting);
    // One saving state for the edit and one per file would make 3, so at least 4 are expected,
    // which leaves room for progress within an upload.
    EXPECT_GT(savingForms, 1 + int(picked.size()));
    EXPECT_TRUE(std::holds_alternative<EditScreenSaved>(bloc->state()));
    EXPECT_EQ(toasts.last(),
              QStringLiteral("error: Issue TRL-1 updated successfully, but these were not saved: attachment"));
    EXPECT_EQ(sent("POST", QStringLiteral("/issue/TRL-1/attachments")).size(), 2);
    EXPECT_EQ(storedIssue(QStringLiteral("TRL-1")).at("fields").at("attachment").as_array().size(), stored + 1);
    EXPECT_EQ(storedIssue(QStringLiteral("TRL-1")).at("fields").at("summary"), boost::json::value("With two files"));
    EXPECT_TRUE(files->entries.at(0).isUploaded());
    EXPECT_FALSE(files->entries.at(1).isUploaded());
    EXPECT_TRUE(files->entries.at(1).uploadStatus.toString().contains(QStringLiteral("disk full")));
    // The field as a whole counts as uploaded once every file has been tried, even though the
    // second was refused. Success has to be read from each entry.
    EXPECT_TRUE(files->uploaded);
    EXPECT_FALSE(files->uploading);
}

// Jira takes no links in an edit: each new one is its own request after the edit, and one
// it refuses is named while the others still go.
TEST_P(EditBlocTest, NewLinksGoOneByOneAfterTheEditAndARefusedOneIsNamed)
{
    open(QStringLiteral("TRL-1"));
    // One field value names two issues and so has to turn into two link requests, with the
    // direction taken from "inward".
    auto links = form_models::select(modelSession, QStringLiteral("issuelinks"),
                                     boost::json::parse(R"({"id":"10000","inward":true,"issueKey":"TRL-1","issues":["TRL-2","TRL-3"]})"));
    links->fieldType = FieldType::LinkedIssues;
    put(links);
    change(QStringLiteral("summary"), boost::json::value("Linked twice"));
    jira->clearRequests();
    save();
    EXPECT_EQ(toasts.last(), QStringLiteral("Issue TRL-1 updated successfully"));
    EXPECT_EQ(writes(), (QStringList{QStringLiteral("PUT /rest/api/2/issue/TRL-1"), QStringLiteral("POST /rest/api/2/issueLink"),
                                     QStringLiteral("POST /rest/api/2/issueLink")}));
    EXPECT_FALSE(lastEdit(QStringLiteral("TRL-1")).at("fields").as_object().contains("issuelinks"));
    const auto posted = sent("POST", QStringLiteral("/issueLink"));
    ASSERT_EQ(posted.size(), 2);
    // With "inward" true the picked issue becomes the inward side and TRL-1 the outward one. The
    // second round below sets it to false and finds the picked TRL-5 on the outward side.
    EXPECT_EQ(boost::json::serialize(bodyOf(posted.at(0))),
              R"({"type":{"id":"10000"},"inwardIssue":{"key":"TRL-2"},"outwardIssue":{"key":"TRL-1"}})");
    EXPECT_EQ(bodyOf(posted.at(1)).at("inwardIssue").at("key"), boost::json::value("TRL-3"));

    open(QStringLiteral("TRL-1"));
    auto again = form_models::select(modelSession, QStringLiteral("issuelinks"),
                                     boost::json::parse(R"({"id":"10000","inward":false,"issueKey":"TRL-1","issues":["TRL-4","TRL-5"]})"));
    again->fieldType = FieldType::LinkedIssues;
    put(again);
    // The fault lasts for one request, so it meets the link to TRL-4 and leaves the one to TRL-5
    // alone.
    jira->addFault("POST", QStringLiteral("/rest/api/{version}/issueLink"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("No such link type"))).times(1));
    jira->clearRequests();
    save();
    // The edit itself was accepted, so the state is saved even though the toast is an error that
    // names the link.
    EXPECT_TRUE(std::holds_alternative<EditScreenSaved>(bloc->state()));
    EXPECT_EQ(toasts.last(), QStringLiteral("error: Issue TRL-1 updated successfully, but these were not saved: link"));
    ASSERT_EQ(sent("POST", QStringLiteral("/issueLink")).size(), 2) << "the second link goes after the refused first";
    EXPECT_EQ(bodyOf(sent("POST", QStringLiteral("/issueLink")).at(1)).at("outwardIssue").at("key"), boost::json::value("TRL-5"));
}

// TEST_P bodies run only for a suite that has been instantiated, so the tests above depend on this
// line.
TRELLIQ_BOTH_DEPLOYMENTS(EditBlocTest);

} // namespace

/*
 * Drives the create screen's bloc against a fake Jira site in the same process and checks the
 * states, requests, toasts, dialogs and stored choices that follow. A typical test stores a recent
 * project and type, starts the form, waits for it, then adds events to the bloc or changes field
 * models and reports them. The bloc works through the event loop, so results are polled with
 * waitUntil instead of being read right after an event is added. Faults and held answers on the
 * fake site fix the order in which answers arrive, which is how the tests about overtaken or early
 * requests stay repeatable. Each suite is instantiated for the deployments it applies to: Cloud,
 * Data Center or both.
 */
#include "create_site.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/configs/attachment_field_rules.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/field_sheets.h"
#include "screens/create_screen/bloc/create_choices.h"
#include "support/await.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/state_recorder.h"
#include "support/warning_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include <malloc.h>

// The sanitizers' count of the heap, when their runtime is linked in (it takes over the heap then,
// and glibc's own count stays empty).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

namespace json = boost::json;
using fake_jira::FakeJira;
using fake_jira::Fault;
using fake_jira::FakeResponse;
using testing_support::StateRecorder;
using testing_support::waitUntil;

// Builds a type as a tap in the picker would hand it over. The id has to be one the fake site
// knows, since requests and checks go by it: here Epic is 10000, Task 10001, Bug 10002 and Story
// 10003.
model::project_picker::Issuetypes issueType(const char *id, const char *name)
{
    model::project_picker::Issuetypes type;
    type.id = QString::fromLatin1(id);
    type.name = QString::fromLatin1(name);
    type.subtask = false;
    return type;
}

// The Data Center path names the type, so "10002" gives
// /rest/api/2/issue/createmeta/TRL/issuetypes/10002. On Cloud the type is not in the path, so a
// fault or a count on it applies to whichever type is asked for next.
QString metaPath(bool cloud, const char *type)
{
    return cloud ? QStringLiteral("/rest/api/2/issue/createmeta")
                 : QStringLiteral("/rest/api/2/issue/createmeta/TRL/issuetypes/%1").arg(QLatin1String(type));
}

class CreateBlocTest : public CreateSite
{
protected:
    /// The Task form of TRL, preselected from the stored recent choice.
    void openTaskForm()
    {
        // A failed ASSERT returns from the helper it stands in and no further. Callers therefore
        // wrap these helpers in ASSERT_NO_FATAL_FAILURE, or the test would go on without a form.
        ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
        ASSERT_NO_FATAL_FAILURE(startForm());
        ASSERT_TRUE(waitForForm());
    }

    // Writes the value into the model and nothing else: the bloc is not told. Tests that need the
    // bloc to react call report afterwards.
    void type(const QString &id, const char *text)
    {
        FieldModelPtr field = fieldOf(id);
        ASSERT_TRUE(field) << id.toStdString();
        field->setServerValue(json::value(text));
    }

    // Returns a copy, and an empty object for a key the site does not hold. Callers assert that it
    // is not empty before they use at(), which throws on a missing member.
    json::object storedIssue(const QString &key) const
    {
        const json::object *issue = jira->seed()->issue(key);
        return issue ? *issue : json::object();
    }

    /// The selector at `at` of the form's first section.
    std::shared_ptr<SelectFieldModel> selector(std::size_t at) const
    {
        // Gives null when no form is loaded, when the place is past the end or when the model
        // there is not a selector. With an ordinary project 0 is the project and 1 the type, a
        // service desk adds the request type at 2, and a sub-task's form has the type at 0.
        return loaded() && at < loaded()->firstSection.size()
                   ? std::dynamic_pointer_cast<SelectFieldModel>(loaded()->firstSection[at])
                   : nullptr;
    }

    // Returns the first match. A project can be listed under two headings, and then the copy under
    // the first heading is taken. The result is a value, so it stays usable after the bloc
    // replaces its list.
    std::optional<model::project_picker::ProjectMetaData> projectKeyed(const char *key) const
    {
        for (const auto &project : bloc->projects()) {
            if (project.key == QLatin1String(key))
                return project;
        }
        return std::nullopt;
    }

    /// A field's view reports its change, as the form's rows do.
    void report(std::size_t at, const FieldModelPtr &field, bool firstSection)
    {
        // Reads loaded() without a check, so a form must be shown when this is called. The field
        // has to be the very model in the section, compared by pointer, and the caller passes its
        // matching place in at.
        const FieldModels &section = firstSection ? loaded()->firstSection : loaded()->fieldsSection;
        const auto shown = std::find(section.begin(), section.end(), field);
        ASSERT_NE(shown, section.end());
        bloc->fieldUpdated(ScreensEnum::CreateScreen, int(at), field);
    }

    /// Lets the queued events run; a field's report waits on nothing.
    static void settle()
    {
        // Used before checks that something did not happen, where there is no condition to wait
        // for. Several rounds are needed because handling one event may queue the next.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    static QStringList itemNames(const SelectFieldModel &field)
    {
        // Keeps the order of the items, so a comparison checks the order on offer too. An item
        // without a text under "name" throws and fails the test.
        QStringList names;
        for (const json::value &item : field.items)
            names << QString::fromStdString(std::string(item.at("name").as_string()));
        return names;
    }
};

TEST_P(CreateBlocTest, AStoredProjectAndTypeLoadTheFormWithItsOrder)
{
    // The view reads the loader on each state: the form's state comes with it off.
    std::vector<bool> loaderWithForm;
    // Connected before the form opens, so the first entry belongs to the very first state that has
    // fields. A state with empty fields is skipped, as the loader may well be on then.
    const QMetaObject::Connection watch = QObject::connect(&*bloc, &BlocBase::stateChanged, [&] {
        if (loaded() && !loaded()->fieldsSection.empty())
            loaderWithForm.push_back(bloc->showStackLoader());
    });
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    // The handler writes to a vector local to this test, while the bloc lives on in the fixture; a
    // state sent after the test body would write to a vector that is gone.
    QObject::disconnect(watch);
    ASSERT_FALSE(loaderWithForm.empty());
    EXPECT_FALSE(loaderWithForm.front()) << "the form was shown under its loader";
    EXPECT_EQ(loaded()->firstSection.size(), 2u);
    EXPECT_TRUE(fieldOf(QStringLiteral("summary")));
    EXPECT_TRUE(loaded()->fieldOrder.has_value()) << "the quick-create order came with the form";
    // The order's descriptions are read by the time the form is shown; a field without one has none.
    EXPECT_EQ(bloc->fieldDescriptions().value(QStringLiteral("summary")), QStringLiteral("One line & to the point"));
    EXPECT_EQ(bloc->fieldDescriptions().value(QStringLiteral("customfield_10030")), QStringLiteral("Rough size"));
    EXPECT_FALSE(bloc->fieldDescriptions().contains(QStringLiteral("priority")));
    const auto orders = jira->requestsTo(QStringLiteral("/secure/QuickCreateIssue!default.jspa"));
    ASSERT_FALSE(orders.isEmpty());
    // The stored choice is a key and a name, TRL and Task, but the request carries the ids they
    // were resolved to, 10000 and 10001.
    EXPECT_EQ(orders.last().queryValue(QStringLiteral("pid")), QStringLiteral("10000"));
    EXPECT_EQ(orders.last().queryValue(QStringLiteral("issuetype")), QStringLiteral("10001"));
    EXPECT_FALSE(requests("GET", metaPath(cloud(), "10001")).isEmpty());
}

TEST_P(CreateBlocTest, AFailedFieldOrderLeavesTheFormInTheMetadataOrderWithoutDescriptions)
{
    jira->addFault("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("no form"))));
    // The order is an extra: its failure must not fail the form. The descriptions come with the
    // order's answer, so they are missing together with it.
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    EXPECT_TRUE(fieldOf(QStringLiteral("summary")));
    EXPECT_FALSE(loaded()->fieldOrder.has_value());
    EXPECT_TRUE(bloc->fieldDescriptions().isEmpty());
}

TEST_P(CreateBlocTest, WithoutAStoredTypeNothingIsPreselected)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QString()));
    ASSERT_NO_FATAL_FAILURE(startForm());
    // There is no waitForForm before this, because the form stays without fields until a type is
    // chosen. The two selectors are there all the same.
    EXPECT_TRUE(loaded()->fieldsSection.empty());
    EXPECT_EQ(loaded()->firstSection.size(), 2u);
    EXPECT_EQ(loaded()->firstSection[0]->getDisplayValue()->value, QStringLiteral("Select a project"));
}

// A stored type is preselected only with its stored project: a project picked by hand leaves the
// type to the person.
TEST_P(CreateBlocTest, AStoredTypeWithoutItsProjectIsNotChosenInAPickedProject)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QString(), QStringLiteral("10001")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    const auto project = projectKeyed("TRL");
    ASSERT_TRUE(project);
    bloc->add(ProjectFieldTap{*project});
    // Waiting for the offered types matters: a stored type could be matched only once they are
    // known, so an earlier check would pass before there was anything to choose from.
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == project->id && selector(1) && !selector(1)->items.empty(); }));
    settle();
    EXPECT_FALSE(bloc->issueTypeId().has_value()) << bloc->issueTypeId().value_or(QString()).toStdString();
    EXPECT_TRUE(loaded()->fieldsSection.empty());
}

TEST_P(CreateBlocTest, AStoredProjectTheAccountCannotSeeClosesTheScreenAndIsForgotten)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("GONE"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    EXPECT_EQ(navigator->currentName(), QStringLiteral("home"));
    EXPECT_EQ(toasts->text(), QStringLiteral("You don't have the needed permission to view this project"));
    // An empty string is how no stored choice reads. The type goes together with its project,
    // since it is used only with that project.
    EXPECT_EQ(testing_support::await(preferences->getRecentProject()), QString());
    EXPECT_EQ(testing_support::await(preferences->getRecentIssueType()), QString());
}

TEST_P(CreateBlocTest, ValuesCarryOverFromTypeToTypeAndBack)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Kept across types"));
    // The pointer is kept to show that the same model moves from form to form, and not just a copy
    // of its value.
    const FieldModelPtr summary = fieldOf(QStringLiteral("summary"));
    // Goes from Task to Bug and back to Task, so the value has to survive both leaving its first
    // form and returning to it.
    for (const auto &next : {issueType("10002", "Bug"), issueType("10001", "Task")}) {
        bloc->add(IssueFieldTap{next});
        // The chosen id changes before the new form has loaded, so the id alone would let the
        // checks below run against the previous form.
        ASSERT_TRUE(waitUntil([&] { return bloc->issueTypeId() == next.id && !bloc->showStackLoader(); }));
        ASSERT_TRUE(waitForForm());
        EXPECT_EQ(fieldOf(QStringLiteral("summary")), summary) << next.name->toStdString();
        EXPECT_EQ(summary->getServerValue(), json::value("Kept across types"));
        // Each chosen type is the one the next form starts with.
        EXPECT_TRUE(waitUntil([&] { return testing_support::await(preferences->getRecentIssueType()) == next.name; }))
            << next.name->toStdString();
    }
}

TEST_P(CreateBlocTest, TwoTapsMakeOneIssueAndOpenIssueShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Printer on fire"));
    bloc->add(OnCreateIssue{});
    // Added back to back, before the first create could have been answered. The second has to be
    // dropped while the first is under way, or the site would get two POSTs and hold two issues.
    bloc->add(OnCreateIssue{});
    ASSERT_TRUE(waitUntil([&] { return dialogs->isOpen(); }));
    EXPECT_EQ(requests("POST", QStringLiteral("/rest/api/2/issue")).size(), 1);
    const QString key = bloc->createdIssueKey();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(dialogs->title(), QStringLiteral("issue ") + key + QStringLiteral(" issueCreatedSuccessfully"));
    const json::object issue = storedIssue(key);
    ASSERT_FALSE(issue.empty()) << "the site holds the new issue";
    EXPECT_EQ(issue.at("fields").at("summary"), json::value("Printer on fire"));
    ASSERT_FALSE(recent.isEmpty());
    // The new issue is also handed to the recent items, with its summary as the name and a link
    // made of the site's address, /browse/ and the key.
    EXPECT_EQ(recent.first().itemName, QStringLiteral("Printer on fire"));
    EXPECT_EQ(recent.first().itemURL, jira->baseUrl().toString() + QStringLiteral("/browse/") + key);

    // Submitting the dialog opens the issue. The bloc goes back to its initial state at the same
    // time, so the next start begins a new form.
    dialogs->submit();
    ASSERT_TRUE(waitUntil([&] { return navigator->currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(navigator->entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
    EXPECT_TRUE(std::holds_alternative<CreateScreenInitial>(bloc->state()));
}

TEST_P(CreateBlocTest, AnEmptyRequiredFieldIsNamedAndNothingIsSent)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    bloc->add(OnCreateIssue{});
    // The same dialog helper reports both outcomes: a refused form sets the message, while a
    // created issue is told in the title.
    ASSERT_TRUE(waitUntil([&] { return dialogs->isOpen(); }));
    EXPECT_EQ(dialogs->message(), QStringLiteral("Field : Summary is required"));
    EXPECT_TRUE(requests("POST", QStringLiteral("/rest/api/2/issue")).isEmpty());
    // With the progress still on, the form would look busy although no request was sent.
    EXPECT_FALSE(bloc->showLinearProgress());
    dialogs->submit();
}

// A field that rebuilds the form (a cascade's levels, a removed field) hands the new list to the screen.
TEST_P(CreateBlocTest, ARebuiltFieldListIsShown)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    // A copy of the list, so that pop_back leaves the shown form alone until the bloc is given the
    // shorter list.
    FieldModels fields = loaded()->fieldsSection;
    ASSERT_GE(fields.size(), 2u);
    fields.pop_back();
    // The screen's enum decides whether a list is meant for this form. With n fields shown and n -
    // 1 in the copy, the form must still have n after this call and n - 1 after the next.
    bloc->rebuildFields(ScreensEnum::EditScreen, fields);
    EXPECT_EQ(loaded()->fieldsSection.size(), fields.size() + 1) << "another screen's list changes nothing here";
    bloc->rebuildFields(ScreensEnum::CreateScreen, fields);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->fieldsSection, fields);
}

// Files shared into Create fill the form's attachment field, and a toast says so.
// A view that reports a model of its own for a place of the form: the form shows it there.
TEST_P(CreateBlocTest, AReportedNewModelTakesItsPlaceInTheForm)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    const int at = 0;
    // This model is not part of the form, so report would refuse it; fieldUpdated is called
    // directly instead. The field that stood at the place is replaced, not moved along.
    const FieldModelPtr due = std::make_shared<DateTimeFieldModel>(QStringLiteral("duedate"), false, false,
                                                                   FieldBasics::labelled(QStringLiteral("Due")), std::nullopt);
    bloc->fieldUpdated(ScreensEnum::CreateScreen, at, due);
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->fieldsSection.at(std::size_t(at)) == due; }));
    // The bloc's own list and the list in the state must name the same model, since the rows are
    // drawn from one and later reports are matched with the other.
    EXPECT_EQ(bloc->formModels(ScreensEnum::CreateScreen).at(std::size_t(at)), due);
}

TEST_P(CreateBlocTest, SharedFilesFillTheAttachmentField)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    GetProjectsFromServer start;
    // The list sits in an optional: a start without shared files leaves it unset. No file has to
    // exist at this path, because the test never sends the form.
    start.attachments = QList<PickedAttachment>{
        PickedAttachment{QStringLiteral("/shared/photo.png"), QString(), QStringLiteral("png"), {}, QStringLiteral("photo.png"),
                         8, false, false, 1}};
    ASSERT_NO_FATAL_FAILURE(startForm(start));
    ASSERT_TRUE(waitForForm());
    // The attachment field exists only once the form is built, so the files wait in the start
    // event until then.
    auto attachment = std::dynamic_pointer_cast<AttachmentFieldModel>(fieldOf(QStringLiteral("attachment")));
    ASSERT_TRUE(attachment);
    ASSERT_EQ(attachment->entries.size(), 1);
    EXPECT_EQ(attachment->entries[0].file, QStringLiteral("/shared/photo.png"));
    EXPECT_TRUE(toasts->text().contains(QStringLiteral("Your selected attachments are added to the attachment field")))
        << toasts->text().toStdString();
}

// Files handed over (by the share screen) close the form with the new issue's key and the
// files the issue holds: one the site refused is not among them.
TEST_P(CreateBlocTest, HandedOverFilesCloseTheFormWithTheKeyAndTheFilesTheIssueTook)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    QTemporaryDir files;
    GetProjectsFromServer start;
    // Creates the empty list inside the optional; dereferencing it without this would be
    // undefined.
    start.attachments.emplace();
    for (const char *name : {"kept.txt", "refused.txt"}) {
        // The file is closed and flushed at the end of each pass, when the QFile goes out of
        // scope, so the upload later reads the full content.
        QFile file(files.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Six bytes, the same number the entry below is given. The last value counts from 1: the
        // size is read before the entry is added, so the two files get 1 and 2.
        file.write("shared");
        *start.attachments << PickedAttachment{file.fileName(), QString(), QStringLiteral("txt"), {}, QLatin1String(name), 6,
                                               false, false, int(start.attachments->size()) + 1};
    }
    std::optional<QVariant> closed;
    // Taken before the screen is pushed. Closing the form has to bring the navigator back to this
    // depth, not merely change the screen on top.
    const int depth = navigator->depth();
    // A coroutine lambda reads its captures from the lambda object, so opened has to outlive the
    // task. That is why it is a named variable and not called in place.
    auto opened = [&]() -> QCoro::Task<> { closed = co_await navigator->pushForResult(QStringLiteral("createScreen")); };
    // QCoro tasks start at once, so the screen is already pushed when the form starts. The
    // coroutine then waits for the result that the closing form hands back, and closed is set when
    // it resumes.
    QCoro::Task<> waiting = opened();
    ASSERT_NO_FATAL_FAILURE(startForm(start));
    ASSERT_TRUE(waitForForm());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Shared"));
    const QString uploads = QStringLiteral("/rest/api/{version}/issue/{key}/attachments");
    // The faults are used up in the order they were added: the first upload goes through as
    // normal, the second gets the 500. So kept.txt lands on the issue and refused.txt does not.
    jira->addFault("POST", uploads, Fault::normal().times(1));
    jira->addFault("POST", uploads, Fault::answer(FakeResponse::jiraError(500, QStringLiteral("disk full"))).times(1));

    bloc->add(OnCreateIssue{});
    ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
    const QVariantMap result = closed->toMap();
    EXPECT_EQ(result.value(QStringLiteral("issueKey")).toString(), bloc->createdIssueKey());
    EXPECT_FALSE(bloc->createdIssueKey().isEmpty());
    // Names the local path of the accepted file, so the screen that handed the files over can tell
    // which of them the issue took.
    EXPECT_EQ(result.value(QStringLiteral("attached")).toStringList(), QStringList{start.attachments->at(0).file});
    EXPECT_EQ(navigator->depth(), depth) << "the form closed";
}

TEST_P(CreateBlocTest, AFailedLinkIsNamedAndTheUploadsStillRunAndRetryOnlyTheFailedOne)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "With links and files"));
    FieldModelPtr links = fieldOf(QStringLiteral("issuelinks"));
    ASSERT_TRUE(links);
    // GONE-9 is not an issue of the site, so one of the three links fails. It stands in the middle
    // to show that the links after a failed one are still tried.
    links->setServerValue(json::parse(R"({"id":"10000","inward":false,"issues":["TRL-1","GONE-9","TRL-2"]})"));
    QTemporaryDir files;
    QList<PickedAttachment> picked;
    for (const char *name : {"first.txt", "second.txt"}) {
        QFile file(files.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("attached");
        picked << PickedAttachment{file.fileName(), QString(), QStringLiteral("txt"), {}, QLatin1String(name), 8,
                                   false, false, int(picked.size()) + 1};
    }
    auto attachment = std::dynamic_pointer_cast<AttachmentFieldModel>(fieldOf(QStringLiteral("attachment")));
    ASSERT_TRUE(attachment);
    // Puts the files straight into the model, as a picker would leave them, so they are uploaded
    // after the issue is created.
    attachment->entries = picked;
    const QString uploads = QStringLiteral("/rest/api/{version}/issue/{key}/attachments");
    // First upload accepted, second refused: first.txt leaves the list and second.txt stays for a
    // retry.
    jira->addFault("POST", uploads, Fault::normal().times(1));
    jira->addFault("POST", uploads, Fault::answer(FakeResponse::jiraError(500, QStringLiteral("disk full"))).times(1));

    bloc->add(OnCreateIssue{});
    // The toast alone could come while requests are still running. Once the progress is off too,
    // the links and uploads have ended and the counts below are final.
    ASSERT_TRUE(waitUntil([&] { return !toasts->text().isEmpty() && !bloc->showLinearProgress(); }));
    const QString key = bloc->createdIssueKey();
    // Three requests for three links, of which two are stored. The toast names the difference as
    // "1 of 3 links failed".
    EXPECT_EQ(requests("POST", QStringLiteral("/rest/api/2/issueLink")).size(), 3);
    EXPECT_TRUE(toasts->text().contains(QStringLiteral("attachmentsErrorMessage")));
    EXPECT_TRUE(toasts->text().contains(QStringLiteral("1 of 3 links failed"))) << toasts->text().toStdString();
    // The success dialog would take the person away from the form, while the failed file still
    // waits there for its retry.
    EXPECT_FALSE(dialogs->isOpen());
    EXPECT_EQ(storedIssue(key).at("fields").at("issuelinks").as_array().size(), 2u);
    ASSERT_EQ(attachment->entries.size(), 1) << "only the failed file stays";
    EXPECT_EQ(attachment->entries[0].file, picked[1].file);
    // The status of a failed entry holds the site's reason, which the field can show beside the
    // file.
    EXPECT_TRUE(attachment->entries[0].uploadStatus.toString().contains(QStringLiteral("disk full")));
    EXPECT_TRUE(bloc->uploadsFailed());
    EXPECT_EQ(AttachmentFieldRules::trailingFor(*attachment), AttachmentFieldRules::Trailing::Retry);

    // The field's retry control sends the failed file alone.
    const QString keyPath = QStringLiteral("/rest/api/2/issue/%1/attachments").arg(key);
    // Counts the two uploads already made, so the retry is checked as a difference. Recorded
    // requests carry the real path with the key, whereas the fault above is set on the route's
    // pattern.
    const auto before = requests("POST", keyPath).size();
    bloc->retryFailedUploads(ScreensEnum::CreateScreen, attachment);
    // Both flags are needed: failures may be cleared as the retry begins, while the entry is still
    // uploading.
    ASSERT_TRUE(waitUntil([&] { return !bloc->uploadsFailed() && !attachment->uploading; }));
    EXPECT_EQ(requests("POST", keyPath).size(), before + 1);
    // One file from the first round and one from the retry make two. A retry that sent everything
    // again would leave three.
    EXPECT_EQ(storedIssue(key).at("fields").at("attachment").as_array().size(), 2u);
    EXPECT_TRUE(attachment->entries[0].isUploaded());
    EXPECT_EQ(AttachmentFieldRules::trailingFor(*attachment), AttachmentFieldRules::Trailing::Done);
}

TEST_P(CreateBlocTest, AStartSupersededByInitCallChangesNothing)
{
    // A held answer is one the site has been asked for but does not give until release. A
    // heldCount of 1 therefore means that the start is now waiting for the version.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    bloc->add(GetProjectsFromServer{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Resets the bloc while the first start still waits for its answer. The answer is released
    // only after the reset is seen, so it reaches a start that no longer counts.
    bloc->add(InitCall{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
    hold->release();
    // The screen starts again, as it does on the initial state.
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    // Counts over both starts, as the requests are not cleared in between. One list is the second
    // start's own; two would mean the superseded one went on after its answer.
    int projectLists = 0;
    for (const auto &request : jira->requests()) {
        const bool plainList = request.path == QStringLiteral("/rest/api/2/project") && !cloud();
        // The same path serves a form's metadata as well; a query without projectKeys is what
        // marks the request for all projects.
        const bool metaList = request.path == QStringLiteral("/rest/api/2/issue/createmeta")
                              && !request.hasQueryItem(QStringLiteral("projectKeys"));
        if (plainList || metaList)
            ++projectLists;
    }
    EXPECT_EQ(projectLists, 1) << "the superseded start read no project list";
}

// An account's next start asks the road its last start took beside the version, not after it, and
// the form it loaded for the same stored project and type.
TEST_P(CreateBlocTest, ANextStartAsksItsProjectListBesideTheVersion)
{
    // Counts whichever request brings the project list, as sites differ in the road they take: the
    // plain list, or the metadata without a project in its query.
    const auto projectLists = [&] {
        int lists = 0;
        for (const auto &request : jira->requests()) {
            const bool plainList = request.path == QStringLiteral("/rest/api/2/project") && !cloud();
            const bool metaList = request.path == QStringLiteral("/rest/api/2/issue/createmeta")
                                  && !request.hasQueryItem(QStringLiteral("projectKeys"));
            lists += plainList || metaList ? 1 : 0;
        }
        return lists;
    };
    // Captured by reference in formMetas and filled in after the first start, so that counting
    // works with the id the site really gave.
    QString taskId;
    // The Task form's metadata: Cloud names the project and type in the query, Data Center in the path.
    const auto formMetas = [&] {
        int metas = 0;
        for (const auto &request : jira->requests()) {
            const bool cloudMeta = request.path == QStringLiteral("/rest/api/2/issue/createmeta")
                                   && request.queryValue(QStringLiteral("issuetypeIds")) == taskId;
            metas += cloudMeta || request.path == metaPath(false, taskId.toLatin1().constData()) ? 1 : 0;
        }
        return metas;
    };
    // Holds the version's answer and returns whether the list and the form were asked for in the
    // meantime. It uses EXPECT because an ASSERT returns without a value, which a lambda that
    // returns a bool cannot do.
    const auto startWithTheVersionHeld = [&] {
        auto hold = std::make_shared<fake_jira::AnswerHold>();
        jira->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), Fault::normal().heldBy(hold).times(1));
        // From here on the counts cover this start alone, without the requests of the one before.
        jira->clearRequests();
        bloc->add(GetProjectsFromServer{});
        EXPECT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
        const bool asked = waitUntil([&] { return projectLists() == 1 && formMetas() == 1; });
        // The early answers may be in already, but nothing of them is shown until the version
        // confirms that they came by the right road.
        EXPECT_TRUE(std::holds_alternative<CreateScreenLoading>(bloc->state()));
        hold->release();
        EXPECT_TRUE(waitForForm());
        // The count is taken again after the release: a second request now would mean that the
        // early answer was thrown away.
        EXPECT_EQ(projectLists(), 1) << "the list asked beside the version is the one used";
        EXPECT_EQ(formMetas(), 1) << "the form asked beside the version is the one used";
        return asked;
    };
    // The first start has nothing to go by. It is what teaches the bloc the road, and the form,
    // that the next one asks for ahead of time.
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    taskId = bloc->issueTypeId().value_or(QString());
    ASSERT_FALSE(taskId.isEmpty());
    // Returns to the initial state but keeps what the last start learned; the checks below depend
    // on that.
    bloc->add(InitCall{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
    EXPECT_TRUE(startWithTheVersionHeld()) << "the next start waited for the version";
    EXPECT_EQ(loaded()->firstSection[1]->getDisplayValue()->value, QStringLiteral("Task"));
    EXPECT_TRUE(fieldOf(QStringLiteral("summary")));
}

TEST_P(CreateBlocTest, ASupersededFormsLateAnswerIsNeverShown)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Set after the Task form has loaded. On Cloud the path is the same for all types, so times(1)
    // makes it catch Bug's request, the next one, and leave Story's alone.
    jira->addFault("GET", metaPath(cloud(), "10002"), Fault::normal().heldBy(hold).times(1));
    ASSERT_FALSE(bloc->tabs().empty());
    bloc->add(IssueFieldTap{issueType("10002", "Bug")});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The tabs belong to a form's order, and a tab bar of the old type would have no fields behind
    // it.
    EXPECT_TRUE(bloc->tabs().empty()) << "the last type's tabs go with its form";
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(loaded()->fieldsSection.empty()) << "the screen is told at once: no form while Bug's loads";
    // A quick change to Story: its form is the one shown, before and after Bug's late answer.
    bloc->add(IssueFieldTap{issueType("10003", "Story")});
    ASSERT_TRUE(waitUntil([&] { return bloc->issueTypeId() == QStringLiteral("10003"); }));
    ASSERT_TRUE(waitForForm());
    // Starts recording once Story's form is up, so a form state counted below comes from Bug's
    // late answer or from Epic.
    StateRecorder<CreateScreenBloc> states(*bloc);
    hold->release();
    // Epic loads after the late answer came; only its form follows Story's.
    bloc->add(IssueFieldTap{issueType("10000", "Epic")});
    ASSERT_TRUE(waitUntil([&] { return bloc->issueTypeId() == QStringLiteral("10000"); }));
    ASSERT_TRUE(waitForForm());
    int forms = 0;
    for (const CreateScreenState &state : states.states()) {
        if (const auto *form = std::get_if<CreateScreenLoaded>(&state); form && !form->fieldsSection.empty())
            ++forms;
    }
    EXPECT_EQ(forms, 1) << "the Bug form never showed";
}

TEST_P(CreateBlocTest, AFieldThatCannotBeReadIsLeftOutAndTheRestOfTheFormLoads)
{
    // The ids of the Task form whose metadata ends with the fields, and the warnings it logged.
    const auto formWith = [this](json::array fields, QStringList &ids) {
        fake_jira::CreateRoutes::addFormFields(*jira, std::move(fields));
        bloc->add(InitCall{});
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
        testing_support::collectWarnings();
        openTaskForm();
        testing_support::stopCollectingWarnings();
        ASSERT_TRUE(loaded());
        for (const FieldModelPtr &model : loaded()->fieldsSection)
            ids << model->fieldId;
    };
    const json::value readable = json::parse(R"({"fieldId":"customfield_20000","name":"Team","required":false,
        "schema":{"type":"string","custom":"com.atlassian.jira.plugin.system.customfieldtypes:textfield","customId":20000}})");
    QStringList whole;
    // The form with the readable field alone is the yardstick: each case must end with exactly
    // these ids in this order.
    ASSERT_NO_FATAL_FAILURE(formWith(json::array{readable}, whole));
    ASSERT_TRUE(whole.contains(QStringLiteral("summary")));

    struct Case
    {
        const char *name;
        const char *field;
    };
    // Each row breaks one assumption about a field's JSON: its own type, its id, or the type of
    // one member. A missing id cannot be drawn or sent at all, and the rest would throw if read as
    // the expected type.
    const Case cases[] = {
        {"not an object", R"("Team")"},
        {"a list", R"([{"fieldId":"customfield_20001"}])"},
        {"no id", R"({"name":"Nameless","required":false,"schema":{"type":"string"}})"},
        {"schema not an object", R"({"fieldId":"customfield_20002","name":"Team","schema":"string"})"},
        {"allowed values not a list",
         R"({"fieldId":"customfield_20003","name":"Team","schema":{"type":"option","customId":20003},"allowedValues":{"id":"1"}})"},
        {"name not text", R"({"fieldId":"customfield_20004","name":42,"schema":{"type":"string","customId":20004}})"},
        {"required not a flag",
         R"({"fieldId":"customfield_20005","name":"Team","required":"yes","schema":{"type":"string","customId":20005}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ids;
        // The broken field stands before the readable one, so a reader that stopped at the first
        // error would lose customfield_20000 and fail the comparison.
        ASSERT_NO_FATAL_FAILURE(formWith(json::array{json::parse(c.field), readable}, ids));
        EXPECT_EQ(ids, whole);
        // Filters by the message's fixed part, so unrelated warnings do not count. The failure
        // text prints all of them unfiltered to show what was logged instead.
        const QStringList notes = testing_support::warnings().filter(QStringLiteral("A field of the create metadata is left out"));
        EXPECT_EQ(notes.size(), 1) << testing_support::warnings().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(CreateBlocTest, AnotherProjectKeepsTheFormOfTheSameTypeAndItsValues)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Moved along"));
    const FieldModelPtr summary = fieldOf(QStringLiteral("summary"));
    std::optional<model::project_picker::ProjectMetaData> operations;
    for (const auto &project : bloc->projects()) {
        if (project.key == QStringLiteral("OPS"))
            operations = project;
    }
    ASSERT_TRUE(operations);
    bloc->add(ProjectFieldTap{*operations});
    // The project id changes first, while the old project's models may still be around. The loader
    // being off and the summary being present tell that the new form has taken over.
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == operations->id && !bloc->showStackLoader() && fieldOf(QStringLiteral("summary")); }));
    EXPECT_EQ(bloc->issueTypeId(), QStringLiteral("10001")) << "the Task of the new project";
    // The same pointer again: values are carried by keeping the model, not by copying them into a
    // new one.
    EXPECT_EQ(fieldOf(QStringLiteral("summary")), summary);
    EXPECT_EQ(summary->getServerValue(), json::value("Moved along"));
    // Shows that the form was really read again for the new project. Without this, keeping the old
    // form untouched would satisfy the checks above.
    EXPECT_TRUE(fieldOf(QStringLiteral("customfield_10210"))) << "the new project's own field is in its form";
    EXPECT_FALSE(bloc->formHasNoFields());
}

// While another project's types are asked, no type is chosen, and the last project's form is not shown.
TEST_P(CreateBlocTest, AnotherProjectShowsNoFormUntilItsTypeIsChosen)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    ASSERT_TRUE(fieldOf(QStringLiteral("summary")));
    const auto operations = projectKeyed("OPS");
    ASSERT_TRUE(operations);
    // Counts the states sent before a type is chosen, and stale those among them that still carry
    // fields. The total goes into the failure text.
    int untyped = 0;
    int stale = 0;
    // Looks at each state as it is sent, since a form shown for a moment would be gone by the time
    // the final state is read.
    const QMetaObject::Connection watch = QObject::connect(bloc.get(), &BlocBase::stateChanged, bloc.get(), [&] {
        if (!loaded() || bloc->issueTypeId())
            return;
        ++untyped;
        stale += loaded()->fieldsSection.empty() ? 0 : 1;
    });
    bloc->add(ProjectFieldTap{*operations});
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == operations->id && !bloc->showStackLoader() && fieldOf(QStringLiteral("summary")); }));
    QObject::disconnect(watch);
    EXPECT_EQ(stale, 0) << "of " << untyped << " states without a type";
}

// The Operations project's "Place": left out when cleared, taken by the site when chosen;
// a field the site refuses is named by its label.
TEST_P(CreateBlocTest, ThePlaceOfAnOperationsIssueIsSentOnlyWhenChosenAndErrorsNameTheField)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("OPS"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    const QString createPath = QStringLiteral("/rest/api/2/issue");
    const struct
    {
        const char *value;
        bool sent;
    } cases[] = {{R"([null,null,null])", false}, {R"([{"value":"Europe"},{"value":"France"},{"value":"Paris"}])", true}};
    // Both rows use one test and so one site. A cleared cascade still has a value, a list of three
    // nulls, and must be left out of the request as if it were unset; the chosen one must be in
    // the body and in the stored issue.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.value);
        ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Somewhere"));
        FieldModelPtr place = fieldOf(QStringLiteral("customfield_10210"));
        ASSERT_TRUE(place);
        place->setServerValue(json::parse(row.value));
        // The second row already finds the first row's POST, so the new request is checked as
        // before + 1.
        const auto before = requests("POST", createPath).size();
        bloc->add(OnCreateIssue{});
        ASSERT_TRUE(waitUntil([&] { return dialogs->isOpen(); })) << toasts->text().toStdString();
        // A dialog opens for a refused form as well; an empty message is what tells the created
        // issue from a missing required field.
        ASSERT_TRUE(dialogs->message().isEmpty()) << dialogs->message().toStdString();
        const json::value body = json::parse(requests("POST", createPath).last().body.toStdString());
        EXPECT_EQ(requests("POST", createPath).size(), before + 1);
        // Checked twice on purpose: here for what was sent, and below for what the site stored.
        EXPECT_EQ(body.at("fields").as_object().contains("customfield_10210"), row.sent);
        const json::object issue = storedIssue(bloc->createdIssueKey());
        ASSERT_FALSE(issue.empty()) << "the site took the issue";
        EXPECT_EQ(issue.at("fields").as_object().contains("customfield_10210"), row.sent);
        // "Open issue" starts a new form of the same project and type.
        dialogs->submit();
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
        // The stored recent choice is still OPS and Task, so the next row starts with the same
        // form without storing it again.
        ASSERT_NO_FATAL_FAILURE(startForm());
        ASSERT_TRUE(waitForForm());
    }

    // Added after the loop, so the two creates above reach the site as normal.
    jira->addFault("POST", createPath,
                   Fault::answer(FakeResponse::json(R"({"errorMessages":[],"errors":{"customfield_10210":"Pick a city"}})", 400))
                       .times(1));
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Somewhere else"));
    bloc->add(OnCreateIssue{});
    ASSERT_TRUE(waitUntil([&] { return toasts->text().contains(QStringLiteral("Pick a city")); }));
    // The site names the field by its id, customfield_10210. The toast has to replace that with
    // the label, which gives "Place : Pick a city".
    EXPECT_EQ(toasts->text(), QStringLiteral("Place : Pick a city"));
}

// A type whose metadata yields no field the form can draw is told apart from a form still loading.
TEST_P(CreateBlocTest, ATypeWithoutDrawableFieldsIsToldSo)
{
    if (cloud())
        GTEST_SKIP() << "the Data Center site serves one type's fields on their own";
    // The only field has an empty schema, so no model can be made for it, while the answer itself
    // is complete: one value of one, and the last page. The path pattern covers any project and
    // type, which the steps below rely on.
    jira->route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
                [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                    return FakeResponse::json(R"({"maxResults":50,"startAt":0,"total":1,"isLast":true,
                        "values":[{"fieldId":"customfield_1","name":"Odd","required":false,"schema":{}}]})");
                });
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitUntil([&] { return bloc->formHasNoFields(); }));
    EXPECT_TRUE(loaded()->fieldsSection.empty());
    // Makes sure that there is an order, and tabs, to lose. Otherwise the later checks that they
    // are gone would hold from the start.
    ASSERT_TRUE(loaded()->fieldOrder);
    ASSERT_FALSE(bloc->tabs().empty());
    // Another project is not told empty, nor shown with the last one's order, while its types load.
    std::optional<model::project_picker::ProjectMetaData> operations;
    for (const auto &project : bloc->projects()) {
        if (project.key == QStringLiteral("OPS"))
            operations = project;
    }
    ASSERT_TRUE(operations);
    // Holds the new project's type list, which keeps the bloc between projects: OPS is chosen, but
    // no type is yet.
    auto types = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/createmeta/") + *operations->id + QStringLiteral("/issuetypes"),
                   Fault::normal().heldBy(types).times(1));
    bloc->add(ProjectFieldTap{*operations});
    ASSERT_TRUE(waitUntil([&] { return types->heldCount() == 1; }));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(bloc->projectId(), operations->id);
    // Having no fields is a result of reading a type's form. With no type chosen there is no such
    // result, and the old one must not be shown for the new project.
    EXPECT_FALSE(bloc->formHasNoFields());
    EXPECT_FALSE(bloc->showStackLoader()) << "no form loads before a type is chosen";
    EXPECT_FALSE(loaded()->fieldOrder);
    EXPECT_TRUE(bloc->tabs().empty()) << "nor with its tabs";
    // Once the types are in, the same type is chosen by itself. Its form comes from the same route
    // and is just as empty, so the notice returns.
    types->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->formHasNoFields(); })) << "the same type of the new project is as odd";
    // Another type's form is something to draw again.
    jira->route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
                [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                    return FakeResponse::json(R"({"maxResults":50,"startAt":0,"total":1,"isLast":true,
                        "values":[{"fieldId":"summary","name":"Summary","required":true,"schema":{"type":"string","system":"summary"}}]})");
                });
    bloc->add(IssueFieldTap{issueType("10002", "Bug")});
    // Waits for the id alone, on purpose: the next check looks at the moment after the choice and
    // before the form's end.
    ASSERT_TRUE(waitUntil([&] { return bloc->issueTypeId() == QStringLiteral("10002"); }));
    EXPECT_FALSE(bloc->formHasNoFields()) << "not while the next form loads";
    ASSERT_TRUE(waitForForm());
    EXPECT_FALSE(bloc->formHasNoFields());
}

// A start that cannot read the site says so, and the reason goes to the crash reports.
TEST_P(CreateBlocTest, AStartThatCannotReadTheSiteIsToldAndRecorded)
{
    jira->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"),
                   Fault::answer(FakeResponse::jiraError(503, QStringLiteral("Jira is restarting"))));
    bloc->add(GetProjectsFromServer{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateGetFieldsError>(bloc->state()); }));
    // The person reads a general text; the site's own reason is kept for the crash report checked
    // below.
    EXPECT_EQ(std::get<CreateGetFieldsError>(bloc->state()).message, QStringLiteral("Cannot get project or issue types fields"));
    ASSERT_FALSE(crashes.reasons.isEmpty());
    // Only the prefix is compared, as the rest depends on the error that was caught.
    EXPECT_TRUE(crashes.reasons.last().startsWith(QStringLiteral("CreateScreenBloc: "))) << crashes.reasons.last().toStdString();
}

// A sub-task's page has the type alone; the parent's project offers one sub-task type,
// which is shown chosen and whose form loads by itself.
TEST_P(CreateBlocTest, ASubTaskOfAProjectWithOneSubTaskTypeShowsItChosen)
{
    // A sub-task's start brings its parent along, so the project is known and needs no selector.
    // The stored recent choice plays no part here.
    GetProjectsFromServer start;
    start.isSubTask = true;
    start.subTaskProjectId = QStringLiteral("10000");
    start.subTaskIssueKey = QStringLiteral("TRL-3");
    start.subTaskIssueId = QStringLiteral("10003");
    ASSERT_NO_FATAL_FAILURE(startForm(start));
    ASSERT_TRUE(waitForForm());
    ASSERT_EQ(loaded()->firstSection.size(), 1u);
    // With the project's row missing, the type moves to place 0.
    const auto type = selector(0);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->getDisplayValue());
    EXPECT_EQ(type->getDisplayValue()->value, QStringLiteral("Sub-task"));
    // The model keeps two values: the name is what is shown, and the id is what is sent.
    EXPECT_EQ(type->getServerValue(), json::value("10004"));
    EXPECT_EQ(bloc->issueTypeId(), QStringLiteral("10004"));
    EXPECT_FALSE(requests("GET", metaPath(cloud(), "10004")).isEmpty());
}

// The project cleared in its row takes its types, the chosen one and the form along and
// forgets the recent choice; a project picked again offers its own types.
TEST_P(CreateBlocTest, AClearedProjectTakesItsTypesAndFormAlongAndAPickOffersTheNewOnes)
{
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    const auto project = selector(0);
    const auto type = selector(1);
    ASSERT_TRUE(project && type);
    // In the order of the site's answer. Sub-task is not among them, as a sub-task needs a parent
    // issue.
    const QStringList offered{QStringLiteral("Epic"), QStringLiteral("Task"), QStringLiteral("Bug"), QStringLiteral("Story")};
    ASSERT_EQ(itemNames(*type), offered);

    // A typed field keeps the form.
    const FieldModelPtr summary = fieldOf(QStringLiteral("summary"));
    ASSERT_TRUE(summary);
    summary->setServerValue(json::value("Typed"));
    // The distance from the start of the list is the field's place. It was asserted above that the
    // field exists, so the search does not run to the end.
    const auto summaryAt = std::size_t(std::find(loaded()->fieldsSection.begin(), loaded()->fieldsSection.end(), summary)
                                       - loaded()->fieldsSection.begin());
    ASSERT_NO_FATAL_FAILURE(report(summaryAt, summary, false));
    settle();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(fieldOf(QStringLiteral("summary")), summary) << "typing is no choice of project or type";

    // Empties the model and no more. The bloc drops the types and the form when the change is
    // reported, as it is from the row.
    project->clearValue();
    ASSERT_NO_FATAL_FAILURE(report(0, project, true));
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->fieldsSection.empty(); }));
    EXPECT_EQ(bloc->issueTypeId(), std::nullopt);
    // The type's selector is the same object as before, emptied in place; the rows keep their
    // models while the content goes.
    EXPECT_TRUE(MainFieldsInterface::isEmptyValue(type->getServerValue()));
    EXPECT_NE(type->getDisplayValue()->value, QStringLiteral("Task"));
    EXPECT_TRUE(type->items.empty()) << "no types without a project";
    EXPECT_EQ(loaded()->firstSection.size(), 2u);
    EXPECT_TRUE(waitUntil([&] { return testing_support::await(preferences->getRecentProject()) == QString(); }));
    EXPECT_EQ(testing_support::await(preferences->getRecentIssueType()), QString());

    const auto operations = projectKeyed("OPS");
    ASSERT_TRUE(operations);
    bloc->add(ProjectFieldTap{*operations});
    // type still points to the selector in the form, so the new project's types appear in the
    // model fetched at the start.
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == operations->id && !type->items.empty(); }));
    EXPECT_EQ(itemNames(*type), offered);
    // A type is carried to another project only if one was chosen. The clearing above took it, so
    // the new project waits for a tap.
    EXPECT_EQ(bloc->issueTypeId(), std::nullopt) << "nothing was chosen to carry over";
}

/// The bytes the process holds on its heap now.
std::size_t heapInUse()
{
    // A weak symbol that was not linked in has a null address, so this picks the sanitizer's
    // counter when there is one and glibc's otherwise. uordblks is the total of the allocated
    // chunks.
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                   : mallinfo2().uordblks;
}

TEST_P(CreateBlocTest, AFormOvertakenWhileItIsBuiltIsFreed)
{
    // A form of two build slices, its reporter first: the build asks for the signed-in user in
    // its first slice, and a choice made then is taken before the build ends.
    json::array fields{json::object{{"fieldId", "reporter"}, {"name", "Reporter"}, {"required", false},
                                    {"schema", {{"type", "user"}, {"system", "reporter"}}}, {"operations", {"set"}}}};
    // Twelve options with long texts for each field make a form heavy, so that one kept in memory
    // stands out from the normal noise of the heap.
    json::array options;
    for (int o = 0; o < 12; ++o)
        options.push_back({{"self", "https://jira.example/rest/api/2/customFieldOption/option-of-a-long-list-" + std::to_string(o)},
                           {"value", "An option of some length " + std::to_string(o)}, {"id", std::to_string(o)}});
    // The reporter plus kFieldsPerSlice + 50 selects is more than one slice holds, so the build
    // has to pause at least once, and the choice made in the first slice can be taken there.
    for (int n = 0; n < HandleFieldsScreen::kFieldsPerSlice + 50; ++n)
        fields.push_back(json::object{
            {"fieldId", "customfield_" + std::to_string(50000 + n)}, {"name", "Choice " + std::to_string(n)},
            {"required", false},
            {"schema", {{"type", "option"}, {"custom", "com.atlassian.jira.plugin.system.customfieldtypes:select"},
                        {"customId", 50000 + n}}},
            {"operations", {"set"}}, {"allowedValues", options}});
    fake_jira::CreateRoutes::addFormFields(*jira, std::move(fields));
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    // Off while forms are opened in the ordinary way: the hook runs for those too and must do
    // nothing then.
    bool overtake = false;
    session.onCurrentUser = [&] {
        // The exchange makes the hook fire once per arming. Story's form has a reporter as well
        // and calls the hook again, but the flag is down by then, so the choice does not repeat
        // itself.
        if (std::exchange(overtake, false))
            bloc->add(IssueFieldTap{issueType("10003", "Story")});
    };
    // Bug's form is built and overtaken by Story's each time; only Story's is ever shown.
    const auto overtakenBug = [&] {
        StateRecorder<CreateScreenBloc> states(*bloc);
        overtake = true;
        bloc->add(IssueFieldTap{issueType("10002", "Bug")});
        // A lowered flag proves that Bug's build got as far as its reporter. Without that, Story
        // could have been chosen before there was anything to free.
        if (!waitUntil([&] { return !overtake && bloc->issueTypeId() == QStringLiteral("10003"); }) || !waitForForm())
            return false;
        // Exactly one state with fields is Story's. Two would mean that the overtaken form was
        // shown, none that Story's never was.
        return std::count_if(states.states().begin(), states.states().end(), [](const CreateScreenState &state) {
                   const auto *form = std::get_if<CreateScreenLoaded>(&state);
                   return form && !form->fieldsSection.empty();
               }) == 1;
    };
    // The first round is not measured: it fills caches and buffers that stay allocated and would
    // otherwise be counted as growth.
    ASSERT_TRUE(overtakenBug());
    // Lets deferred deletions run, so the heap is read when the overtaken form has had its chance
    // to go. The same is done before the second reading.
    settle();
    const std::size_t before = heapInUse();
    constexpr int times = 5;
    for (int i = 0; i < times; ++i)
        ASSERT_TRUE(overtakenBug()) << i;
    settle();
    const std::size_t after = heapInUse();
    EXPECT_EQ(bloc->issueTypeId(), QStringLiteral("10003"));
    // Each of Bug's lists holds over 150 models with their options, well above 100 KB: kept, five
    // of them would hold over half a megabyte.
    EXPECT_LT(after, before + 200 * 1024) << "held " << (after - before) / 1024 << " KB more after " << times
                                          << " overtaken forms";
}

TRELLIQ_BOTH_DEPLOYMENTS(CreateBlocTest);

// Data Center sites by version: where the projects come from and their groups.
class CreateRoadsOnSiteTest : public CreateSite
{
protected:
    /// A version 9 site's Bug form of TRL loaded once from the stored choice, and the component back
    /// at its start: the next start is the account's second.
    void loadTheBugFormOnce()
    {
        // Set before the start, because the version the site reports decides where the projects
        // are read from.
        fake_jira::CreateRoutes::setServerVersion(*jira, {9, 12, 2});
        ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Bug")));
        ASSERT_NO_FATAL_FAILURE(startForm());
        ASSERT_TRUE(waitForForm());
        // Resets the component but not what it remembers of the last start, nor the stored choice.
        // The tests that follow depend on both.
        bloc->add(InitCall{});
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
    }
};

TEST_P(CreateRoadsOnSiteTest, EachVersionTakesItsRoad)
{
    struct Case
    {
        QList<int> version;
        bool plainList;
        bool groups;
    };
    // The rows stand for the roads: 7.13 and an unnamed version read the metadata without groups,
    // 8.20 reads the metadata with groups, and 9.12 reads the plain list with groups.
    for (const Case &row : {Case{{7, 13, 0}, false, false}, Case{{}, false, false}, Case{{8, 20, 1}, false, true},
                            Case{{9, 12, 2}, true, true}}) {
        SCOPED_TRACE(row.version.isEmpty() ? 0 : row.version.first());
        // Each row counts its own requests. The reset that follows is needed too, as the previous
        // row leaves a loaded form behind.
        jira->clearRequests();
        fake_jira::CreateRoutes::setServerVersion(*jira, row.version);
        bloc->add(InitCall{});
        ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
        ASSERT_NO_FATAL_FAILURE(startForm());
        // The two requests exclude each other: a site asked for both lists would cost a request
        // whose answer nobody uses.
        EXPECT_EQ(requests("GET", QStringLiteral("/rest/api/2/project")).size(), row.plainList ? 1 : 0);
        EXPECT_EQ(requests("GET", QStringLiteral("/rest/api/2/issue/createmeta")).size(), row.plainList ? 0 : 1);
        EXPECT_EQ(requests("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa")).size(), row.groups ? 1 : 0);
        if (row.groups) {
            EXPECT_EQ(bloc->projectSections(), (QStringList{QStringLiteral("Recent Projects"), QStringLiteral("All Projects")}));
            // Four projects, with TRL listed once more as a recent one: 1 + 4 = 5. The headings
            // are kept in each project's label, so the two TRL entries differ in that alone.
            ASSERT_EQ(bloc->projects().size(), 5) << "TRL under both headings";
            EXPECT_EQ(bloc->projects()[0].key, QStringLiteral("TRL"));
            EXPECT_EQ(bloc->projects()[1].key, QStringLiteral("TRL"));
            EXPECT_EQ(bloc->projects()[1].label, QStringLiteral("All Projects"));
            // The picker shows both headings, each project under its own.
            const auto project = std::dynamic_pointer_cast<SelectFieldModel>(loaded()->firstSection[0]);
            ASSERT_TRUE(project);
            // Builds the real picker from the field, so the check covers the way from the bloc's
            // groups to the headings a person sees.
            FieldSheet picker = FieldSheets::forSelect(project, -1, services->fieldContext(), nullptr);
            BaseSearchBottomSheet::Options options;
            options.field = picker.field;
            BaseSearchBottomSheet sheet(picker.params, clock, *searchCalls, options);
            QStringList headings;
            for (const QVariant &section : sheet.sectionsForView())
                headings << section.toMap().value(QStringLiteral("title")).toString();
            EXPECT_EQ(headings, (QStringList{QStringLiteral("Recent Projects"), QStringLiteral("All Projects")}));
        } else {
            // No groups is an unset value, not an empty list, and each of the four projects is
            // then there once.
            EXPECT_EQ(bloc->projectSections(), std::nullopt);
            EXPECT_EQ(bloc->projects().size(), 4);
        }
        EXPECT_FALSE(loaded()->firstSection.empty());
    }
}

// A project whose id is known before the list comes has its issue types asked beside the list:
// a sub-task's parent project, and the stored project of the account's last list.
TEST_P(CreateRoadsOnSiteTest, KnownProjectsHaveTheirTypesAskedBesideTheList)
{
    fake_jira::CreateRoutes::setServerVersion(*jira, {9, 12, 2});
    const QString types = QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes");
    // Holds the project list and returns whether the types were asked for before it was answered.
    // The waits inside use EXPECT, since the lambda returns a value.
    const auto typesAskedWhileTheListIsHeld = [&](GetProjectsFromServer start) {
        auto hold = std::make_shared<fake_jira::AnswerHold>();
        jira->addFault("GET", QStringLiteral("/rest/api/2/project"), Fault::normal().heldBy(hold).times(1));
        jira->clearRequests();
        bloc->add(std::move(start));
        EXPECT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
        const bool asked = waitUntil([&] { return !requests("GET", types).isEmpty(); });
        hold->release();
        // Enough for both uses: a sub-task's start and a stored choice both end with a loaded
        // state and the loader off. The stored one goes on to wait for its form.
        EXPECT_TRUE(waitUntil([&] { return loaded() && !bloc->showStackLoader(); }));
        EXPECT_EQ(requests("GET", types).size(), 1) << "the answer asked ahead is the one used";
        return asked;
    };
    GetProjectsFromServer subTask;
    subTask.isSubTask = true;
    // The parent's id comes with the event, so nothing has to be looked up before the types can be
    // asked for.
    subTask.subTaskProjectId = QStringLiteral("10000");
    subTask.subTaskIssueKey = QStringLiteral("TRL-1");
    subTask.subTaskIssueId = QStringLiteral("10001");
    EXPECT_TRUE(typesAskedWhileTheListIsHeld(subTask)) << "a sub-task's types waited for the list";
    EXPECT_FALSE(loaded()->firstSection.empty());

    bloc->add(InitCall{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    // The stored choice is the key TRL, while the request needs the id 10000. The link between
    // them comes from the project list the account read in the start above, so the order of the
    // two halves matters.
    EXPECT_TRUE(typesAskedWhileTheListIsHeld(GetProjectsFromServer{})) << "the stored project's types waited for the list";
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(loaded()->firstSection[1]->getDisplayValue()->value, QStringLiteral("Task"));

    // Without a stored type the form waits for a tap: no types are read ahead.
    bloc->add(InitCall{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateScreenInitial>(bloc->state()); }));
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QString()));
    // The halves above asked for the same types, so their requests have to go before the absence
    // is checked.
    jira->clearRequests();
    ASSERT_NO_FATAL_FAILURE(startForm());
    EXPECT_TRUE(requests("GET", types).isEmpty());
}

// The stored type's form goes to the site as soon as the types ahead name its id, not once the
// list and its groups are read; the form shown is built from those answers, asked once.
TEST_P(CreateRoadsOnSiteTest, TheStoredTypesFormIsAskedBesideTheList)
{
    // The first start teaches the bloc the project's id and the road; the one measured below is
    // the second.
    ASSERT_NO_FATAL_FAILURE(loadTheBugFormOnce());

    const QString meta = metaPath(false, "10002");
    const auto orderAsks = [&] {
        int asks = 0;
        // The groups of the projects are read from the same path, so the form's request is told
        // apart by its issue type.
        for (const auto &request : requests("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa")))
            asks += request.queryValue(QStringLiteral("issuetype")) == QStringLiteral("10002") ? 1 : 0;
        return asks;
    };
    // Holds the project list alone. The types answer as normal, and they turn the stored name Bug
    // into 10002, which the form's requests need.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/project"), Fault::normal().heldBy(hold).times(1));
    jira->clearRequests();
    bloc->add(GetProjectsFromServer{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !requests("GET", meta).isEmpty() && orderAsks() == 1; }))
        << "the form waited for the project list";
    EXPECT_FALSE(loaded()) << "no form before the list is read";
    hold->release();
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(bloc->issueTypeId(), QStringLiteral("10002"));
    EXPECT_EQ(loaded()->firstSection[1]->getDisplayValue()->value, QStringLiteral("Bug"));
    EXPECT_TRUE(fieldOf(QStringLiteral("summary")));
    EXPECT_TRUE(loaded()->fieldOrder.has_value());
    // Counted after the form is shown: building it must use the early answers and not ask again.
    EXPECT_EQ(requests("GET", meta).size(), 1) << "the answers asked ahead are the ones used";
    EXPECT_EQ(orderAsks(), 1);
}

// A site whose version changed between two starts: the list asked on the last start's road goes
// unread, and the form follows the road the version names.
TEST_P(CreateRoadsOnSiteTest, AVersionThatChangedLeavesTheGuessedRoadUnread)
{
    ASSERT_NO_FATAL_FAILURE(loadTheBugFormOnce());

    // Changed after the first start, so the bloc still remembers version 9's plain list when the
    // second one begins.
    fake_jira::CreateRoutes::setServerVersion(*jira, {8, 20, 1});
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), Fault::normal().heldBy(hold).times(1));
    jira->clearRequests();
    bloc->add(GetProjectsFromServer{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The guess goes out while the version is held. It is harmless when wrong, because its answer
    // is read only if the version confirms the road.
    EXPECT_TRUE(waitUntil([&] { return !requests("GET", QStringLiteral("/rest/api/2/project")).isEmpty(); }))
        << "the plain list of the last road is asked beside the version";
    hold->release();
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(requests("GET", QStringLiteral("/rest/api/2/issue/createmeta")).size(), 2)
        << "the version 8 road: the projects' metadata, then the Bug form's, not the one guessed";
    // The groups exist on version 8 as well, so they must be filled even though the road was
    // changed midway.
    EXPECT_EQ(bloc->projectSections(), (QStringList{QStringLiteral("Recent Projects"), QStringLiteral("All Projects")}));
    EXPECT_EQ(bloc->issueTypeId(), QStringLiteral("10002"));
    EXPECT_TRUE(fieldOf(QStringLiteral("summary")));
}

INSTANTIATE_TEST_SUITE_P(DataCenter, CreateRoadsOnSiteTest, ::testing::Values(FakeJira::Deployment::DataCenter),
                         IssueListSite::deploymentName);

// Forms from metadata a hostile or broken server sends.
class CreateFromOddMetaTest : public CreateBlocTest
{
};

TEST_P(CreateFromOddMetaTest, FieldPagesThatNeverEndFailTheFormAtABound)
{
    // Pages that do not end are a server's mistake that would otherwise keep the loader on for
    // good. The reader has to stop by count, as the answers themselves give it no reason to.
    fake_jira::CreateRoutes::serveEndlessFieldPages(*jira);
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    // Added directly, without waiting for a form, because this start is expected to end in the
    // error state.
    bloc->add(GetProjectsFromServer{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CreateGetFieldsError>(bloc->state()); }));
    EXPECT_EQ(std::get<CreateGetFieldsError>(bloc->state()).message, QStringLiteral("Error loading projects or issue types"));
    EXPECT_FALSE(bloc->showStackLoader());
    // Exactly the bound: 100 pages are asked for, and the load fails instead of showing the fields
    // read so far.
    EXPECT_EQ(requests("GET", metaPath(false, "10001")).size(), 100);
    ASSERT_FALSE(crashes.reasons.isEmpty());
    EXPECT_TRUE(crashes.reasons.last().endsWith(QStringLiteral("The field list did not end after 100 pages")))
        << crashes.reasons.last().toStdString();
}

// googletest pairs tests with instantiations when it starts up, not in source order, so a TEST_P
// of this suite that stands further down runs with these values too.
INSTANTIATE_TEST_SUITE_P(DataCenter, CreateFromOddMetaTest, ::testing::Values(FakeJira::Deployment::DataCenter),
                         IssueListSite::deploymentName);

// Cloud service-desk projects: request types, the request mode and the request.
class CreateRequestTest : public CreateBlocTest
{
};

TEST_P(CreateRequestTest, ARequestTypeFillsTheFormsOwnFieldAndRequestModeSendsARequest)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("SD"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    // The request types are served in two pages, so one request would mean that the second page
    // was left out of the selector.
    EXPECT_EQ(requests("GET", QStringLiteral("/rest/servicedeskapi/requesttype")).size(), 2) << "every page is read";
    ASSERT_EQ(loaded()->firstSection.size(), 3u);
    // The value is an object and not a bare id; requestTypeId is the member later sent to the
    // site.
    const ServerValue chosen = loaded()->firstSection[2]->getServerValue();
    ASSERT_TRUE(chosen && chosen->is_object());
    EXPECT_EQ(chosen->at("requestTypeId"), json::value("1"));
    EXPECT_FALSE(fieldOf(QStringLiteral("customfield_10010"))) << "the form's own request-type field is taken out";

    // An issue in the service desk names the chosen request type in its own field.
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "VPN down"));
    bloc->add(OnCreateIssue{});
    ASSERT_TRUE(waitUntil([&] { return dialogs->isOpen(); }));
    const auto created = requests("POST", QStringLiteral("/rest/api/2/issue"));
    ASSERT_EQ(created.size(), 1);
    // The field was taken out of the form because the selector in the first section stands for it.
    // Its value still has to reach the issue, so it is written into the request from there.
    EXPECT_EQ(json::parse(created.last().body.toStdString()).at("fields").at("customfield_10010"), json::value("1"));
    // Cancelling the dialog stays on the form for another issue. The wait asks for a summary that
    // exists and has no value, as a missing field alone would not show that it was emptied.
    dialogs->cancel();
    ASSERT_TRUE(waitUntil([&] { return loaded() && fieldOf(QStringLiteral("summary"))
                                       && !fieldOf(QStringLiteral("summary"))->getServerValue(); }))
        << "Create another empties the summary";

    // Request mode: the request type's own fields, without the quick-create order.
    const auto orders = jira->requestsTo(QStringLiteral("/secure/QuickCreateIssue!default.jspa")).size();
    bloc->add(UseRequestTypeFields{true});
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->useRequestTypeFields; }));
    // The flag can be set while the earlier form is still up. The request for the type's own
    // fields marks the change, and the form waited for next is built from them.
    ASSERT_TRUE(waitUntil([&] { return !requests("GET", QStringLiteral("/rest/servicedeskapi/servicedesk/2/requesttype/1/field")).isEmpty(); }));
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/secure/QuickCreateIssue!default.jspa")).size(), orders);
    EXPECT_FALSE(loaded()->fieldOrder.has_value());
    EXPECT_TRUE(fieldOf(QStringLiteral("raiseOnBehalfOf")));
    // Starts empty like any new field: nothing was typed since the last issue, so there is nothing
    // to carry over.
    EXPECT_EQ(fieldOf(QStringLiteral("summary"))->getServerValue(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("summary"), "Need a laptop"));
    bloc->add(OnCreateIssue{});
    // Waits for the request itself, since its body is all that is checked here.
    ASSERT_TRUE(waitUntil([&] { return !requests("POST", QStringLiteral("/rest/servicedeskapi/request")).isEmpty(); }));
    const json::value body = json::parse(requests("POST", QStringLiteral("/rest/servicedeskapi/request")).last().body.toStdString());
    EXPECT_EQ(body.at("serviceDeskId"), json::value("2"));
    EXPECT_EQ(body.at("requestTypeId"), json::value("1"));
    EXPECT_EQ(body.at("requestFieldValues").at("summary"), json::value("Need a laptop"));
    // A request puts its values under requestFieldValues. The members fields and update belong to
    // the issue's body and must not slip in.
    EXPECT_FALSE(body.as_object().contains("fields"));
    EXPECT_FALSE(body.as_object().contains("update"));
}

// A service desk tapped in the project picker brings the request-type selector; a
// software project tapped after it takes the selector away again.
TEST_P(CreateRequestTest, ATappedServiceDeskOffersItsRequestTypesAndAnotherProjectTakesThemAway)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("TRL"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    ASSERT_EQ(loaded()->firstSection.size(), 2u);
    // Hides the fixture's helper of the same name and differs from it in one way: of several
    // matches it returns the last.
    const auto projectKeyed = [&](const char *key) {
        std::optional<model::project_picker::ProjectMetaData> found;
        for (const auto &project : bloc->projects()) {
            if (project.key == QLatin1String(key))
                found = project;
        }
        return found;
    };
    const auto desk = projectKeyed("SD");
    const auto software = projectKeyed("TRL");
    ASSERT_TRUE(desk && software);

    bloc->add(ProjectFieldTap{*desk});
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == desk->id && !bloc->showStackLoader() && fieldOf(QStringLiteral("summary")); }));
    ASSERT_TRUE(loaded());
    // The request type is added as a third selector, after the project and the type.
    ASSERT_EQ(loaded()->firstSection.size(), 3u);
    const auto selector = std::dynamic_pointer_cast<SelectFieldModel>(loaded()->firstSection[2]);
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->fieldId, QStringLiteral("requesttype"));
    EXPECT_FALSE(selector->items.empty());
    // Left in, the same choice would be asked for twice, in the selector and in the form.
    EXPECT_FALSE(fieldOf(QStringLiteral("customfield_10010"))) << "the form's own request-type field is taken out";

    bloc->add(ProjectFieldTap{*software});
    ASSERT_TRUE(waitUntil([&] { return bloc->projectId() == software->id && !bloc->showStackLoader() && fieldOf(QStringLiteral("summary")); }));
    ASSERT_TRUE(loaded());
    // The software project has no request types, so the selector must go and not stay behind
    // empty.
    EXPECT_EQ(loaded()->firstSection.size(), 2u);
}

// In a service desk's form: a typed field keeps the form and its selectors; the type cleared
// empties the request type and the form; the project cleared takes the request-type selector away.
TEST_P(CreateRequestTest, ClearingTheTypeEmptiesTheRequestTypeAndClearingTheProjectTakesItAway)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("SD"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    ASSERT_EQ(loaded()->firstSection.size(), 3u);
    // The three models are held for the whole test. The steps below empty them in place, so the
    // same pointers show the result.
    const auto project = selector(0);
    const auto type = selector(1);
    const auto requestType = selector(2);
    ASSERT_TRUE(project && type && requestType);

    const FieldModelPtr summary = fieldOf(QStringLiteral("summary"));
    ASSERT_TRUE(summary);
    summary->setServerValue(json::value("VPN down"));
    const auto summaryAt = std::size_t(std::find(loaded()->fieldsSection.begin(), loaded()->fieldsSection.end(), summary)
                                       - loaded()->fieldsSection.begin());
    // Passes false for the form's own fields; true would look the model up among the selectors and
    // fail.
    ASSERT_NO_FATAL_FAILURE(report(summaryAt, summary, false));
    settle();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(fieldOf(QStringLiteral("summary")), summary) << "typing is no choice of a selector";
    EXPECT_EQ(loaded()->firstSection.size(), 3u);
    // The request type keeps its value: only a change of a selector may touch the other selectors.
    EXPECT_TRUE(requestType->getServerValue());

    type->clearValue();
    ASSERT_NO_FATAL_FAILURE(report(1, type, true));
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->fieldsSection.empty(); }));
    // The selector depends on the project, which is unchanged. Its value depends on the type, so
    // it is emptied but stays in its place.
    EXPECT_EQ(loaded()->firstSection.size(), 3u) << "the service desk still offers its request types";
    EXPECT_EQ(requestType->getDisplayValue()->value, QStringLiteral("Select a value"));
    EXPECT_TRUE(MainFieldsInterface::isEmptyValue(requestType->getServerValue()));
    // Clearing works downwards only: the type takes the request type and the form with it, and
    // never the project above.
    EXPECT_EQ(project->getServerValue(), json::value("SD"));
    EXPECT_FALSE(type->items.empty()) << "the project's types stay on offer";

    project->clearValue();
    ASSERT_NO_FATAL_FAILURE(report(0, project, true));
    // With the project gone there is no service desk, so the section shrinks from three selectors
    // to two and the types on offer go as well.
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->firstSection.size() == 2u; }));
    EXPECT_TRUE(type->items.empty());
}

// A request type picked outside request mode: its issue type is shown in the type's row and the
// screen is told, so that the rows and the request switch are drawn again.
TEST_P(CreateRequestTest, APickedRequestTypeShowsItsIssueTypeAndReachesTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(storeRecent(QStringLiteral("SD"), QStringLiteral("Task")));
    ASSERT_NO_FATAL_FAILURE(startForm());
    ASSERT_TRUE(waitForForm());
    const auto type = selector(1);
    const auto requestType = selector(2);
    ASSERT_TRUE(type && requestType);
    ASSERT_EQ(type->getDisplayValue()->value, QStringLiteral("Task"));

    // Starts after the form is up, so the states recorded are the ones that follow the pick.
    StateRecorder<CreateScreenBloc> states(*bloc);
    // As the selector's sheet picks: the item's id, then the field's own follow-up.
    requestType->setServerValue(json::value(json::object{{"id", "2"}}));
    ASSERT_TRUE(requestType->onSetServerValue);
    // The follow-up runs after the value is set and before the change is reported, so the bloc
    // sees the finished value.
    requestType->onSetServerValue(requestType->getServerValue());
    ASSERT_NO_FATAL_FAILURE(report(2, requestType, true));
    settle();
    // The pick set an object with the id "2"; by now the value is the full entry, which carries
    // the same id under requestTypeId.
    EXPECT_EQ(CreateChoices::entryOf(requestType->getServerValue(), "requestTypeId"), QStringLiteral("2"));
    // The first request type belongs to Task, the second to Bug, so the row changes although
    // nobody touched it.
    EXPECT_EQ(type->getDisplayValue()->value, QStringLiteral("Bug")) << "the request type's issue type";
    ASSERT_FALSE(states.states().empty()) << "the screen was not told of the pick";
    // The last state is the one the screen ends up drawing, so that is the one compared.
    const auto *told = std::get_if<CreateScreenLoaded>(&states.states().back());
    ASSERT_TRUE(told);
    ASSERT_EQ(told->firstSection.size(), 3u);
    EXPECT_EQ(told->firstSection[2], requestType);
    EXPECT_FALSE(told->fieldsSection.empty()) << "outside request mode the form stays";
}

INSTANTIATE_TEST_SUITE_P(Cloud, CreateRequestTest, ::testing::Values(FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace

// A screen of ten thousand fields: once the site has answered, the form is read and
// built while the event loop keeps turning; no turn takes a large part of the build.
TEST_P(CreateFromOddMetaTest, AScreenOfTenThousandFieldsBuildsWhileTheWindowAnswers)
{
    constexpr int extra = 10000;
    json::array fields;
    // Gives the fields the ids customfield_40000 to customfield_49999, all plain text, so the time
    // goes into their number and not into heavy models.
    for (int n = 0; n < extra; ++n)
        fields.push_back(json::object{
            {"fieldId", "customfield_" + std::to_string(40000 + n)}, {"name", "Field " + std::to_string(n)},
            {"required", false},
            {"schema", {{"type", "string"}, {"custom", "com.atlassian.jira.plugin.system.customfieldtypes:textfield"},
                        {"customId", 40000 + n}}},
            {"operations", {"set"}}});
    fake_jira::CreateRoutes::addFormFields(*jira, std::move(fields));
    // The turns are timed from the first one after the site's last answer: the fake site
    // shares this thread, and making its answers is no work of the app.
    int answers = 0;
    // Counts the three answers the form needs: two from the quick-create page, for the projects'
    // groups and the field order, and one with the fields.
    QObject::connect(jira.get(), &fake_jira::FakeJira::requestReceived, [&](int index) {
        const QString path = jira->requests().at(index).path;
        answers += path == metaPath(false, "10001") || path.startsWith(QStringLiteral("/secure/QuickCreateIssue"));
    });
    // Turns are measured in this thread's CPU time: on a loaded machine the time
    // another process holds the core is none of the app's work.
    const auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    // Minus one stands for no reading yet, in both start and last, because zero is a valid time.
    qint64 start = -1;
    qint64 last = -1;
    qint64 longest = 0;
    QTimer probe;
    // A timer of zero fires once per turn of the event loop, so the time between two of its calls
    // is the length of the turn between them.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Before the third answer the thread also works for the fake site, and those turns are
        // left out.
        if (answers < 3)
            return;
        const qint64 now = threadMs();
        if (start < 0)
            start = now;
        // With start at 500, readings of 500, 512 and 515 give turns of 0, 12 and 3: longest ends
        // at 12 and last, the total so far, at 15. The max turns the first call's -1 into 0.
        longest = std::max(longest, now - start - std::max<qint64>(last, 0));
        last = now - start;
    });
    probe.start();
    ASSERT_NO_FATAL_FAILURE(openTaskForm());
    probe.stop();
    // The Task form has seven fields of its own, so 10007 are expected. A form cut short would
    // also make the timing below meaningless.
    ASSERT_EQ(loaded()->fieldsSection.size(), std::size_t(extra + 7));
    ASSERT_GE(answers, 3) << "the projects' groups, the field order and the fields were asked";
    // A total of zero would mean that no work was measured, and the ratio below would have nothing
    // to compare.
    ASSERT_GT(last, 0);
    // The bound is a share and not a fixed time, so it holds on slow and fast machines alike: of a
    // build of 400 ms, no turn may take 100 ms or more.
    EXPECT_LT(longest * 4, last) << "the longest turn took " << longest << " of " << last << " ms";
}

/*
 * Exercises the certificate dialogs through their objects, with a manager and SQLite database in a
 * temporary folder, and with memory or scripted versions of the secure store, file picker, clock
 * and analytics. A typical test starts a coroutine of the ui, waits for its sheet to reach the top
 * of the navigator, takes the form or list from that entry's arguments and acts on it. It then
 * awaits the coroutine for the user's answer and compares manager, database, copied files and
 * recorded events. The file ends with tests of the list's layout rule and of the file copies,
 * which need none of that setup.
 */
#include "screens/certificates/certificate_file.h"
#include "screens/certificates/certificate_form.h"
#include "screens/certificates/certificate_list.h"
#include "screens/certificates/certificates_manager_ui.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/sqlite/app_database.h"
#include "network/app_service/api_service.h"
#include "network/certificates_manager/certificates_manager.h"

#include "support/await.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "support/recording_analytics.h"
#include "support/scripted_file_picker.h"
#include "support/temp_dir_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <coroutine>

namespace {

using fake_jira::TestCertificates;
using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;

// Serves both as a certificate link and as the active site. The analytics test searches event
// values for "example.test", so this address and kOtherSite must keep that part.
const QString kSite = QStringLiteral("https://jira.example.test");

/// While `holding`, keeps each coroutine that awaits it until release().
struct HeldAnswers
{
    // The awaiter behind wait(). With holding false await_ready is true and the coroutine runs on
    // without suspending, so tests that don't use the hold are unaffected. Otherwise its handle is
    // queued for release().
    struct Wait
    {
        HeldAnswers &held;
        bool await_ready() const { return !held.holding; }
        void await_suspend(std::coroutine_handle<> waiting) { held.waiting.push_back(waiting); }
        void await_resume() const {}
    };
    Wait wait() { return Wait{*this}; }
    void release()
    {
        // Cleared before anything is resumed, so a coroutine that awaits again while running
        // passes straight through instead of queueing itself once more.
        holding = false;
        // The exchange empties the member first, so the loop walks its own vector and a resumed
        // coroutine can't change it underneath.
        for (std::coroutine_handle<> waiting : std::exchange(this->waiting, {}))
            waiting.resume();
    }

    bool holding = false;
    std::vector<std::coroutine_handle<>> waiting;
};
const QString kOtherSite = QStringLiteral("https://other.example.test");

class CertificatesUiTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        // The base class must set up first, since path() is used from the next line on.
        TempDirTest::SetUp();
        documents = path(QStringLiteral("documents"));
        secrets = std::make_shared<MemorySecureStore>();
        database = std::make_unique<AppDatabase>(AppDatabase::openDatabase(path(QStringLiteral("db.sqlite")), secrets),
                                                 clock);
        manager = std::make_unique<CertificatesManager>(*database, api);
        // The analytics gets a plain pointer to recorder, which is declared before it and so is
        // destroyed after it.
        analytics.configure({&recorder});
        navigator.reset(QStringLiteral("home"));
        ui = std::make_unique<CertificatesManagerUi>(CertificatesUiServices{
            *manager,
            analytics,
            navigator,
            dialogs,
            toasts,
            files,
            clock,
            [](const QString &, const QString &fallback) { return fallback; },
            [this]() -> QCoro::Task<QString> {
                // The point where a test can stop a pick halfway: the file is chosen, but the
                // folder to copy it to is not yet known.
                co_await folderAnswers.wait();
                const QString folder = documents; // GCC 12 moves from a member named in co_return
                co_return folder;
            },
            [this] { return activeSite; },
            [this] { ++rootViews; },
        });
        // The picked file lies outside documents, like a file of the user's own, so the copies in
        // the app's folder can be counted apart from it.
        source = path(QStringLiteral("picked/client.p12"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(source).absolutePath()));
        ASSERT_TRUE(QFile::copy(TestCertificates::clientPkcs12Path(), source));
    }

    /// A stored certificate whose file is a copy in the app's folder.
    ClientCertificate stored(const QString &tag, const QStringList &links = {})
    {
        // Goes straight to the manager instead of through the dialog, so it records no analytics
        // event and uses up no scripted file answer.
        ClientCertificate certificate;
        certificate.tag = tag;
        certificate.path = CertificateFile::copyIn(source, documents, clock.nowMs());
        // Copies are named after the time, so each stored certificate gets its own stamp: the
        // first is made at 1700000000000, the next at 1700000000001.
        clock.advanceMs(1);
        certificate.password = TestCertificates::clientPkcs12Password();
        certificate.baseUrlsEncoded = links.isEmpty() ? QString() : ClientCertificate::encodeBaseUrls(links);
        const auto id = await(manager->addCertificate(certificate));
        EXPECT_TRUE(id);
        // Callers need the id the database gave, for deletes and toggles. If the insert failed,
        // the expectation above has reported it and -1 takes the id's place.
        certificate.id = id.value_or(-1);
        return certificate;
    }

    // Finds the object behind the topmost sheet by reading a pointer out of the navigator entry's
    // arguments. It gives null when there is no entry or the key is missing, and the sheet's side
    // keeps ownership.
    template<typename T>
    T *top(const QString &key)
    {
        if (navigator.entries().isEmpty())
            return nullptr;
        return navigator.entries().last().arguments.value(key).template value<T *>();
    }

    CertificateForm *openForm()
    {
        // The sheet may open some time after the coroutine started, hence the wait. A timeout is
        // recorded but doesn't stop the test, so callers check the pointer with ASSERT_NE before
        // using it.
        EXPECT_TRUE(waitUntil([&] { return navigator.currentName() == CertificatesManagerUi::addSheet; }));
        return top<CertificateForm>(QStringLiteral("form"));
    }

    CertificateList *openList()
    {
        EXPECT_TRUE(waitUntil([&] { return navigator.currentName() == CertificatesManagerUi::listSheet; }));
        return top<CertificateList>(QStringLiteral("list"));
    }

    /// Fills the dialog: the scripted file, the tag and the password.
    void fill(CertificateForm &form, const QString &tag)
    {
        // The answer has to be queued before the pick starts, because a pick that finds none
        // counts as cancelled.
        files.answers << QStringList{source};
        ASSERT_TRUE(awaitDone(form.pickFileTask()));
        form.setTag(tag);
        form.setPassword(TestCertificates::clientPkcs12Password());
    }

    QStringList copies() const
    {
        // A folder that was not created yet gives an empty list, so tests can expect no copies
        // before any pick.
        return QDir(CertificateFile::folder(documents)).entryList(QDir::Files);
    }

    QString documents;
    HeldAnswers folderAnswers;
    QString source;
    // The starting time shows up in file names: a copy made before the clock moves begins with
    // cert_1700000000000.
    ManualClock clock{1'700'000'000'000};
    std::shared_ptr<MemorySecureStore> secrets;
    std::unique_ptr<AppDatabase> database;
    ApiService api;
    std::unique_ptr<CertificatesManager> manager;
    RecordingAnalytics recorder;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    ScriptedFilePicker files;
    // Read through a callback each time the ui asks, so a test can set it after SetUp. Without a
    // value there is no active account.
    std::optional<QString> activeSite;
    // Counts the calls to the ui's last callback, which account mode makes after a link changes
    // and login mode doesn't.
    int rootViews = 0;
    // Declared last so that it is destroyed first, while the manager, navigator, dialogs and clock
    // handed to it still exist.
    std::unique_ptr<CertificatesManagerUi> ui;
};

TEST_F(CertificatesUiTest, WithNoCertificatesTheAddDialogOpensAndItsCertificateBecomesTheLoginChoice)
{
    // Login mode with an empty manager: the add dialog comes up in place of the list, and the
    // picker's task stays pending until that dialog closes.
    auto picked = ui->showCertificatesListPicker(true);
    CertificateForm *form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isEditMode());
    fill(*form, QStringLiteral("Corporate"));
    EXPECT_TRUE(form->hasFile());
    EXPECT_TRUE(form->fileName().startsWith(QStringLiteral("cert_1700000000000")));
    form->confirm();

    const auto result = await(std::move(picked));
    // There are two optionals here: the outer one belongs to await, the inner one is the dialog's
    // answer. A dismissed dialog gives a set outer and an empty inner one.
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->tag, QStringLiteral("Corporate"));
    EXPECT_EQ(QFileInfo((*result)->path.value_or(QString())).absolutePath(),
              QFileInfo(CertificateFile::folder(documents)).absoluteFilePath());
    EXPECT_EQ(manager->certificates().size(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    // The password is in the secure store, the copy in the app's folder.
    EXPECT_EQ(secrets->entries().values(), QStringList{TestCertificates::clientPkcs12Password()});
    EXPECT_EQ(copies().size(), 1);
    // Compares the whole list in order, so an additional event, such as one for linking, would
    // fail the test too.
    EXPECT_EQ(recorder.names(), (QStringList{QStringLiteral("trelliq_certificate_manager_open_add_certificate_bottomsheet"),
                                             QStringLiteral("trelliq_certificate_manager_pick_certificate"),
                                             QStringLiteral("trelliq_certificate_manager_create_certificate_button")}));
}

TEST_F(CertificatesUiTest, ConfirmNeedsTheFileTheTagAndThePassword)
{
    struct Case
    {
        bool file;
        const char *tag;
        const char *password;
    };
    // Each case leaves out exactly one of the three inputs, so a check that is missing for one
    // field can't hide behind another.
    for (const Case &c : {Case{false, "Tag", "secret"}, Case{true, "", "secret"}, Case{true, "Tag", ""}}) {
        SCOPED_TRACE(c.tag);
        // Built directly and not shown in a sheet, which lets the test await confirmTask itself
        // instead of a dialog's result.
        CertificateForm form(*ui, false, std::nullopt);
        if (c.file) {
            files.answers << QStringList{source};
            EXPECT_TRUE(awaitDone(form.pickFileTask()));
        }
        form.setTag(QString::fromLatin1(c.tag));
        form.setPassword(QString::fromLatin1(c.password));
        // Hides the toast of the round before, so the visible one below must come from this
        // confirm.
        toasts.hide();
        EXPECT_TRUE(awaitDone(form.confirmTask()));
        EXPECT_TRUE(toasts.isVisible());
        EXPECT_EQ(toasts.text(), QStringLiteral("Please fill the required fields!"));
        EXPECT_FALSE(form.result());
    }
    // Looks at the manager's list and at the database, as a refused confirm must reach neither.
    EXPECT_TRUE(manager->certificates().isEmpty());
    EXPECT_TRUE(await(database->getAllCertificates())->isEmpty());
}

struct PickCase
{
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char *name;
    const char *fileName;
    bool accepted;
};

class CertificatePick : public CertificatesUiTest, public testing::WithParamInterface<PickCase>
{
};

TEST_P(CertificatePick, TakesOnlyNamesHoldingDotP12)
{
    // Every case copies the same valid PKCS #12 file under another name, so the name alone decides
    // whether it is accepted.
    const QString picked = path(QStringLiteral("picked/")) + QString::fromLatin1(GetParam().fileName);
    QFile::remove(picked);
    ASSERT_TRUE(QFile::copy(source, picked));
    files.answers << QStringList{picked};
    CertificateForm form(*ui, false, std::nullopt);
    EXPECT_TRUE(awaitDone(form.pickFileTask()));

    EXPECT_EQ(form.hasFile(), GetParam().accepted);
    // A refused file must leave nothing in the app's folder, not merely an empty form.
    EXPECT_EQ(copies().size(), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(toasts.isVisible(), !GetParam().accepted);
    if (!GetParam().accepted)
        EXPECT_EQ(toasts.text(), QStringLiteral("Certificate should have '.p12' extension."));
    else
        EXPECT_EQ(QFile(form.path()).size(), QFile(source).size());
}

// The rule looks for ".p12" anywhere in the name and minds the case: "client.p12.bak" passes
// although it ends otherwise, while "CLIENT.P12" is refused.
INSTANTIATE_TEST_SUITE_P(Names, CertificatePick,
                         testing::Values(PickCase{"plain", "mine.p12", true},
                                         PickCase{"further_extension", "client.p12.bak", true},
                                         PickCase{"pfx", "client.pfx", false},
                                         PickCase{"capitals", "CLIENT.P12", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CertificatesUiTest, ACancelledPickChangesNothing)
{
    CertificateForm form(*ui, false, std::nullopt);
    // No answer was queued, which the scripted picker treats as the user cancelling.
    EXPECT_TRUE(awaitDone(form.pickFileTask()));
    EXPECT_FALSE(form.hasFile());
    EXPECT_FALSE(toasts.isVisible());
    EXPECT_TRUE(copies().isEmpty());
    ASSERT_EQ(files.asked.size(), 1);
    // The picker is asked for any kind of file, so telling a .p12 from others is left to the form.
    EXPECT_EQ(files.asked.first(), std::make_pair(FilePicker::Kind::Any, false));
}

TEST_F(CertificatesUiTest, AddingASecondCertificateWithTheSameTagAnswersTheSecond)
{
    const ClientCertificate first = stored(QStringLiteral("Corporate"));
    auto added = ui->showAddCertificateDialog();
    CertificateForm *form = openForm();
    ASSERT_NE(form, nullptr);
    fill(*form, QStringLiteral("Corporate"));
    form->confirm();

    const auto result = await(std::move(added));
    ASSERT_TRUE(result && *result);
    // Tags need not be unique. An answer looked up by tag could return the first certificate, so
    // the test compares ids.
    EXPECT_NE((*result)->id, first.id);
    EXPECT_EQ((*result)->id, manager->certificates().last().id);
}

TEST_F(CertificatesUiTest, EditStartsFromTheStoredValuesResetsToThemAndKeepsIdAndLinks)
{
    const ClientCertificate certificate = stored(QStringLiteral("Corporate"), {kSite});
    // Remembered now because the edit replaces the copy, and the old path is needed later to see
    // that its file has gone.
    const QString oldCopy = *certificate.path;
    auto edited = ui->showAddCertificateDialog(true, certificate);
    CertificateForm *form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->tag(), QStringLiteral("Corporate"));
    EXPECT_EQ(form->password(), TestCertificates::clientPkcs12Password());
    EXPECT_EQ(form->path(), oldCopy);

    // Tag, password and file are all changed first, so reset has to bring back each of them and
    // not just the last one touched.
    form->setTag(QStringLiteral("Changed"));
    form->setPassword(QStringLiteral("other"));
    form->clearFile();
    form->reset();
    EXPECT_EQ(form->tag(), QStringLiteral("Corporate"));
    EXPECT_EQ(form->password(), TestCertificates::clientPkcs12Password());
    EXPECT_EQ(form->path(), oldCopy);

    // A new file and tag: the old copy goes, the row keeps its id and links.
    fill(*form, QStringLiteral("Renamed"));
    form->confirm();
    const auto result = await(std::move(edited));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->id, certificate.id);
    EXPECT_EQ((*result)->tag, QStringLiteral("Renamed"));
    EXPECT_EQ((*result)->baseUrls(), QStringList{kSite});
    EXPECT_FALSE(QFileInfo::exists(oldCopy));
    EXPECT_TRUE(QFileInfo::exists((*result)->path.value_or(QString())));
    // Compares whole certificates, so the manager's list and the dialog's answer must agree in
    // every field that equality covers; the database row is checked next.
    EXPECT_EQ(manager->certificates().first(), **result);
    const auto rows = await(database->getAllCertificates());
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().tag, QStringLiteral("Renamed"));
    // Guards the first() and last() below and makes sure they are two different events. The pick
    // made by fill may stand between them.
    ASSERT_GE(recorder.events.size(), 2);
    EXPECT_EQ(recorder.events.first().first, QStringLiteral("trelliq_certificate_manager_open_edit_certificate_bottomsheet"));
    EXPECT_EQ(recorder.events.first().second.value(QStringLiteral("certificate_tag")), QStringLiteral("Corporate"));
    EXPECT_EQ(recorder.events.last().first, QStringLiteral("trelliq_certificate_manager_edit_certificate_button"));
    // The closing event still carries the tag from before the edit, "Corporate", and not the new
    // "Renamed".
    EXPECT_EQ(recorder.events.last().second.value(QStringLiteral("certificate_tag")), QStringLiteral("Corporate"));
}

TEST_F(CertificatesUiTest, InAddModeResetEmptiesEveryField)
{
    CertificateForm form(*ui, false, std::nullopt);
    fill(form, QStringLiteral("Corporate"));
    // Add mode has no stored certificate to go back to, so reset means empty here, unlike in the
    // edit test above.
    form.reset();
    EXPECT_TRUE(form.tag().isEmpty());
    EXPECT_TRUE(form.password().isEmpty());
    EXPECT_FALSE(form.hasFile());
}

TEST_F(CertificatesUiTest, AFileCopiedInAfterItsDialogHasGoneIsRemoved)
{
    // The round in which the form stays proves that the held pick really makes a copy; without it,
    // finding none in the second round would prove little.
    for (const bool formStays : {true, false}) {
        SCOPED_TRACE(formStays ? "form stays" : "form gone");
        auto form = std::make_unique<CertificateForm>(*ui, false, std::nullopt);
        files.answers << QStringList{source};
        // Must be set before the pick starts, and again in each round because release() clears it.
        folderAnswers.holding = true;
        auto picked = form->pickFileTask();
        // One waiting coroutine shows that the pick has its file and is now stopped at the folder
        // question, the moment at which the form is to vanish.
        ASSERT_EQ(folderAnswers.waiting.size(), 1u);
        if (!formStays)
            form.reset();
        // Resumes the pick on the spot. In the second round it carries on after its form was
        // destroyed, so it must notice that and remove what it copied.
        folderAnswers.release();
        ASSERT_TRUE(awaitDone(std::move(picked)));
        EXPECT_EQ(copies().size(), formStays ? 1 : 0);
        // Null in the second round, where reset() on the unique_ptr destroyed the form; it is not
        // the form's own reset().
        if (form) {
            EXPECT_EQ(QFileInfo(form->path()).fileName(), copies().value(0));
        }
        // Clears the folder so that the next round counts from zero.
        for (const QString &copy : copies())
            QFile::remove(QDir(CertificateFile::folder(documents)).filePath(copy));
    }
}

TEST_F(CertificatesUiTest, ADismissedDialogLeavesNoCopyBehind)
{
    auto added = ui->showAddCertificateDialog();
    CertificateForm *form = openForm();
    ASSERT_NE(form, nullptr);
    fill(*form, QStringLiteral("Corporate"));
    ASSERT_EQ(copies().size(), 1);
    // Closes the sheet without a confirm, as a swipe or the back key would, after the file was
    // already copied in.
    navigator.pop();

    const auto result = await(std::move(added));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(manager->certificates().isEmpty());
}

TEST_F(CertificatesUiTest, ADeleteConfirmedRemovesTheRowItsCopyAndItsSecretAndLeavesTheListOpen)
{
    const ClientCertificate certificate = stored(QStringLiteral("Corporate"));
    ASSERT_EQ(secrets->entries().size(), 1);
    auto picked = ui->showCertificatesListPicker();
    CertificateList *list = openList();
    ASSERT_NE(list, nullptr);
    // Attached before the first delete, since a spy records only what is emitted after it was
    // made.
    QSignalSpy answered(list, &CertificateList::deleteAnswered);

    // "No" keeps it.
    auto refused = list->deleteTask(*certificate.id);
    // The delete task is suspended on its question here, so the dialog must be answered before the
    // task can be awaited.
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Are you sure you want to delete this certificate?"));
    dialogs.cancel();
    EXPECT_TRUE(awaitDone(std::move(refused)));
    EXPECT_EQ(manager->certificates().size(), 1);
    ASSERT_EQ(answered.size(), 1);
    // The signal's second argument tells whether the delete went ahead: false after "No", true
    // after "Yes".
    EXPECT_EQ(answered.first().at(1).toBool(), false);

    // "Yes" deletes: the row, the PKCS #12 copy and the password.
    auto confirmed = list->deleteTask(*certificate.id);
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    EXPECT_TRUE(awaitDone(std::move(confirmed)));
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered.last().at(1).toBool(), true);
    EXPECT_TRUE(manager->certificates().isEmpty());
    EXPECT_TRUE(await(database->getAllCertificates())->isEmpty());
    EXPECT_FALSE(QFileInfo::exists(*certificate.path));
    // Empty again after holding one entry at the start, so the password went with the row.
    EXPECT_TRUE(secrets->entries().isEmpty());
    EXPECT_EQ(recorder.events.last().first, QStringLiteral("trelliq_certificate_manager_delete_certificate"));
    EXPECT_EQ(recorder.events.last().second.value(QStringLiteral("certificate_tag")), QStringLiteral("Corporate"));

    // The list draws "No Certificates" 100 ms later and stays open.
    EXPECT_FALSE(list->isEmpty());
    // The list keeps its old layout until the rebuild is due, although the manager is already
    // empty. Moving the manual clock triggers the rebuild without any real waiting.
    clock.advanceMs(CertificatesManagerUi::kRebuildDelayMs);
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(navigator.currentName(), CertificatesManagerUi::listSheet);
    // A delete doesn't end the picker, so its task can finish only once the sheet is closed here.
    navigator.pop();
    EXPECT_TRUE(await(std::move(picked)));
}

TEST_F(CertificatesUiTest, InLoginModeTheSwitchClosesTheListWithTheNewChoice)
{
    const ClientCertificate first = stored(QStringLiteral("First"));
    const ClientCertificate second = stored(QStringLiteral("Second"));
    // A site is active although this is login mode. If the switch linked certificates here as it
    // does for an account, the check for empty links below would catch it.
    activeSite = kSite;
    std::optional<ClientCertificate> choice = manager->certificates().first();

    // Switching on another closes with it.
    auto picked = ui->showCertificatesListPicker(true, choice);
    CertificateList *list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->layout().selected, choice);
    // No dialog or pop is needed: in login mode the switch itself closes the sheet and completes
    // the picker's task.
    list->toggle(*second.id, true);
    auto result = await(std::move(picked));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->id, second.id);

    // Switching off the selected one closes with none.
    picked = ui->showCertificatesListPicker(true, *result);
    // Fetches the list of the newly opened sheet; the earlier pointer belongs to the one that has
    // closed.
    list = openList();
    ASSERT_NE(list, nullptr);
    list->toggle(*second.id, false);
    result = await(std::move(picked));
    ASSERT_TRUE(result);
    // The await succeeded and the answer is empty, which is how the caller learns that no
    // certificate is to be used.
    EXPECT_FALSE(*result);

    // Nothing was linked, and the events name only the tag.
    for (const ClientCertificate &certificate : manager->certificates())
        EXPECT_TRUE(certificate.baseUrls().isEmpty());
    const QStringList names = recorder.names();
    EXPECT_TRUE(names.contains(QStringLiteral("trelliq_certificate_manager_login_linking_certificate")));
    EXPECT_TRUE(names.contains(QStringLiteral("trelliq_certificate_manager_login_unlinking_certificate")));
    for (const auto &event : recorder.events)
        EXPECT_FALSE(event.second.contains(QStringLiteral("base_url"))) << event.first.toStdString();
    EXPECT_EQ(rootViews, 0);
}

TEST_F(CertificatesUiTest, InAccountModeTheSwitchMovesTheSiteAndShowsTheRootView)
{
    // Linked to two sites on purpose, to show that moving one of them leaves the other where it
    // was.
    const ClientCertificate linked = stored(QStringLiteral("Linked"), {kSite, kOtherSite});
    const ClientCertificate spare = stored(QStringLiteral("Spare"));
    activeSite = kSite;

    auto picked = ui->showCertificatesListPicker();
    CertificateList *list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->layout().selected);
    EXPECT_EQ(list->layout().selected->id, linked.id);
    EXPECT_EQ(list->otherTiles().size(), 1);

    // Switching on Spare takes kSite away from Linked and gives it to Spare: {kSite, kOtherSite}
    // and {} become {kOtherSite} and {kSite}.
    EXPECT_TRUE(awaitDone(list->toggleTask(*spare.id, true)));
    EXPECT_EQ(rootViews, 1);
    EXPECT_EQ(manager->certificates().at(0).baseUrls(), QStringList{kOtherSite});
    EXPECT_EQ(manager->certificates().at(1).baseUrls(), QStringList{kSite});
    // The links have moved already, but the sheet shows the new selection only after the rebuild
    // delay.
    clock.advanceMs(CertificatesManagerUi::kRebuildDelayMs);
    EXPECT_EQ(list->layout().selected->id, spare.id);

    // Switching off gives the site to nobody: Spare ends without links and Linked doesn't get
    // kSite back.
    EXPECT_TRUE(awaitDone(list->toggleTask(*spare.id, false)));
    EXPECT_EQ(rootViews, 2);
    EXPECT_TRUE(manager->certificates().at(1).baseUrls().isEmpty());

    const QStringList names = recorder.names();
    EXPECT_TRUE(names.contains(QStringLiteral("trelliq_certificate_manager_linking_certificate")));
    EXPECT_TRUE(names.contains(QStringLiteral("trelliq_certificate_manager_unlinking_certificate")));
    // The site's address never goes to analytics.
    for (const auto &event : recorder.events) {
        // Checks the keys and then the values, so an address sent under another name would be
        // found as well.
        EXPECT_FALSE(event.second.contains(QStringLiteral("base_url"))) << event.first.toStdString();
        for (const QVariant &value : event.second)
            EXPECT_FALSE(value.toString().contains(QStringLiteral("example.test")));
    }
    // In account mode the switch leaves the sheet open, so the test has to close it before the
    // task can end.
    navigator.pop();
    EXPECT_TRUE(await(std::move(picked)));
}

// The settings row's list in account mode: it opens over the page, and the
// manager may end (with its scope) while the sheet is still shown.
TEST_F(CertificatesUiTest, TheAccountListOutlivesItsManagerUntilTheSheetCloses)
{
    const ClientCertificate linked = stored(QStringLiteral("Linked"), {kSite});
    activeSite = kSite;
    // Gives no task to await, so what follows can be seen only in the navigator and the counters.
    ui->openAccountCertificates();
    CertificateList *list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->layout().selected);
    EXPECT_EQ(list->layout().selected->id, linked.id);
    // Destroys the ui while its list is still on top of the navigator; the list must cope with
    // that until the pop.
    ui.reset();
    navigator.pop();
    // Objects given to deleteLater() go only when this event is delivered. Sending it here makes
    // their destructors run inside the test, after the ui has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_EQ(rootViews, 0) << "closing the list changes no link";
}

struct LayoutCase
{
    const char *name;
    bool isLogin;
    int choice;       // index of the login choice, -1 for none
    const char *site; // active account's site, "" for none
    int selected;     // index of the selected certificate, -1 for none
    QList<int> others;
};

// Needs no manager or navigator, because the layout is worked out from plain values alone.
class ListLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(ListLayout, SplitsTheSelectedFromTheOthers)
{
    QList<ClientCertificate> certificates;
    // Makes three certificates: T0 without a link, T1 linked to kSite and T2 linked to kSite with
    // a slash added. The indices in the cases refer to these.
    for (int i = 0; i < 3; ++i) {
        ClientCertificate certificate;
        certificate.id = i + 1;
        certificate.tag = QStringLiteral("T%1").arg(i);
        certificate.baseUrlsEncoded = ClientCertificate::encodeBaseUrls(
            i == 1 ? QStringList{kSite} : (i == 2 ? QStringList{kSite + QLatin1Char('/')} : QStringList{}));
        certificates << certificate;
    }
    const LayoutCase &c = GetParam();
    // The table can't hold optionals as literals, so -1 and the empty string are turned into "no
    // value" here.
    const auto choice = c.choice < 0 ? std::nullopt : std::optional(certificates.at(c.choice));
    const auto site = *c.site ? std::optional(QString::fromLatin1(c.site)) : std::nullopt;
    const CertificateListLayout layout = CertificateListLayout::of(certificates, c.isLogin, choice, site);

    EXPECT_EQ(layout.selected, c.selected < 0 ? std::nullopt : std::optional(certificates.at(c.selected)));
    QList<ClientCertificate> others;
    for (int i : c.others)
        others << certificates.at(i);
    // Order counts: the others keep the order of the full list once the selected one is taken out.
    EXPECT_EQ(layout.others, others);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ListLayout,
    testing::Values(LayoutCase{"account_exact_link", false, -1, "https://jira.example.test", 1, {0, 2}},
                    LayoutCase{"account_trailing_slash_is_other_site", false, -1, "https://jira.example.test/", 2, {0, 1}},
                    LayoutCase{"account_no_scheme_added", false, -1, "jira.example.test", -1, {0, 1, 2}},
                    LayoutCase{"account_without_active_account", false, -1, "", -1, {0, 1, 2}},
                    LayoutCase{"login_choice", true, 2, "https://jira.example.test", 2, {0, 1}},
                    LayoutCase{"login_without_choice", true, -1, "https://jira.example.test", -1, {0, 1, 2}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CertificatesUiTest, OnlyTheFirstTileShowsTheSwipeHint)
{
    stored(QStringLiteral("A"));
    stored(QStringLiteral("B"));
    CertificateList list(*ui, false, std::nullopt);
    ASSERT_FALSE(list.hasSelected());
    const QVariantList tiles = list.otherTiles();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_TRUE(tiles.at(0).toMap().value(QStringLiteral("swipeHint")).toBool());
    EXPECT_FALSE(tiles.at(1).toMap().value(QStringLiteral("swipeHint")).toBool());

    activeSite = kSite;
    // Links B behind the list's back, through the manager, so the list has to be rebuilt by hand
    // before it shows B as selected.
    EXPECT_TRUE(awaitDone(manager->linkCertificate(kSite, manager->certificates().at(1))));
    list.rebuild();
    EXPECT_EQ(list.selectedTile().value(QStringLiteral("tag")), QStringLiteral("B"));
    // The selected tile is drawn first and so takes over the hint, and A, now the first of the
    // others, loses it.
    EXPECT_TRUE(list.selectedTile().value(QStringLiteral("swipeHint")).toBool());
    EXPECT_FALSE(list.otherTiles().at(0).toMap().value(QStringLiteral("swipeHint")).toBool());
}

TEST(CertificateFileTest, RemovesOnlyItsOwnCopies)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("user.p12"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Both copies are made at time 5. The first gets the plain name cert_5.p12, and the second
    // must find another one instead of replacing it.
    const QString copy = CertificateFile::copyIn(outside, dir.path(), 5);
    const QString second = CertificateFile::copyIn(outside, dir.path(), 5);
    EXPECT_NE(copy, second);
    EXPECT_TRUE(copy.endsWith(QStringLiteral("client_certs/cert_5.p12")));
    // The user's own file lies outside the copies' folder, so the removal is refused and the file
    // stays.
    EXPECT_FALSE(CertificateFile::removeCopy(outside, dir.path()));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(CertificateFile::removeCopy(copy, dir.path()));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(CertificateFile::displayName(QStringLiteral("/a/b/cert_1.p12")), QStringLiteral("cert_1.p12"));
}

TEST(CertificateFileTest, TheCopyIsTheUsersAlone)
{
    QTemporaryDir dir;
    const QString picked = dir.filePath(QStringLiteral("user.p12"));
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("key material");
    file.close();
    // Opens the source to group and others first, so a copy that simply took over its permissions
    // would fail the check below.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    const QString copy = CertificateFile::copyIn(picked, dir.path(), 7);
    ASSERT_FALSE(copy.isEmpty());
    // Qt's User flags describe the rights of whoever runs the test and come on top of the Owner
    // ones. They are masked out so that the rest can be compared exactly: owner read and write,
    // nothing for group or others.
    EXPECT_EQ(QFileInfo(copy).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QFileDevice::Permissions folder = QFileInfo(CertificateFile::folder(dir.path())).permissions();
    // The folder counts as well: without read and execute rights, group and others can neither
    // list it nor reach a file inside it.
    EXPECT_FALSE(folder & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther));
}

} // namespace

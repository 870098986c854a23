/*
 * Runs attachment tiles and the attachments page against a fake Jira site and two fake media
 * hosts, and checks which requests were sent and which files were opened. The first fixture starts
 * the servers, signs an account in and reads the seeded issue; its tests turn an entry of
 * `attachments` into a tile, act on it and compare `opener.opened` with the servers' request
 * lists. The tiles of a test share one download service, so a file fetched for one can serve
 * another. The second fixture adds the page's controller, and its tests call settle() before they
 * look at the list.
 */
#include "app_util/attachment_download.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "core_widgets/attachments/attachments_screen.h"
#include "core_widgets/attachments/issue_attachment_rules.h"
#include "core_widgets/attachments/issue_attachment_tile.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"

#include "support/await.h"
#include "support/manual_clock.h"
#include "support/fake_jira/attachment_seed.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/media_host.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/test_certificates.h"
#include "support/memory_key_value_store.h"
#include "support/recording_file_opener.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using fake_jira::AttachmentSeed;
using testing_support::await;

/// The seeded site with the gallery issue, its media host over https and one over plain
/// http, and the signed-in account's download service.
class IssueAttachmentTileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The servers start first because their base URLs go into the seed and the account. The
        // seed must also hold the gallery before read() asks the site for the issue.
        ASSERT_TRUE(media.start());
        ASSERT_TRUE(plainMedia.start());
        ASSERT_TRUE(site.start());
        AttachmentSeed::add(*site.seed(), media.baseUrl());
        ApiAccount signedIn;
        signedIn.baseUrl = site.baseUrl().toString();
        signedIn.authenticationType = QStringLiteral("Basic");
        signedIn.authentication = QString::fromLatin1(site.basicAuthorization());
        signedIn.jiraVersion = QStringLiteral("9.4.0");
        signedIn.rowId = 1;
        account = signedIn;
        api.resetSharedClient();
        attachments = read();
        // read() gives an empty list on failure, so this count also stops a test whose issue
        // couldn't be fetched. Tests rely on the ten entries and their order, since they pick
        // attachments by index.
        ASSERT_EQ(attachments.size(), 10);
    }

    // Asks the site anew through the API and takes the list from the first field whose id is
    // "attachment", so attachments held in other fields aren't counted. A failed call, an
    // unanswered one and an issue without that field look the same to the caller: an empty list.
    QList<model::Attachment> read()
    {
        IssueDetailsApiCalls calls(api, QString(), QString());
        const auto issue = await(calls.getIssueDetails(AttachmentSeed::issueKey));
        if (!issue || issue->isError())
            return {};
        for (const model::InstanceField &field : issue->value().instanceFields) {
            if (field.id == QStringLiteral("attachment"))
                return issue_attachment_rules::attachmentsOf(field.value);
        }
        return {};
    }

    // Called from the initializer of `api`, before SetUp() has signed in. The account is therefore
    // handed over as a callback that returns whatever `account` holds when it is called. The test
    // CA is added so that https connections to the fake hosts verify.
    ApiServiceSettings settings()
    {
        ApiServiceSettings given;
        given.account = [this] { return account; };
        given.trust.extraCaCertificates = {fake_jira::TestCertificates::ca()};
        given.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                     std::make_shared<MemoryKeyValueStore>()};
        return given;
    }

    std::unique_ptr<IssueAttachmentTile> tileOf(const model::Attachment &attachment, bool listTile = false)
    {
        auto tile = std::make_unique<IssueAttachmentTile>(downloads);
        tile->setListTile(listTile);
        tile->setAttachment(IssueAttachmentTile::tileData(attachment));
        return tile;
    }

    /// Taps the tile and waits for the download to end.
    void tap(IssueAttachmentTile &tile)
    {
        // open() starts the work and returns. The wait ends when downloading() is false, which
        // says nothing about success, so the caller checks `opener.opened`.
        tile.open();
        EXPECT_TRUE(testing_support::waitUntil([&tile] { return !tile.downloading(); }));
    }

    qsizetype requestsFor(const model::Attachment &attachment) const
    {
        const QString path = QUrl(attachment.content.value_or(QString())).path();
        qsizetype count = 0;
        for (const auto &request : site.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // The servers are declared above `api` and `downloads`, so they are built earlier and
    // destroyed later: the clients don't outlive the servers they talk to.
    fake_jira::MediaHost media{true};
    fake_jira::MediaHost plainMedia{false};
    static fake_jira::FakeJira::Options dataCenter()
    {
        fake_jira::FakeJira::Options options;
        options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
        return options;
    }

    fake_jira::FakeJira site{dataCenter()};
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
    QTemporaryDir documents;
    ApiService api{settings()};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    RecordingFileOpener opener;
    AttachmentDownload downloads{api, dialogs, opener, QDir(documents.path()).filePath(QStringLiteral("downloads"))};
    QList<model::Attachment> attachments;
};

TEST_F(IssueAttachmentTileTest, TwoPicturesOfOneNameKeepTheirOwnFiles)
{
    const model::Attachment blue = attachments.at(0);
    const model::Attachment red = attachments.at(1);
    ASSERT_EQ(blue.filename, red.filename);
    // The second round uses list tiles, and both rounds create new objects. Whatever the second
    // round reuses thus comes from the shared download service and not from a tile's own state.
    for (bool listTile : {false, true}) {
        auto first = tileOf(blue, listTile);
        auto second = tileOf(red, listTile);
        tap(*first);
        tap(*second);
    }
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_NE(opener.opened.at(0), opener.opened.at(1));
    // Both tiles keep one file per attachment id.
    EXPECT_EQ(opener.opened.at(2), opener.opened.at(0));
    EXPECT_EQ(opener.opened.at(3), opener.opened.at(1));
    const auto bytesAt = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytesAt(opener.opened.at(0)), site.seed()->attachmentContent.value(blue.id.value_or(QString())).bytes);
    EXPECT_EQ(bytesAt(opener.opened.at(1)), site.seed()->attachmentContent.value(red.id.value_or(QString())).bytes);
    // The second round of taps sent nothing.
    EXPECT_EQ(requestsFor(blue), 1);
    EXPECT_EQ(requestsFor(red), 1);
}

TEST_F(IssueAttachmentTileTest, TheVideoGivesItsFirstFrame)
{
    const model::Attachment clip = attachments.at(2);
    ASSERT_EQ(clip.mimeType, QStringLiteral("video/mp4"));
    auto tile = tileOf(clip);
    EXPECT_EQ(tile->preview(), IssueAttachmentTile::Preview::VideoFrame);
    EXPECT_TRUE(tile->showsPlay());
    tile->preparePicture();
    EXPECT_TRUE(testing_support::waitUntil([&tile] { return !tile->localPicture().isEmpty(); }));
    ASSERT_FALSE(tile->localPicture().isEmpty());
    const QImage frame(QUrl(tile->localPicture()).toLocalFile());
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(64, 48));
    const QColor middle = frame.pixelColor(32, 24);
    // The bounds are wide because video compression doesn't keep exact colours. A clearly blue
    // pixel passes; a black or a white one doesn't.
    EXPECT_GT(middle.blue(), 150);
    EXPECT_LT(middle.red(), 80);
    // A tap opens the file the frame came from, without fetching it again.
    tap(*tile);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(requestsFor(clip), 1);
}

TEST_F(IssueAttachmentTileTest, TheMediaTokenGoesOnlyToItsHttpsHost)
{
    const model::Attachment diagram = attachments.at(9);
    ASSERT_TRUE(diagram.mediaClientConfig);
    auto tile = tileOf(diagram, true);
    // A picture that needs the media token has no address to show directly; the tile has to fetch
    // it and hand out a local file.
    EXPECT_TRUE(tile->pictureUrl().isEmpty());
    tile->preparePicture();
    EXPECT_TRUE(testing_support::waitUntil([&tile] { return !tile->localPicture().isEmpty(); }));
    ASSERT_FALSE(tile->localPicture().isEmpty());
    EXPECT_FALSE(QImage(QUrl(tile->localPicture()).toLocalFile()).isNull());
    tap(*tile);
    EXPECT_EQ(opener.opened.size(), 1);
    // Without this check an empty list would let the loop below pass with nothing examined.
    ASSERT_FALSE(media.requests().isEmpty());
    for (const auto &request : media.requests()) {
        EXPECT_EQ(request.header("Authorization"), "Bearer " + AttachmentSeed::mediaToken.toUtf8());
        EXPECT_EQ(request.header("X-Client-Id"), AttachmentSeed::mediaClientId.toUtf8());
        EXPECT_TRUE(request.header("Cookie").isEmpty());
    }

    // Over plain http the media service gets nothing: the tile shows Jira's own thumbnail.
    model::Attachment plain = diagram;
    // Files are kept by attachment id, so the copy needs an id of its own; under the old one the
    // file stored for `diagram` could answer the tap.
    plain.id = QStringLiteral("90001");
    plain.mediaClientConfig->mediaBaseUrl = plainMedia.baseUrl().toString();
    auto plainTile = tileOf(plain, true);
    plainTile->preparePicture();
    EXPECT_EQ(plainTile->pictureUrl(), plain.thumbnail.value_or(QString()));
    EXPECT_FALSE(plainTile->pictureUrl().isEmpty());
    tap(*plainTile);
    EXPECT_TRUE(plainMedia.requests().isEmpty());
}

TEST_F(IssueAttachmentTileTest, ADownloadEndsWithItsTile)
{
    const model::Attachment pdf = attachments.at(5);
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The fault applies once: the first request for the file waits on `hold`, and the request of
    // the second tile below gets its normal answer.
    site.addFault("GET", QStringLiteral("/secure/attachment/{id}/{name}"), fake_jira::Fault::normal().heldBy(hold).times(1));
    auto tile = tileOf(pdf);
    tile->open();
    EXPECT_TRUE(tile->downloading());
    // The request must have reached the site before the tile goes; otherwise the count of 2 at the
    // end could come out as 1.
    EXPECT_TRUE(testing_support::waitUntil([&hold] { return hold->heldCount() > 0; }));
    ASSERT_EQ(hold->heldCount(), 1);
    // The order matters: the tile is destroyed while its answer is still held, and the answer is
    // let go afterwards, so it arrives with no tile left to receive it.
    tile.reset();
    hold->release();
    // A download that went on would open its file too; only the second tile's opens.
    auto again = tileOf(pdf);
    tap(*again);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(QFileInfo(opener.opened.first()).path(), downloads.folderOf(pdf.id.value_or(QString())));
    EXPECT_EQ(requestsFor(pdf), 2);
}

TEST_F(IssueAttachmentTileTest, ATapWithoutAnAddressSendsNothing)
{
    model::Attachment bare = attachments.at(6);
    bare.content = QString();
    auto tile = tileOf(bare, true);
    QSignalSpy missing(tile.get(), &IssueAttachmentTile::missingAddress);
    // SetUp() has already sent requests, so the test compares counts instead of expecting zero.
    // The checks after open() run without a wait: the signal has to be emitted before open()
    // returns.
    const qsizetype before = site.requests().size();
    tile->open();
    EXPECT_EQ(missing.count(), 1);
    EXPECT_FALSE(tile->downloading());
    EXPECT_EQ(site.requests().size(), before);
}

} // namespace

namespace {

/// The attachments page's list over the same site, with every confirmation answered yes.
class AttachmentsScreenTest : public IssueAttachmentTileTest
{
protected:
    void SetUp() override
    {
        IssueAttachmentTileTest::SetUp();
        QObject::connect(&dialogs, &Dialogs::changed, [this] {
            // Changes that leave no dialog open are passed over, so submit() has a dialog to
            // answer.
            if (dialogs.isOpen())
                dialogs.submit();
        });
        screen.setProperty("issueKey", AttachmentSeed::issueKey);
        screen.setProperty("canDelete", true);
        screen.setAttachments(AttachmentsScreenController::issueArguments(AttachmentSeed::issueKey, attachments, true)
                                  .value(QStringLiteral("attachments"))
                                  .toList());
    }

    void settle()
    {
        // Goes between an action on the screen and the checks of its result; a test that skipped
        // it could still see the list from before the change.
        EXPECT_TRUE(testing_support::waitUntil([this] { return screen.pendingCount() == 0; }));
    }

    /// Uploads "added.txt" to the issue, as the attachment sheet does.
    void upload()
    {
        const QString path = folder.filePath(QStringLiteral("added.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("added later\n");
        file.close();
        boost::json::object entry{{"data", path.toStdString()}};
        AttachmentsApiCalls calls(api);
        const auto uploaded = await(calls.uploadAttachments(entry, AttachmentSeed::issueKey));
        ASSERT_TRUE(uploaded && !uploaded->isError());
    }

    qsizetype issueReads() const { return site.requestsTo(QStringLiteral("/rest/api/2/issue/") + AttachmentSeed::issueKey).size(); }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const model::Attachment &attachment : AttachmentsScreenController::attachmentsOf(screen.attachments()))
            ids << attachment.id.value_or(QString());
        return ids;
    }

    QTemporaryDir folder;
    ManualClock clock;
    Toasts toasts{clock, nullptr};
    /// The attachment sheet, as the page opens it: the issue it was opened for; it uploads
    /// "added.txt" and says so when `uploadOnSheet` is set.
    QCoro::Task<bool> sheet(QString issueKey)
    {
        sheetsFor << issueKey;
        // The upload is a separate function because its ASSERTs use a plain return, which a
        // coroutine can't contain. The result tells the screen whether there is something new to
        // read.
        if (uploadOnSheet)
            upload();
        co_return uploadOnSheet;
    }

    QStringList sheetsFor;
    bool uploadOnSheet = false;
    // Declared last: it is handed `toasts`, and its callback reaches `sheetsFor` and
    // `uploadOnSheet`, so these have to be built before it and destroyed after it.
    AttachmentsScreenController screen{api, dialogs, toasts,
                                       [this](QString issueKey) { return sheet(std::move(issueKey)); }};
};

TEST_F(AttachmentsScreenTest, ADeleteTakesTheTileAndAFailedOneKeepsIt)
{
    const QString gone = attachments.at(3).id.value_or(QString());
    screen.remove(3);
    settle();
    EXPECT_FALSE(shownIds().contains(gone));
    EXPECT_EQ(shownIds().size(), 9);
    EXPECT_EQ(read().size(), 9);

    site.addFault("DELETE", QStringLiteral("/rest/api/{version}/attachment/{id}"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(
                                               403, QStringLiteral("You do not have permission to delete attachments")))
                      .times(1));
    // Index 0 lies before the removed index 3, so it names the same attachment in `attachments`
    // and in the screen's shorter list.
    const QString kept = attachments.at(0).id.value_or(QString());
    screen.remove(0);
    settle();
    EXPECT_TRUE(shownIds().contains(kept));
    EXPECT_EQ(shownIds().size(), 9);
    EXPECT_TRUE(toasts.text().contains(QStringLiteral("permission"))) << toasts.text().toStdString();
    EXPECT_TRUE(screen.deleteEnabled());
    // What the page hands back is what it shows.
    EXPECT_EQ(AttachmentsScreenController::attachmentsOf(screen.attachments()).size(), 9);
}

TEST_F(AttachmentsScreenTest, AReloadShowsEveryAttachmentOfTheIssueFromEachOfItsAttachmentFields)
{
    // A second field of attachments, listed after the issue's own.
    AttachmentSeed::addEvidence(*site.seed());
    ASSERT_NO_FATAL_FAILURE(upload());

    screen.reload();
    settle();
    const QList<model::Attachment> shown = AttachmentsScreenController::attachmentsOf(screen.attachments());
    // 10 seeded, 1 uploaded and 2 from the evidence field. The list follows the order of the
    // fields, so mid(10) gives the upload first and the evidence after it, and indexes 10 and 12
    // below are the upload and the last evidence file.
    ASSERT_EQ(shown.size(), 13);
    QStringList names;
    for (const model::Attachment &attachment : shown.mid(10))
        names << attachment.filename.value_or(QString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("added.txt"), QStringLiteral("photo-log.txt"), QStringLiteral("witness.txt")}));
    // The new tile downloads the new file, a tile of the second field its own file.
    struct Tapped
    {
        int at;
        QByteArray bytes;
    };
    for (const Tapped &tapped : {Tapped{10, "added later\n"}, Tapped{12, "Evidence: witness.txt\n"}}) {
        SCOPED_TRACE(tapped.at);
        auto tile = tileOf(shown.at(tapped.at), true);
        const qsizetype before = opener.opened.size();
        tap(*tile);
        ASSERT_EQ(opener.opened.size(), before + 1);
        QFile opened(opener.opened.last());
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        EXPECT_EQ(opened.readAll(), tapped.bytes);
    }
}

TEST_F(AttachmentsScreenTest, TheAttachButtonOpensTheSheetForTheIssueAndReadsItAgainOnlyAfterAnUpload)
{
    // A sheet closed without files reads nothing.
    const qsizetype reads = issueReads();
    screen.attach();
    settle();
    EXPECT_EQ(sheetsFor, QStringList{AttachmentSeed::issueKey});
    EXPECT_EQ(issueReads(), reads);
    EXPECT_EQ(shownIds().size(), 10);

    // The sheet uploads to the issue itself and says so; the page then reads the issue again.
    uploadOnSheet = true;
    screen.attach();
    settle();
    EXPECT_EQ(sheetsFor.size(), 2);
    // `reads` was taken before the first attach(), so the one extra read covers both openings:
    // none for the sheet closed without files, one after the upload.
    EXPECT_EQ(issueReads(), reads + 1);
    const QList<model::Attachment> shown = AttachmentsScreenController::attachmentsOf(screen.attachments());
    ASSERT_EQ(shown.size(), 11);
    EXPECT_EQ(shown.last().filename, QStringLiteral("added.txt"));
}

} // namespace

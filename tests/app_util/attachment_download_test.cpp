/*
 * Drives attachment downloads end to end against a fake site: fetch into a temporary folder, check
 * whether the file might run, ask if so, then hand it to a recording opener. The static name and
 * run checks are tested first without a server. The fixture collects the start and done events,
 * the progress fractions, the dialogs shown and the files opened, and each test compares these
 * records with the files on disk and the requests the site received. Records add up across several
 * downloads within one test.
 */
#include "app_util/attachment_download.h"

#include "core/navigation/dialogs.h"
#include "network/app_service/api_service.h"

#include "support/rest/api_test_fixture.h"
#include "support/await.h"
#include "support/recording_file_opener.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::await;

// Gives the lower-case hex digest, 32 characters long, so expected file names are worked out
// separately from the class under test.
QString md5(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// The expected name is the digest of the part before the last dot, followed by the extension
// unchanged. When no usable extension is found, the digest covers the whole name instead.
TEST(AttachmentDownloadName, HashesTheStemAndKeepsAPlainExtension)
{
    struct Case
    {
        const char *name;
        QString expected;
    };
    // Outer blanks go before hashing, so both Report.PDF rows share one result. Only the last dot
    // splits: archive.tar.gz hashes "archive.tar" and keeps ".gz". A leading dot alone or a
    // trailing dot gives no extension, and neither does a tail holding a slash or a space, so
    // those names are hashed entire.
    const Case cases[] = {
        {"Report.PDF", md5("Report") + QStringLiteral(".PDF")},
        {"  Report.PDF \t", md5("Report") + QStringLiteral(".PDF")},
        {"archive.tar.gz", md5("archive.tar") + QStringLiteral(".gz")},
        {"README", md5("README")},
        {".bashrc", md5(".bashrc")},
        {"draft.", md5("draft.")},
        // An extension that could climb out of the folder is not kept.
        {"a.b/../../evil", md5("a.b/../../evil")},
        {"photo.j pg", md5("photo.j pg")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AttachmentDownload::md5NameKeepExt(QString::fromUtf8(c.name)), c.expected) << c.name;
}

// The check takes a path and not just a name, because content and permissions count too; real
// files are therefore written for it.
TEST(AttachmentDownloadName, KnowsWhatCouldRun)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        QByteArray content;
        bool executable;
        bool mayRun;
    };
    // Any one sign is enough. disguised.txt has a harmless suffix but starts with "#!", install.sh
    // has only its suffix to give it away, and plain has neither, just the execute permission.
    const Case cases[] = {
        {"notes.txt", "just text\n", false, false},
        {"photo.png", "\x89PNG\r\n\x1a\n", false, false},
        {"install.sh", "echo hi\n", false, true},
        {"launcher.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", false, true},
        {"disguised.txt", "#!/bin/sh\nrm -rf ~\n", false, true},
        {"tool.py", "print(1)\n", false, true},
        {"setup.exe", "MZ\x90\x00", false, true},
        {"plain", "data", true, true},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closing flushes the buffered bytes, so the check below reads the full content from disk.
        file.close();
        if (c.executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        EXPECT_EQ(AttachmentDownload::mayRun(path), c.mayRun) << c.name;
    }
}

class AttachmentDownloadTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        account->rowId = 1;
        // Plays the user: the dialog is answered as soon as it opens, since the test is blocked in
        // await and could not answer it later.
        QObject::connect(&dialogs, &Dialogs::changed, [this] {
            // A change that leaves no dialog open is neither counted nor answered, so dialogsShown
            // holds just the dialogs that really appeared.
            if (!dialogs.isOpen())
                return;
            ++dialogsShown;
            if (answerOpen)
                dialogs.submit();
            else
                dialogs.cancel();
        });
    }

    void serve(const QString &path, QByteArray body, int status = 200)
    {
        on(*site, path, Reply{status, std::move(body), "application/octet-stream", {}});
    }

    // Runs one download to its end and records its callbacks in the fixture. The handlers capture
    // this, which is fine because the wait happens here, while the fixture is alive.
    Result<QString> download(const QString &id, const QString &name, const QString &path)
    {
        AttachmentDownload::Handlers handlers;
        handlers.onStart = [this] { events << QStringLiteral("start"); };
        handlers.onProgress = [this](double fraction) { progress << fraction; };
        handlers.onDone = [this] { events << QStringLiteral("done"); };
        auto result = await(downloads.downloadAttachmentWithProgress({}, handlers, id, name, siteUrl(path)));
        // An empty outcome means the wait ended before the download did. It becomes an ordinary
        // error, so callers need to check one Result and never dereference nothing.
        if (!result)
            return ErrorDataModel{0, QStringLiteral("did not finish")};
        return *result;
    }

    // The count is returned as text, so it has to be compared with a string such as "1".
    QString requestsTo(const QString &path) const { return QString::number(site->requestsTo(path).size()); }

    // Declaration order matters from here to downloads: members are built top to bottom, and
    // downloads needs the folder's path, the dialogs and the opener. Destruction runs the other
    // way, so the folder is removed after downloads is gone.
    QTemporaryDir documents;
    // The callable returns the fallback text for any key, so no translations have to be loaded.
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    RecordingFileOpener opener;
    AttachmentDownload downloads{api, dialogs, opener, QDir(documents.path()).filePath(QStringLiteral("downloads"))};
    QStringList events;
    QList<double> progress;
    int dialogsShown = 0;
    // Declining is the default, so a test that expects a risky file to open must set this to true
    // first.
    bool answerOpen = false;
};

TEST_F(AttachmentDownloadTest, DownloadsIntoTheAttachmentsOwnFolderAndOpensIt)
{
    serve(QStringLiteral("/secure/attachment/10/image.png"), QByteArray(4096, 'a'));
    const Result<QString> first = download(QStringLiteral("10"), QStringLiteral("image.png"),
                                           QStringLiteral("/secure/attachment/10/image.png"));
    ASSERT_TRUE(first.hasValue()) << first.error().message.toStdString();
    // The path is built from the account's row id and the digest of its site address, then the
    // attachment id, then the hashed name: downloads/1-<digest of site>/10/<digest of
    // "image">.png. The leading 1 is the rowId given in SetUp.
    const QString expected = QDir(documents.path()).filePath(QStringLiteral("downloads/1-") + md5(base(*site).toUtf8())
                                                             + QStringLiteral("/10/") + md5("image") + QStringLiteral(".png"));
    EXPECT_EQ(first.value(), expected);
    EXPECT_EQ(QFileInfo(expected).size(), 4096);
    EXPECT_EQ(opener.opened, QStringList{expected});
    EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("done")}));
    // Checked with ASSERT because last() on an empty list is not allowed.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_DOUBLE_EQ(progress.last(), 1.0);
    for (double fraction : progress) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 1.0);
    }
    // The Authorization header of the account went along to its own site.
    EXPECT_TRUE(lastSiteRequest().hasHeader("Authorization"));
}

// Two attachments share a file name and differ only in id, so the id folder alone must keep the
// second from overwriting the first.
TEST_F(AttachmentDownloadTest, KeepsAttachmentsOfTheSameNameApart)
{
    serve(QStringLiteral("/secure/attachment/10/image.png"), "first");
    serve(QStringLiteral("/secure/attachment/11/image.png"), "second");
    const auto first = download(QStringLiteral("10"), QStringLiteral("image.png"),
                                QStringLiteral("/secure/attachment/10/image.png"));
    const auto second = download(QStringLiteral("11"), QStringLiteral("image.png"),
                                 QStringLiteral("/secure/attachment/11/image.png"));
    ASSERT_TRUE(first.hasValue() && second.hasValue());
    EXPECT_NE(first.value(), second.value());
    QFile kept(second.value());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("second"));

    // Again for the first one: the kept file opens at once, nothing is fetched.
    progress.clear();
    const auto again = download(QStringLiteral("10"), QStringLiteral("image.png"),
                                QStringLiteral("/secure/attachment/10/image.png"));
    ASSERT_TRUE(again.hasValue());
    EXPECT_EQ(again.value(), first.value());
    // Still 1 from the first download; a second fetch would make it 2. The opener is called again
    // all the same, which gives the third entry below.
    EXPECT_EQ(requestsTo(QStringLiteral("/secure/attachment/10/image.png")), QStringLiteral("1"));
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_EQ(opener.opened, (QStringList{first.value(), second.value(), first.value()}));
}

// The done event is expected on failure too, so a caller that shows a busy sign on start can
// remove it in both outcomes.
TEST_F(AttachmentDownloadTest, ReportsAFailedDownloadAndKeepsNoFile)
{
    serve(QStringLiteral("/secure/attachment/12/gone.pdf"), "", 404);
    const auto failed = download(QStringLiteral("12"), QStringLiteral("gone.pdf"),
                                 QStringLiteral("/secure/attachment/12/gone.pdf"));
    ASSERT_TRUE(failed.isError());
    EXPECT_FALSE(failed.error().message.isEmpty());
    EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("done")}));
    EXPECT_TRUE(opener.opened.isEmpty());
    // An error carries no path, so the place where the file would lie is rebuilt from the id
    // folder and the hashed name.
    EXPECT_FALSE(QFileInfo::exists(downloads.folderOf(QStringLiteral("12")) + QLatin1Char('/') +
                                   AttachmentDownload::md5NameKeepExt(QStringLiteral("gone.pdf"))));
}

// The transfer itself succeeds, so start and done both arrive; the error comes from the opening
// step that follows.
TEST_F(AttachmentDownloadTest, AFailingOpenerFailsAfterDone)
{
    serve(QStringLiteral("/secure/attachment/13/a.txt"), "text");
    opener.failure = QStringLiteral("No application opens a.txt");
    const auto result = download(QStringLiteral("13"), QStringLiteral("a.txt"), QStringLiteral("/secure/attachment/13/a.txt"));
    ASSERT_TRUE(result.isError());
    // The file stays, and the failure says where it was saved.
    const QString kept = downloads.folderOf(QStringLiteral("13")) + QLatin1Char('/') +
                         AttachmentDownload::md5NameKeepExt(QStringLiteral("a.txt"));
    EXPECT_EQ(result.error().message, QStringLiteral("No application opens a.txt. It is saved as ") + kept);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("done")}));
}

// Downloads the same script twice, first refusing and then agreeing to open it.
TEST_F(AttachmentDownloadTest, AsksBeforeOpeningWhatCouldRun)
{
    serve(QStringLiteral("/secure/attachment/14/run.sh"), "#!/bin/sh\necho hi\n");
    answerOpen = false;
    const auto declined = download(QStringLiteral("14"), QStringLiteral("run.sh"), QStringLiteral("/secure/attachment/14/run.sh"));
    // Declining is not an error: the result still holds the path of the saved file, which has no
    // execute permission.
    ASSERT_TRUE(declined.hasValue());
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_FALSE(QFileInfo(declined.value()).isExecutable());

    answerOpen = true;
    const auto accepted = download(QStringLiteral("14"), QStringLiteral("run.sh"), QStringLiteral("/secure/attachment/14/run.sh"));
    ASSERT_TRUE(accepted.hasValue());
    // The count runs on from the first download, so 2 means the question is asked anew each time
    // and the earlier answer is not remembered.
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(opener.opened, QStringList{accepted.value()});
}

// Asks for the same attachment id and name from three accounts. The first file is already on disk,
// so a path that left out either the row id or the site would find it and open it for the wrong
// account.
TEST_F(AttachmentDownloadTest, AnotherAccountNeverOpensTheFirstAccountsFile)
{
    // The second server starts without seeded data and without a login, so the reply registered
    // below is all this test needs from it.
    fake_jira::FakeJira::Options options;
    options.seed = false;
    options.requireLogin = false;
    fake_jira::FakeJira otherSite(options);
    ASSERT_TRUE(otherSite.start());
    serve(QStringLiteral("/secure/attachment/10/report.pdf"), "first account's");
    on(otherSite, QStringLiteral("/secure/attachment/10/report.pdf"),
       Reply{200, "other site's", "application/octet-stream", {}});
    const auto first = download(QStringLiteral("10"), QStringLiteral("report.pdf"),
                                QStringLiteral("/secure/attachment/10/report.pdf"));
    ASSERT_TRUE(first.hasValue());

    struct Case
    {
        const char *what;
        qint64 rowId;
        bool otherSite;
        QByteArray served;
    };
    const Case cases[] = {
        {"a second account of the same site", 2, false, "first account's"},
        {"an account of another site", 3, true, "other site's"},
    };
    for (const Case &c : cases) {
        // Both account fields change before the shared client is reset, so that requests made
        // afterwards belong to the new account.
        account->baseUrl = c.otherSite ? base(otherSite) : base(*site);
        account->rowId = c.rowId;
        api.resetSharedClient();
        fake_jira::FakeJira &server = c.otherSite ? otherSite : *site;
        // Counted per server just before the call, since the first site has already served one
        // request: the same-site case goes from 1 to 2, the other from 0 to 1.
        const qsizetype askedBefore = server.requestsTo(QStringLiteral("/secure/attachment/10/report.pdf")).size();
        const QString url = server.baseUrl().toString() + QStringLiteral("/secure/attachment/10/report.pdf");
        // The full address comes from the chosen server, which the fixture's own helper has no
        // parameter for. The handlers are left empty here, so callbacks are optional.
        const auto own = await(downloads.downloadAttachmentWithProgress({}, {}, QStringLiteral("10"),
                                                                        QStringLiteral("report.pdf"), url));
        ASSERT_TRUE(own && own->hasValue()) << c.what;
        EXPECT_NE(own->value(), first.value()) << c.what;
        EXPECT_EQ(server.requestsTo(QStringLiteral("/secure/attachment/10/report.pdf")).size(), askedBefore + 1)
            << c.what << ": the server is asked for the account's own copy";
        QFile kept(own->value());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.served) << c.what;
    }
    EXPECT_EQ(opener.opened.count(first.value()), 1) << "only the first account opened its file";
}

// With no account there is no folder to save to and no site to ask; the request count proves that
// the refusal comes before any network traffic.
TEST_F(AttachmentDownloadTest, RefusesWhileNobodyIsSignedIn)
{
    signOut();
    const auto refused = download(QStringLiteral("10"), QStringLiteral("image.png"), QStringLiteral("/y"));
    ASSERT_TRUE(refused.isError());
    EXPECT_EQ(site->requestsTo(QStringLiteral("/y")).size(), 0);
}

// The id becomes a folder name, so "../10" would lead out of the account's folder.
TEST_F(AttachmentDownloadTest, RefusesAnIdThatIsNotAPlainName)
{
    const auto refused = download(QStringLiteral("../10"), QStringLiteral("image.png"), QStringLiteral("/x"));
    ASSERT_TRUE(refused.isError());
    // This refusal comes after start but without a done event, unlike a failed transfer, where
    // both arrive.
    EXPECT_EQ(events, QStringList{QStringLiteral("start")});
    EXPECT_EQ(site->requestsTo(QStringLiteral("/x")).size(), 0);
}

} // namespace

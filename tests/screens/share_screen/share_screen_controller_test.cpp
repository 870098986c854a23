#include "screens/share_screen/share_screen_controller.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/attachments/attached_files.h"
#include "screens/share_screen/share_screen_services.h"

#include "support/manual_clock.h"
#include "support/temp_dir_test.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The share screen over the shell, with an attachment sheet that hands back
// what the test gives it.
class ShareScreenControllerTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        navigator.reset(QStringLiteral("home"));
        navigator.push(QStringLiteral("shareScreen"));
    }

    QString file(const QString &name)
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("data");
        return out.fileName();
    }

    QVariantList handedTo(const QString &screen) const
    {
        EXPECT_EQ(navigator.currentName(), screen);
        return navigator.entries().constLast().arguments.value(QStringLiteral("attachments")).toList();
    }

    Navigator navigator{nullptr};
    ManualClock toastClock{0};
    Toasts toasts{toastClock, nullptr};
    AttachedFiles attached;
    std::optional<AttachmentSheet::Options> sheetOpenedWith;
    QList<PickedAttachment> sheetHandsBack;
    ShareScreenServices services{navigator,
                                 [this](AttachmentSheet::Options options) -> QCoro::Task<QList<PickedAttachment>> {
                                     sheetOpenedWith = options;
                                     co_return sheetHandsBack;
                                 },
                                 attached, toasts};
    ShareScreenController share{services, nullptr};
};

TEST_F(ShareScreenControllerTest, TwoImagesAreCountedAndHandedToANewIssue)
{
    const QString first = file(QStringLiteral("a.png"));
    const QString second = file(QStringLiteral("b.jpg"));
    share.setFiles({first, second});
    EXPECT_EQ(share.countText(), QStringLiteral("2 items"));
    EXPECT_EQ(share.attachText(), QStringLiteral("Attach 2 files to "));
    ASSERT_EQ(share.tiles().size(), 2);
    // Each row is an attachment tile's: the file, its kind and extension, name and size.
    const QVariantMap tile = share.tiles().at(0).toMap();
    EXPECT_EQ(tile.value(QStringLiteral("file")), first);
    EXPECT_EQ(tile.value(QStringLiteral("type")), QStringLiteral("image"));
    EXPECT_EQ(tile.value(QStringLiteral("extension")), QStringLiteral("png"));
    EXPECT_EQ(tile.value(QStringLiteral("name")), QStringLiteral("a.png"));
    EXPECT_GE(tile.value(QStringLiteral("fileSize")).toDouble(), 0);

    share.addToNewIssue();
    EXPECT_EQ(handedTo(QStringLiteral("createScreen")), (QVariantList{first, second}));
}

// The screen's files given again replace its tiles, in the sheet's list too.
TEST_F(ShareScreenControllerTest, FilesGivenAgainReplaceTheTiles)
{
    share.setFiles({file(QStringLiteral("a.png")), file(QStringLiteral("b.jpg"))});
    const QString only = file(QStringLiteral("c.pdf"));
    share.setFiles({only});
    ASSERT_EQ(share.tiles().size(), 1);
    EXPECT_EQ(share.tiles().at(0).toMap().value(QStringLiteral("name")), QStringLiteral("c.pdf"));
    share.addMore();
    ASSERT_TRUE(sheetOpenedWith && sheetOpenedWith->attachmentsToShare);
    EXPECT_EQ(sheetOpenedWith->attachmentsToShare->size(), 1);
}

TEST_F(ShareScreenControllerTest, WithoutReadableFilesTheBarCountsTheDelivery)
{
    share.setFiles({path(QStringLiteral("gone.png")), QStringLiteral("https://jira.example.com/browse/TRL-1")});
    EXPECT_TRUE(share.tiles().isEmpty());
    EXPECT_EQ(share.countText(), QStringLiteral("2 items"));
    share.setFiles({file(QStringLiteral("one.pdf")), path(QStringLiteral("gone.png"))});
    EXPECT_EQ(share.countText(), QStringLiteral("1 item"));
    EXPECT_EQ(share.attachText(), QStringLiteral("Attach 1 file to "));
}

// Shared texts and links make no tile: a path in a text is never read as a file.
TEST_F(ShareScreenControllerTest, TextsAreCountedWhileNoTileExists)
{
    share.setFiles({});
    share.setTexts(2);
    EXPECT_TRUE(share.tiles().isEmpty());
    EXPECT_EQ(share.countText(), QStringLiteral("2 items"));
    EXPECT_EQ(share.attachText(), QStringLiteral("Attach 2 files to "));
    share.setFiles({path(QStringLiteral("gone.png"))});
    EXPECT_EQ(share.countText(), QStringLiteral("3 items"));
    share.setFiles({file(QStringLiteral("one.pdf"))});
    EXPECT_EQ(share.countText(), QStringLiteral("1 item")) << "the tiles' count once there are tiles";
    share.addToNewIssue();
    EXPECT_EQ(handedTo(QStringLiteral("createScreen")), QVariantList{path(QStringLiteral("one.pdf"))});
}

TEST_F(ShareScreenControllerTest, TheSheetsListReplacesTheAttachmentsOnlyWhenItHandsSomeBack)
{
    const QString shared = file(QStringLiteral("a.png"));
    share.setFiles({shared});

    // Closed without confirming: nothing changes.
    share.addMore();
    ASSERT_TRUE(sheetOpenedWith);
    EXPECT_TRUE(sheetOpenedWith->returnAttachments);
    EXPECT_EQ(sheetOpenedWith->uploadText, QStringLiteral("done"));
    ASSERT_TRUE(sheetOpenedWith->attachmentsToShare);
    ASSERT_EQ(sheetOpenedWith->attachmentsToShare->size(), 1);
    EXPECT_EQ(sheetOpenedWith->attachmentsToShare->constFirst().file, shared);
    EXPECT_EQ(share.countText(), QStringLiteral("1 item"));

    PickedAttachment added;
    added.file = file(QStringLiteral("b.mp4"));
    sheetHandsBack = {sheetOpenedWith->attachmentsToShare->constFirst(), added};
    share.addMore();
    EXPECT_EQ(share.countText(), QStringLiteral("2 items"));
    share.addToExistingIssue();
    EXPECT_EQ(handedTo(QStringLiteral("shareSearch")), (QVariantList{shared, added.file}));
    // The page's bar is this screen's.
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("share")).value<QObject *>(), &share);
}

// Closed while its sheet is open, the screen is left alone by the sheet's late answer.
TEST_F(ShareScreenControllerTest, AScreenClosedWhileItsSheetIsOpenIsLeftAlone)
{
    ManualClock clock{0};
    QObject context;
    bool answered = false;
    ShareScreenServices held{navigator, [&](AttachmentSheet::Options options) -> QCoro::Task<QList<PickedAttachment>> {
                                 co_await clock.delay(1000, &context);
                                 answered = true;
                                 co_return options.attachmentsToShare.value_or(QList<PickedAttachment>{});
                             },
                             attached, toasts};
    auto screen = std::make_unique<ShareScreenController>(held, nullptr);
    screen->setFiles({file(QStringLiteral("a.png"))});
    screen->addMore();
    screen.reset();
    clock.advanceMs(1000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answered) << "the sheet itself ended";
    // A screen that stays takes the sheet's answer once it comes.
    ShareScreenController staying{held, nullptr};
    staying.setFiles({file(QStringLiteral("b.png"))});
    answered = false;
    QSignalSpy changes(&staying, &ShareScreenController::changed);
    staying.addMore();
    EXPECT_EQ(changes.count(), 0);
    clock.advanceMs(1000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answered);
    EXPECT_EQ(changes.count(), 1);
}

// The share program's copies and a video's thumbnail are the delivery's alone: they go
// when its screen goes, whether it handed them to an issue or was left. The person's own
// files stay, and nothing goes while the screen is there (the issue's screens above it
// still read them).
TEST_F(ShareScreenControllerTest, TheCopiesGoWithTheScreenSentOrLeft)
{
    for (const bool sent : {true, false}) {
        SCOPED_TRACE(sent ? "sent" : "left");
        const QString copy = file(QStringLiteral("copy.png"));
        const QString frame = file(QStringLiteral("Y2xpcC5tcDQ=.jpg"));
        const QString own = file(QStringLiteral("own.pdf"));
        {
            ShareScreenController screen{services, nullptr};
            screen.setFiles({copy, own});
            ASSERT_TRUE(screen.setProperty("copies", QStringList{copy, frame}));
            if (sent)
                screen.addToNewIssue();
            else
                screen.cancel();
            EXPECT_TRUE(QFileInfo::exists(copy));
            EXPECT_TRUE(QFileInfo::exists(frame));
        }
        EXPECT_FALSE(QFileInfo::exists(copy));
        EXPECT_FALSE(QFileInfo::exists(frame));
        EXPECT_TRUE(QFileInfo::exists(own));
        navigator.reset(QStringLiteral("home"));
        navigator.push(QStringLiteral("shareScreen"));
    }
}

TEST_F(ShareScreenControllerTest, CancelClosesTheTopPage)
{
    share.setFiles({file(QStringLiteral("a.png"))});
    share.addToExistingIssue();
    share.cancel();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("shareScreen"));
    share.cancel();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

// Once an issue holds every file, the share ends: the pages it opened and the share screen
// close, and a toast names the issue. Both roads: the existing issue's sheet tells the
// files it sent; the create screen closes with the new issue's key and files.
TEST_F(ShareScreenControllerTest, AnIssueHoldingEveryFileEndsTheShareAndSaysWhere)
{
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "existing issue" : "new issue");
        navigator.reset(QStringLiteral("home"));
        navigator.push(QStringLiteral("board"));
        navigator.push(QStringLiteral("shareScreen"));
        ShareScreenController screen{services, nullptr};
        const QStringList files{file(QStringLiteral("a.png")), file(QStringLiteral("b.pdf"))};
        screen.setFiles(files);
        if (existing) {
            screen.addToExistingIssue();
            navigator.push(QStringLiteral("issueList"));
            navigator.push(QStringLiteral("issueDetails"));
            attached.tell(QStringLiteral("TRL-1"), files);
        } else {
            screen.addToNewIssue();
            navigator.pop(QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}, {QStringLiteral("attached"), files}});
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(navigator.depth(), 2);
        EXPECT_EQ(navigator.currentName(), QStringLiteral("board")) << "what lay beneath the share shows again";
        EXPECT_EQ(toasts.text(), QStringLiteral("Attached 2 files to TRL-1"));
        toasts.hide();
    }
}

// Some files sent leave the share, which goes on with the rest: its count, its tiles and
// what it hands on next. Files of no tile, and a create screen left without an issue,
// change nothing.
TEST_F(ShareScreenControllerTest, FilesSentInPartLeaveTheShareWithTheRest)
{
    const QString sent = file(QStringLiteral("a.png"));
    const QString left = file(QStringLiteral("b.pdf"));
    share.setFiles({sent, left});
    QSignalSpy changes(&share, &ShareScreenController::changed);
    share.addToNewIssue();
    navigator.pop();
    QCoreApplication::processEvents();
    attached.tell(QStringLiteral("TRL-1"), {path(QStringLiteral("other.png"))});
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(share.countText(), QStringLiteral("2 items"));

    share.addToExistingIssue();
    attached.tell(QStringLiteral("TRL-1"), {sent});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("shareSearch")) << "the share goes on";
    EXPECT_EQ(toasts.text(), QString());
    EXPECT_EQ(share.countText(), QStringLiteral("1 item"));
    EXPECT_EQ(share.attachText(), QStringLiteral("Attach 1 file to "));
    ASSERT_EQ(share.tiles().size(), 1);
    EXPECT_EQ(share.tiles().at(0).toMap().value(QStringLiteral("file")), left);
    share.addMore();
    ASSERT_TRUE(sheetOpenedWith && sheetOpenedWith->attachmentsToShare);
    ASSERT_EQ(sheetOpenedWith->attachmentsToShare->size(), 1);
    EXPECT_EQ(sheetOpenedWith->attachmentsToShare->constFirst().file, left);

    attached.tell(QStringLiteral("TRL-2"), {left});
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_EQ(toasts.text(), QStringLiteral("Attached 1 file to TRL-2"));
}

} // namespace

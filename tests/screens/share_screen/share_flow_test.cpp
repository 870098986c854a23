#include "share_app_fixture.h"

#include "qml/still_item.h"
#include "support/fake_jira/attachment_routes.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/seed_data.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person shares a picture, a PDF and a note from the file manager while the app runs
// signed in: the share program copies them, wakes the app over its socket, and the share
// screen offers the two files. "Add to new issue" leads to the create form, where the
// person picks the project and the type and creates: the site holds the issue with both
// files, the share ends with a toast naming the issue, and the copies are gone.
class ShareFlowTest : public ShareAppTest
{
protected:
    ShareFlowTest() { windowSize = QSize(400, 800); }

    void prepare() override
    {
        ShareAppTest::prepare();
        fake_jira::CreateRoutes::install(site);
        uploads = fake_jira::AttachmentRoutes::install(site);
    }

    /// From the share screen: "Add to existing issue", then the search's JQL page runs `jql`.
    void searchFromShareBar(const QString &jql)
    {
        tap(QStringLiteral("shareToExisting"));
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("shareSearch"); }));
        QQuickItem *pages = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (pages = shownItem(QStringLiteral("searchPages"))) != nullptr; }));
        pages->setProperty("currentIndex", 2);
        ASSERT_TRUE(waitForItem(QStringLiteral("jqlField")));
        type(QStringLiteral("jqlField"), jql);
        tap(QStringLiteral("searchButton"));
    }

    /// The topmost shown item under `from` whose text is `text` (an open sheet's row over the page's).
    static QQuickItem *withText(QQuickItem *from, const QString &text)
    {
        if (!from || !from->isVisible())
            return nullptr;
        const QList<QQuickItem *> children = from->childItems();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if (QQuickItem *found = withText(*child, text))
                return found;
        }
        return from->property("text").toString() == text ? from : nullptr;
    }

    /// Taps what `find` gives once it is laid out and still (a sheet or a page slides in).
    void tapWhenStill(const std::function<QQuickItem *()> &find, const std::string &what)
    {
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            item = find();
            return item && item->isVisible() && item->width() > 0 && still.still(item);
        })) << what;
        tap(item);
    }
    void tapText(const QString &text)
    {
        tapWhenStill([&] { return withText(view->window()->contentItem(), text); }, text.toStdString());
    }
    QQuickItem *fieldPart(const QString &field, const QString &part) const
    {
        QQuickItem *row = shownItem(QStringLiteral("field_") + field);
        return row ? findItem(row, part) : nullptr;
    }
    void tapField(const QString &field, const QString &part)
    {
        tapWhenStill([&] { return fieldPart(field, part); }, field.toStdString());
    }

    std::shared_ptr<fake_jira::AttachmentStore> uploads;
};

TEST_F(ShareFlowTest, SharedFilesGoToANewIssueAndTheirCopiesGoWithTheShareScreen)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));

    const QByteArray picture = png();
    const QByteArray pdf("%PDF-1.4\n% minutes\n");
    EXPECT_EQ(runShare({input(QStringLiteral("whiteboard.png"), picture), QStringLiteral("--text"),
                        QStringLiteral("From the call"), input(QStringLiteral("minutes.pdf"), pdf)}),
              0)
        << shareErrors.toStdString();
    const QStringList copies{container() + QStringLiteral("/whiteboard.png"), container() + QStringLiteral("/minutes.pdf")};

    // Woken over its socket: the files are the hand-off (only they make tiles).
    ASSERT_TRUE(waitForItem(QStringLiteral("shareScreen")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("shareScreen"));
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile1")));
    EXPECT_EQ(shownItem(QStringLiteral("shareTile0"))->property("name").toString(), QStringLiteral("whiteboard.png"));
    EXPECT_EQ(shownItem(QStringLiteral("shareTile1"))->property("name").toString(), QStringLiteral("minutes.pdf"));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("2 items"));
    EXPECT_EQ(shownItem(QStringLiteral("shareAttachText"))->property("text").toString(), QStringLiteral("Attach 2 files to "));
    for (const QString &copy : copies)
        EXPECT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();

    // A new issue in the demo project, of type Task.
    tap(QStringLiteral("shareToNew"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("createScreen"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("attachments")).toStringList(),
              copies);
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("project"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Trelliq Demo")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *arrow = fieldPart(QStringLiteral("issueType"), QStringLiteral("fieldTrailing"));
        return !site.requestsTo(QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes")).isEmpty() && arrow
            && arrow->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(tapField(QStringLiteral("issueType"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(tapText(QStringLiteral("Task")));
    QQuickItem *summary = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (summary = fieldPart(QStringLiteral("summary"), QStringLiteral("textFieldInput"))); }));
    summary->forceActiveFocus();
    for (const char c : std::string("Whiteboard"))
        QTest::keyClick(view->window(), c);
    const std::size_t before = site.seed()->issues.size();
    tap(QStringLiteral("appBarCreate"));

    // The site holds the issue and both files, byte for byte.
    ASSERT_TRUE(waitUntil([&] { return uploads->files.size() == 2; }, std::chrono::seconds(60)))
        << uploads->files.size() << " " << scope->app->toasts().text().toStdString();
    ASSERT_EQ(site.seed()->issues.size(), before + 1);
    const QString key = QString::fromStdString(std::string(site.seed()->issues.back().at("key").as_string()));
    EXPECT_EQ(QString::fromStdString(std::string(site.seed()->issues.back().at("fields").at("summary").as_string())),
              QStringLiteral("Whiteboard"));
    QMap<QString, QByteArray> held;
    for (const fake_jira::UploadedFile &file : uploads->files) {
        EXPECT_EQ(file.issueKey, key);
        held.insert(file.fileName, file.content);
    }
    EXPECT_EQ(held, (QMap<QString, QByteArray>{{QStringLiteral("whiteboard.png"), picture}, {QStringLiteral("minutes.pdf"), pdf}}));

    // Sent: the share ends with the create form, says where the files went, and takes its copies along.
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; }));
    EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Attached 2 files to ") + key);
    scope->app->dialogs().cancel();
    ASSERT_TRUE(waitForDialogGone());
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("shareScreen")); }));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(copies.at(0)) && !QFileInfo::exists(copies.at(1)); }))
        << "the copies go with the share screen";
    EXPECT_TRUE(QFileInfo::exists(inputs.filePath(QStringLiteral("whiteboard.png")))) << "the person's own file stays";
}

// A share screen left without choosing an issue takes its copies along too; the next
// share of the same name gets the plain name again.
TEST_F(ShareFlowTest, AShareScreenLeftTakesItsCopiesAlong)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    const QString photo = input(QStringLiteral("photo.png"), png());
    ASSERT_EQ(runShare({photo}), 0) << shareErrors.toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile0")));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("1 item"));
    const QString copy = container() + QStringLiteral("/photo.png");
    EXPECT_TRUE(QFileInfo::exists(copy));

    tap(QStringLiteral("shareCancel"));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(copy); }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("shareScreen")); }));

    ASSERT_EQ(runShare({photo}), 0) << shareErrors.toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile0")));
    EXPECT_TRUE(QFileInfo::exists(copy)) << "no suffix: the earlier copy is gone";
}

// The share bar's Add opens the attachment sheet over the shared files; closed without
// confirming, it leaves them as they were. "Add to existing issue" opens the search with them.
TEST_F(ShareFlowTest, TheBarsAddAndTheExistingIssueOptionTakeTheSharedFiles)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    ASSERT_EQ(runShare({input(QStringLiteral("photo.png"), png())}), 0) << shareErrors.toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile0")));
    const QString copy = container() + QStringLiteral("/photo.png");

    tap(QStringLiteral("shareAdd"));
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentStrip")));
    tap(QStringLiteral("sheetAction:Cancel"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("attachmentStrip")); }));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("1 item"));
    EXPECT_TRUE(QFileInfo::exists(copy));

    tap(QStringLiteral("shareToExisting"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("shareSearch"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("attachments")).toStringList(),
              QStringList{copy});
    EXPECT_TRUE(QFileInfo::exists(copy)) << "the share screen is still beneath";
    // The search, with the share bar over its bottom edge; the bar's Cancel closes the search alone.
    QQuickItem *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownItem(QStringLiteral("shareSearch"))) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return findItem(page, QStringLiteral("searchForm")) != nullptr; }));
    QQuickItem *count = findItem(page, QStringLiteral("shareCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("1 item"));
    ASSERT_NO_FATAL_FAILURE(tapWhenStill([&] { return findItem(page, QStringLiteral("shareCancel")); }, "the bar's Cancel"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("shareScreen"); }));
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// "Add to existing issue": the person searches by JQL, opens the issue found, and the issue's attachment sheet opens with the shared files; Upload
// sends them to that issue, which the site then holds byte for byte.
TEST_F(ShareFlowTest, SharedFilesGoToAnExistingIssuePickedFromTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    const QByteArray picture = png();
    const QByteArray pdf("%PDF-1.4\n% notes\n");
    ASSERT_EQ(runShare({input(QStringLiteral("board.png"), picture), input(QStringLiteral("notes.pdf"), pdf)}), 0)
        << shareErrors.toStdString();
    const QStringList copies{container() + QStringLiteral("/board.png"), container() + QStringLiteral("/notes.pdf")};
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile1")));

    ASSERT_NO_FATAL_FAILURE(searchFromShareBar(QStringLiteral("key = TRL-1")));

    // The list carries the files on to the issue picked from it.
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueList"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("sharedFiles")).toStringList(),
              copies);
    QQuickItem *card = nullptr;
    // The found issue's card on the pushed list (the home page's list beneath has cards too).
    ASSERT_TRUE(waitUntil([&] {
        card = nullptr;
        for (QQuickItem *found : findItems(view->window()->contentItem(), QStringLiteral("issueCard_TRL-1")))
            if (found->isVisible() && found->width() > 0)
                card = found;
        return card != nullptr;
    }));
    tap(card);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("sharedFiles")).toStringList(),
              copies);

    // Once the issue has loaded, its sheet shows the two files; nothing is sent before Upload.
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentStrip")));
    EXPECT_TRUE(uploads->files.isEmpty());
    tap(QStringLiteral("sheetAction:Upload"));
    ASSERT_TRUE(waitUntil([&] { return uploads->files.size() == 2; }, std::chrono::seconds(60)))
        << uploads->files.size() << " " << scope->app->toasts().text().toStdString();
    QMap<QString, QByteArray> held;
    for (const fake_jira::UploadedFile &file : uploads->files) {
        EXPECT_EQ(file.issueKey, QStringLiteral("TRL-1"));
        held.insert(file.fileName, file.content);
    }
    EXPECT_EQ(held, (QMap<QString, QByteArray>{{QStringLiteral("board.png"), picture}, {QStringLiteral("notes.pdf"), pdf}}));
    // The share ends: the sheet, the issue, the list, the search and the share screen close
    // in one go, the home page shows again and a toast says where the files went.
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; }));
    EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Attached 2 files to TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("attachmentStrip")) && !shownItem(QStringLiteral("shareScreen")); }));
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(copies.at(0)) && !QFileInfo::exists(copies.at(1)); }));
}

// A window wide enough for a list with the details beside it, yet too narrow for the search's
// own result pane: the search opens the list-and-details screen.
class WideShareFlowTest : public ShareFlowTest
{
protected:
    WideShareFlowTest() { windowSize = QSize(620, 900); }
};

// The issue tapped in the list takes the shared files in the details pane beside it, as a page
// pushed from a phone's list does; the issue the list shows by itself is offered nothing.
TEST_F(WideShareFlowTest, SharedFilesGoToTheIssueTappedBesideTheList)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QByteArray picture = png();
    ASSERT_EQ(runShare({input(QStringLiteral("screen.png"), picture)}), 0) << shareErrors.toStdString();
    const QStringList copies{container() + QStringLiteral("/screen.png")};
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile0")));

    ASSERT_NO_FATAL_FAILURE(searchFromShareBar(QStringLiteral("key in (TRL-1, TRL-2) ORDER BY key DESC")));

    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueListAndDetails"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("sharedFiles")).toStringList(),
              copies);
    QQuickItem *screen = nullptr;
    // The pushed screen (the home page beneath is a list with details too).
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *found : findItems(view->window()->contentItem(), QStringLiteral("issueListAndDetails")))
            if (found->isVisible() && found->width() > 0)
                screen = found;
        return screen != nullptr;
    }));
    // The list shows its first issue beside it by itself; that pane is offered no files.
    const auto detailsPane = [&]() -> QQuickItem * {
        QQuickItem *panel = findItem(screen, QStringLiteral("detailsPanel"));
        for (QQuickItem *child : panel ? panel->childItems() : QList<QQuickItem *>())
            if (!child->property("issueKey").toString().isEmpty())
                return child;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *pane = detailsPane();
        return pane && pane->property("issueKey").toString() == QStringLiteral("TRL-2")
            && findItem(screen, QStringLiteral("issueCard_TRL-1")) != nullptr;
    }));
    EXPECT_TRUE(detailsPane()->property("sharedFiles").toStringList().isEmpty());

    ASSERT_NO_FATAL_FAILURE(tapWhenStill([&] { return findItem(screen, QStringLiteral("issueCard_TRL-1")); }, "TRL-1's card"));
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentStrip")));
    const QList<ScreenEntry> &entries = scope->app->navigator().entries();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.at(entries.size() - 2).name, QStringLiteral("issueListAndDetails")) << "the sheet opens over the panes, no page is pushed";
    EXPECT_TRUE(uploads->files.isEmpty());
    tap(QStringLiteral("sheetAction:Upload"));
    ASSERT_TRUE(waitUntil([&] { return uploads->files.size() == 1; }, std::chrono::seconds(60)))
        << scope->app->toasts().text().toStdString();
    EXPECT_EQ(uploads->files.constFirst().issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(uploads->files.constFirst().content, picture);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; }));
    EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Attached 1 file to TRL-1"));
}

} // namespace

#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "support/fake_jira/attachment_routes.h"
#include "support/file_writing_recorder.h"
#include "support/scripted_file_picker.h"

#include <QFile>
#include <QTemporaryDir>

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, opens an issue from their list, and in
// its Comments tab sends a comment, edits it, deletes it after the dialog and mentions a colleague.
class CommentsFlowTest : public AppFlowTest
{
protected:
    CommentsFlowTest() { windowSize = QSize(400, 800); }

    /// The first visible item of the name under `from`, depth first.
    static QQuickItem *visibleItem(QQuickItem *from, const QString &name)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = visibleItem(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *visible(const QString &name) const { return visibleItem(view->window()->contentItem(), name); }
    /// Opens the list's top card; its issue's key.
    QString openTopCard()
    {
        QQuickItem *holder = clickTopCard();
        while (holder && !holder->property("card").isValid())
            holder = holder->parentItem();
        return holder ? holder->property("card").toMap().value(QStringLiteral("key")).toString() : QString();
    }
    bool waitForVisible(const QString &name) const
    {
        return waitUntil([&] { return visible(name) != nullptr; });
    }

    boost::json::array &storedComments(const QString &key)
    {
        return site.seed()->issue(key)->at("fields").at("comment").at("comments").as_array();
    }
    QString newestId(const QString &key) { return QString::fromStdString(std::string(storedComments(key).back().at("id").as_string())); }

    /// The editor controller of the writing page of that name.
    QObject *controllerOf(const QString &page) const
    {
        QQuickItem *item = visible(page);
        return item ? item->property("controller").value<QObject *>() : nullptr;
    }
    /// Writes the text anew in the page's editor, as typed keys.
    void typeInto(const QString &page, const QString &text)
    {
        QObject *controller = controllerOf(page);
        ASSERT_TRUE(controller) << page.toStdString();
        QMetaObject::invokeMethod(controller, "setPlainText", Q_ARG(QString, QString()));
        QQuickItem *input = visibleItem(visible(page), QStringLiteral("editorText"));
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        EXPECT_EQ(controller->property("plainText").toString(), text + u'\n');
    }
    /// No popup is left on the window's overlay (a closing dialog still takes the taps).
    bool overlayClear() const
    {
        for (QQuickItem *child : view->window()->contentItem()->childItems()) {
            if (qstrcmp(child->metaObject()->className(), "QQuickOverlay") != 0)
                continue;
            const QList<QQuickItem *> popups = child->childItems();
            return std::none_of(popups.begin(), popups.end(), [](QQuickItem *popup) { return popup->isVisible(); });
        }
        return true;
    }
    /// The page's control once it is shown and laid out.
    QQuickItem *controlOf(const QString &page, const QString &name) const
    {
        QQuickItem *control = nullptr;
        waitUntil([&] {
            control = visibleItem(visible(page), name);
            return control && control->width() > 0;
        });
        return control;
    }
    QQuickItem *sendButtonOf(const QString &page) const { return controlOf(page, QStringLiteral("sendButton")); }
    /// Opens the row's menu and picks the entry.
    /// The count the details' Comments tab shows.
    QString commentsBadge() const
    {
        QQuickItem *details = findItem(view->window()->contentItem(), QStringLiteral("issueDetails"));
        const QVariantList tabs = details ? details->property("tabs").toList() : QVariantList();
        return tabs.size() > 1 ? tabs.at(1).toMap().value(QStringLiteral("badge")).toString() : QString();
    }
    /// Signs in, opens the first issue of the list and its Comments tab on a wide window.
    void openCommentsOnAWideWindow(QString &key)
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        key = openTopCard();
        ASSERT_FALSE(key.isEmpty());
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
        // The window is made wide once the issue is open.
        view->window()->resize(QSize(1200, 800));
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().isDesktopOrTablet(); }));
        ASSERT_TRUE(waitForVisible(QStringLiteral("tab1")));
        tap(visible(QStringLiteral("tab1")));
        ASSERT_TRUE(waitForVisible(QStringLiteral("commentWritingPage")));
    }
    void choose(const QString &commentId, const QString &entry)
    {
        QQuickItem *row = visible(QStringLiteral("commentRow:") + commentId);
        ASSERT_TRUE(row) << commentId.toStdString();
        tap(visibleItem(row, QStringLiteral("commentMenuButton")));
        ASSERT_TRUE(waitForVisible(entry)) << entry.toStdString();
        tap(visible(entry));
    }
};

TEST_F(CommentsFlowTest, ACommentIsSentShownEditedAndDeletedInTheDetailsTab)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QString key = openTopCard();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    ASSERT_TRUE(waitForVisible(QStringLiteral("field:summary")));

    tap(visible(QStringLiteral("tab1")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *list = visible(QStringLiteral("commentsList"));
        return list && (visibleItem(list, QStringLiteral("commentRows")) || visibleItem(list, QStringLiteral("commentsEmpty")));
    })) << "the Comments tab shows the issue's comments";
    const std::size_t before = storedComments(key).size();

    // Sent: Jira holds it, the composer clears and the list shows it at the bottom.
    typeInto(QStringLiteral("commentWritingPage"), QStringLiteral("Looks good"));
    // A style switched on at the caret waits for text that never comes before the send.
    QObject *writing = controllerOf(QStringLiteral("commentWritingPage"));
    ASSERT_TRUE(QMetaObject::invokeMethod(writing, "toggle", Q_ARG(QString, QStringLiteral("italic")), Q_ARG(QVariant, true)));
    ASSERT_TRUE(writing->property("selectionStyle").toMap().contains(QStringLiteral("italic")));
    tap(sendButtonOf(QStringLiteral("commentWritingPage")));
    ASSERT_TRUE(waitUntil([&] { return storedComments(key).size() == before + 1; }));
    const QString id = newestId(key);
    EXPECT_TRUE(waitUntil([&] { return commentsBadge() == QString::number(before + 1); }))
        << "the tab counts the new comment: " << commentsBadge().toStdString();
    // Plain typing is plain text, no formatting around it.
    const boost::json::value &body = storedComments(key).back().at("body");
    EXPECT_EQ(body.at("content").at(0).at("content").at(0).at("text"), "Looks good") << body;
    ASSERT_TRUE(waitForVisible(QStringLiteral("commentRow:") + id));
    EXPECT_TRUE(visibleItem(visible(QStringLiteral("commentRow:") + id), QStringLiteral("commentBody"))
                    ->property("html").toString().contains(u"Looks good"));
    EXPECT_TRUE(waitUntil([&] { return controllerOf(QStringLiteral("commentWritingPage"))->property("isEmpty").toBool(); }));
    EXPECT_TRUE(writing->property("selectionStyle").toMap().isEmpty()) << "the next comment starts without formatting";

    // Edited in the composer's place on a phone.
    ASSERT_NO_FATAL_FAILURE(choose(id, QStringLiteral("commentEdit")));
    ASSERT_TRUE(waitForVisible(QStringLiteral("phoneEditor")));
    // The comment as Jira rendered it, read back into the editor, the caret after its end.
    QObject *edited = controllerOf(QStringLiteral("commentEditPage"));
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->property("plainText").toString().contains(u"Looks good"));
    EXPECT_EQ(edited->property("selectionStart").toInt(), edited->property("plainText").toString().size() - 1);
    typeInto(QStringLiteral("commentEditPage"), QStringLiteral("Looks better"));
    // Its padlock restricts the changed comment to a role.
    tap(controlOf(QStringLiteral("commentEditPage"), QStringLiteral("visibilityButton")));
    QQuickItem *admins = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (admins = visible(QStringLiteral("visibility:Administrators"))); }));
    tap(admins);
    ASSERT_TRUE(waitUntil([&] { return overlayClear(); }));
    tap(sendButtonOf(QStringLiteral("commentEditPage")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = visible(QStringLiteral("commentRow:") + id);
        QQuickItem *body = row ? visibleItem(row, QStringLiteral("commentBody")) : nullptr;
        return body && body->property("html").toString().contains(u"Looks better");
    }));
    EXPECT_EQ(storedComments(key).back().at("visibility"), (boost::json::object{{"type", "role"}, {"value", "Administrators"}}));
    EXPECT_TRUE(waitForVisible(QStringLiteral("commentWritingPage"))) << "edit mode ended";

    // Deleted only once the dialog is confirmed.
    ASSERT_NO_FATAL_FAILURE(choose(id, QStringLiteral("commentDelete")));
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(storedComments(key).size(), before + 1);
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return storedComments(key).size() == before; }));
    EXPECT_TRUE(waitUntil([&] { return visible(QStringLiteral("commentRow:") + id) == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return commentsBadge() == QString::number(before); }))
        << "the tab counts the deleted comment no more: " << commentsBadge().toStdString();
    EXPECT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Comment deleted successfully"); }));

    // A mention: the "@" button asks for the users who may see the issue, a quiet half
    // second after the word changed, and the one picked is sent as a mention.
    ASSERT_TRUE(waitUntil([&] { return overlayClear(); }));
    typeInto(QStringLiteral("commentWritingPage"), QStringLiteral("cc "));
    tap(controlOf(QStringLiteral("commentWritingPage"), QStringLiteral("mentionButton")));
    QObject *composer = controllerOf(QStringLiteral("commentWritingPage"));
    EXPECT_EQ(composer->property("plainText").toString(), QStringLiteral("cc @\n"));
    scope->clock.advanceMs(500);
    ASSERT_TRUE(waitForVisible(QStringLiteral("mentionRow0")));
    tap(visible(QStringLiteral("mentionRow0")));
    ASSERT_TRUE(waitUntil([&] { return !composer->property("plainText").toString().contains(u'@'); }));
    const std::size_t mentioned = storedComments(key).size();
    tap(sendButtonOf(QStringLiteral("commentWritingPage")));
    ASSERT_TRUE(waitUntil([&] { return storedComments(key).size() == mentioned + 1; }));
    const boost::json::value &sent = storedComments(key).back().at("body");
    const QString line = QString::fromStdString(std::string(sent.at("content").at(0).at("content").at(0).at("text").as_string()));
    EXPECT_TRUE(line.startsWith(u"cc [~") && line.endsWith(u']')) << sent;
}

// On a phone a person taps into the composer, types with real keys and taps once: the send
// posts, and after more typing the Details tab opens, each on that first tap.
TEST_F(CommentsFlowTest, TheFirstTapAfterTypingInTheComposerDoesWhatItIsOn)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QString key = openTopCard();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    ASSERT_TRUE(waitForVisible(QStringLiteral("field:summary")));
    tap(visible(QStringLiteral("tab1")));
    ASSERT_TRUE(waitForVisible(QStringLiteral("commentWritingPage")));
    const std::size_t before = storedComments(key).size();

    const auto typeByTap = [&](const QString &text) {
        QQuickItem *input = controlOf(QStringLiteral("commentWritingPage"), QStringLiteral("editorText"));
        ASSERT_TRUE(input);
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] { return still.still(input); }));
        tap(input);
        ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); })) << "the tap gives the editor the focus";
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
    };
    ASSERT_NO_FATAL_FAILURE(typeByTap(QStringLiteral("First")));
    QQuickItem *send = sendButtonOf(QStringLiteral("commentWritingPage"));
    ASSERT_TRUE(send);
    tap(send);
    EXPECT_TRUE(waitUntil([&] { return storedComments(key).size() == before + 1; })) << "one tap sends";

    ASSERT_NO_FATAL_FAILURE(typeByTap(QStringLiteral("Second")));
    tap(visible(QStringLiteral("tab0")));
    EXPECT_TRUE(waitUntil([&] { return visible(QStringLiteral("commentWritingPage")) == nullptr; })) << "one tap opens Details";
}

// On a wide window the edited comment's row is the editor itself: its confirm button
// sends the change, and the row shows its author line and menu again.
TEST_F(CommentsFlowTest, OnAWideWindowACommentIsEditedInItsRowAndSentWithTheConfirmButton)
{
    QString key;
    ASSERT_NO_FATAL_FAILURE(openCommentsOnAWideWindow(key));

    typeInto(QStringLiteral("commentWritingPage"), QStringLiteral("First take"));
    const std::size_t before = storedComments(key).size();
    tap(sendButtonOf(QStringLiteral("commentWritingPage")));
    ASSERT_TRUE(waitUntil([&] { return storedComments(key).size() == before + 1; }));
    const QString id = newestId(key);
    ASSERT_TRUE(waitForVisible(QStringLiteral("commentRow:") + id));

    ASSERT_NO_FATAL_FAILURE(choose(id, QStringLiteral("commentEdit")));
    ASSERT_TRUE(waitForVisible(QStringLiteral("rowEditor")));
    EXPECT_FALSE(visible(QStringLiteral("phoneEditor")));
    typeInto(QStringLiteral("commentEditPage"), QStringLiteral("Second take"));
    // The row's padlock restricts the change to a role.
    tap(controlOf(QStringLiteral("commentEditPage"), QStringLiteral("visibilityButton")));
    QQuickItem *developers = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (developers = visible(QStringLiteral("visibility:Developers"))); }));
    tap(developers);
    ASSERT_TRUE(waitUntil([&] { return overlayClear(); }));
    // The editor gives the keyboard away when the button is pressed: the wide row keeps its buttons.
    visibleItem(visible(QStringLiteral("commentEditPage")), QStringLiteral("editorText"))->setFocus(false);
    tap(sendButtonOf(QStringLiteral("commentEditPage")));
    ASSERT_TRUE(waitUntil([&] {
        const boost::json::value &body = storedComments(key).back().at("body");
        return body.at("content").at(0).at("content").at(0).at("text") == "Second take";
    })) << "the change reached Jira";
    EXPECT_EQ(storedComments(key).back().at("visibility"), (boost::json::object{{"type", "role"}, {"value", "Developers"}}));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = visible(QStringLiteral("commentRow:") + id);
        return row && visibleItem(row, QStringLiteral("commentAuthor")) && visibleItem(row, QStringLiteral("commentMenuButton"))
            && !visibleItem(row, QStringLiteral("rowEditor"));
    })) << "the row is a comment again";
}

// A wide window shows the composer's buttons whether or not its text has the keyboard: the
// device box ticked while it has not gives the keys typed next to the text, after the details.
TEST_F(CommentsFlowTest, OnAWideWindowTheDeviceBoxGivesTheKeysToTheText)
{
    QString key;
    ASSERT_NO_FATAL_FAILURE(openCommentsOnAWideWindow(key));
    const QString page = QStringLiteral("commentWritingPage");
    typeInto(page, QStringLiteral("Seen on"));
    QQuickItem *text = visibleItem(visible(page), QStringLiteral("editorText"));
    ASSERT_TRUE(text);
    text->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
    QQuickItem *device = controlOf(page, QStringLiteral("deviceSpecsBox"));
    ASSERT_TRUE(device);
    tap(device);
    ASSERT_TRUE(waitUntil([&] { return device->property("checked").toBool(); }));
    ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    for (const char typed : {'B', 'y', 'e'})
        QTest::keyClick(view->window(), typed);
    QObject *controller = controllerOf(page);
    ASSERT_TRUE(waitUntil([&] { return controller->property("plainText").toString().endsWith(u"Bye\n"); }))
        << controller->property("plainText").toString().toStdString();
    EXPECT_TRUE(controller->property("plainText").toString().startsWith(u"Seen on\n\nA: Device Specs\n"));
}

// The service desk's composer: an agent answers a request with a canned response, adds a
// file Jira takes first and the device details, and replies to the customer.
class ComposerButtonsFlowTest : public CommentsFlowTest
{
protected:
    // The desktop's file dialog answers with the test's files; uploads reach the fake's store.
    void prepare() override
    {
        uploads = fake_jira::AttachmentRoutes::install(site);
        calls.emplace(scope->app->api());
        assets.emplace(scope->app->api());
        scope->services.unregister<AttachmentSheetOpener>();
        scope->services.registerSingleton<AttachmentSheetOpener>(std::make_shared<AttachmentSheetOpener>(
            AttachmentSheetOpener::Services{*calls, *assets, picker, scope->app->toasts(), scope->app->dialogs(),
                                            scope->app->navigator(), scope->clock,
                                            [] { return std::make_unique<testing_support::FileWritingRecorder>(); },
                                            files.path(), [] {}, [] { return false; }}));
    }

    QString file(const QString &name)
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("minutes of the call");
        return out.fileName();
    }
    QString plainTextOf(const QString &page) const
    {
        QObject *controller = controllerOf(page);
        return controller ? controller->property("plainText").toString() : QString();
    }

    QTemporaryDir files;
    ScriptedFilePicker picker;
    std::shared_ptr<fake_jira::AttachmentStore> uploads;
    std::optional<AttachmentsApiCalls> calls;
    std::optional<AssetApiCalls> assets;
};

TEST_F(ComposerButtonsFlowTest, ACannedResponseAFileAndTheDeviceDetailsGoOutInOneReply)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForVisible(QStringLiteral("roomyCard")));
    // A request of the service desk, opened as its notification opens it.
    const QString key = QStringLiteral("SD-1");
    scope->app->navigator().push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key}});
    ASSERT_TRUE(waitForVisible(QStringLiteral("field:summary")));
    tap(visible(QStringLiteral("tab1")));
    ASSERT_TRUE(waitForVisible(QStringLiteral("serviceDeskComposer")));
    const std::size_t before = storedComments(key).size();
    const QString page = QStringLiteral("commentWritingPage");

    // The canned response in place of the typed word, its placeholders filled from the request.
    typeInto(page, QStringLiteral("Hi "));
    tap(controlOf(page, QStringLiteral("cannedButton")));
    ASSERT_TRUE(waitForVisible(QStringLiteral("cannedResponse0")));
    // A scrolling sheet with a header of its own, not the frame's title bar.
    const ScreenEntry cannedSheet = scope->app->navigator().entries().last();
    EXPECT_EQ(cannedSheet.frame.value(QStringLiteral("showTitleBar")), QVariant(false));
    EXPECT_EQ(cannedSheet.frame.value(QStringLiteral("isScrollable")), QVariant(true));
    tap(QStringLiteral("cannedResponse0"));
    const boost::json::object &fields = site.seed()->issue(key)->at("fields").as_object();
    const QString summary = QString::fromStdString(std::string(fields.at("summary").as_string()));
    ASSERT_TRUE(waitUntil([&] { return plainTextOf(page).contains(u"thanks for reporting"); })) << plainTextOf(page).toStdString();
    EXPECT_EQ(plainTextOf(page).toStdString(), QStringLiteral("Hi Hello \uFFFC, thanks for reporting %1.\n").arg(summary).toStdString())
        << "the reporter as a mention";

    // A file: uploaded to the request first, then in the text.
    picker.answers = {{file(QStringLiteral("minutes.txt"))}};
    QMetaObject::invokeMethod(controllerOf(page), "focusEditor");
    tap(controlOf(page, QStringLiteral("attachmentButton")));
    tap(QStringLiteral("attachmentChoiceIcon:attachFile"));
    tap(QStringLiteral("sheetAction:Upload"));
    ASSERT_TRUE(waitUntil([&] { return uploads->files.size() == 1; }));
    EXPECT_EQ(uploads->files.front().issueKey, key);
    EXPECT_EQ(uploads->files.front().fileName, QStringLiteral("minutes.txt"));
    ASSERT_TRUE(waitUntil([&] { return plainTextOf(page).count(QChar(0xFFFC)) == 2; })) << plainTextOf(page).toStdString();
    // The caret stands after the file, where the next word goes.
    QQuickItem *text = visibleItem(visible(page), QStringLiteral("editorText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("cursorPosition").toInt(), plainTextOf(page).lastIndexOf(QChar(0xFFFC)) + 1);

    // The device details ticked in.
    ASSERT_TRUE(waitUntil([&] { return overlayClear(); }));
    QMetaObject::invokeMethod(controllerOf(page), "focusEditor");
    QQuickItem *device = controlOf(page, QStringLiteral("deviceSpecsBox"));
    ASSERT_TRUE(device);
    tap(device);
    ASSERT_TRUE(waitUntil([&] { return device->property("checked").toBool(); }));
    EXPECT_TRUE(plainTextOf(page).contains(u"\n\nA: Device Specs\n    1- OS Name: ")) << plainTextOf(page).toStdString();

    // Replied to the customer: Jira holds all three.
    tap(sendButtonOf(page));
    ASSERT_TRUE(waitForVisible(QStringLiteral("replyToCustomer")));
    tap(visible(QStringLiteral("replyToCustomer")));
    ASSERT_TRUE(waitUntil([&] { return storedComments(key).size() == before + 1; }));
    const std::string sent = boost::json::serialize(storedComments(key).back().at("body"));
    EXPECT_NE(sent.find("thanks for reporting"), std::string::npos) << sent;
    EXPECT_NE(sent.find("minutes.txt"), std::string::npos) << sent;
    EXPECT_NE(sent.find("A: Device Specs"), std::string::npos) << sent;
}

} // namespace

#include "qml/app_flow_test.h"
#include "core/navigation/dialogs.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"
#include "core_widgets/fields/widgets/text_editor_session.h"
#include "screens/issue_link_screen/issue_link_screen_adapter.h"
#include "support/await.h"
#include "support/fake_jira/link_routes.h"
#include "support/fake_jira/seed_data.h"

#include <QColor>
#include <QQuickItem>

#include <functional>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person opens a card's menu, chooses Link, picks a wording and two issues
// (the site refuses one of them) and links: one chip turns green, one red,
// and the alert says one of the two was linked.
class IssueLinkFlowTest : public AppFlowTest
{
protected:
    IssueLinkFlowTest() { windowSize = QSize(400, 800); }

    QString cardKey(QQuickItem *item) const
    {
        while (item && !item->property("card").isValid())
            item = item->parentItem();
        return item ? item->property("card").toMap().value(QStringLiteral("key")).toString() : QString();
    }

    QString currentName() const { return scope->app->navigator().currentName(); }

    /// The other end of each of the issue's links, by the type's wording from this side.
    QStringList linksOf(const QString &key)
    {
        QStringList links;
        for (const auto &link : site.seed()->issue(key)->at("fields").at("issuelinks").as_array()) {
            const auto &object = link.as_object();
            const char *side = object.contains("outwardIssue") ? "outwardIssue" : "inwardIssue";
            const auto &other = object.at(side).at("key").as_string();
            links << QString::fromUtf8(other.data(), qsizetype(other.size()));
        }
        return links;
    }

    /// Two issues the picker's first section offers for `key`.
    QStringList offeredFor(const QString &key)
    {
        QStringList keys;
        int place = 0;
        for (const auto &issue : site.seed()->issues) {
            if (place++ >= fake_jira::IssueLinkRoutes::historySize || keys.size() == 2)
                break;
            const auto &found = issue.at("key").as_string();
            const QString each = QString::fromUtf8(found.data(), qsizetype(found.size()));
            if (each != key)
                keys << each;
        }
        return keys;
    }

    /// From a card's menu to the link screen; the card's key.
    QString openLinkScreen()
    {
        [&] { ASSERT_NO_FATAL_FAILURE(signIn()); }();
        if (!waitForItem(QStringLiteral("cardMenu")))
            return {};
        QQuickItem *menu = topStillItem(QStringLiteral("cardMenu"));
        const QString key = cardKey(menu);
        tap(menu);
        if (!waitForItem(QStringLiteral("issueActionsSheet")))
            return {};
        type(QStringLiteral("issueActionsSearch"), QStringLiteral("link"));
        tap(QStringLiteral("issueAction_linkIssue"));
        return waitUntil([&] { return currentName() == QStringLiteral("issueLinkScreen"); }) ? key : QString();
    }

    /// The wording sheet from its card (which opens it once the types are in), and its first entry.
    void chooseFirstWording()
    {
        ASSERT_TRUE(waitUntil([&] {
            if (QQuickItem *card = shownItem(QStringLiteral("issueLinkTypeCard")))
                tap(card);
            return currentName() == QStringLiteral("issueLinkTypesSheet");
        }));
        ASSERT_TRUE(waitForItem(QStringLiteral("issueLinkType_1")));
        expectScene(QStringLiteral("wordings"));
        tap(QStringLiteral("issueLinkType_1"));
        ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueLinkScreen"); }));
    }

    /// The issues ticked in the picker, which then closes.
    void pickIssues(const QStringList &keys)
    {
        tap(QStringLiteral("issueLinkIssuesCard"));
        ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issuePickerBottomSheet"); }));
        for (const QString &each : keys) {
            ASSERT_TRUE(waitForItem(QStringLiteral("issuePickerTicket_") + each));
            // The first by its row, the others by their check boxes.
            tap((each == keys.first() ? QStringLiteral("issuePickerTicket_") : QStringLiteral("issuePickerCheck_")) + each);
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem *check = shownItem(QStringLiteral("issuePickerCheck_") + each);
                return check && check->property("checked").toBool();
            }));
        }
        expectScene(QStringLiteral("picker"));
        ASSERT_TRUE(scope->app->navigator().pop());
    }

    qreal sheetHeight() const
    {
        QQuickItem *sheet = shownItem(QStringLiteral("sheet"));
        return sheet ? sheet->height() : -1;
    }
};

// A ticket's type icon is round; one the site cannot give is the error outline in its place.
TEST_F(IssueLinkFlowTest, APickerTypeIconThatFailsIsTheErrorOutline)
{
    const QString cardKeyShown = openLinkScreen();
    ASSERT_FALSE(cardKeyShown.isEmpty());
    const QStringList offered = offeredFor(cardKeyShown);
    ASSERT_EQ(offered.size(), 2);
    // The first offered issue's type icon names a picture the site does not have.
    boost::json::object &fields = site.seed()->issue(offered.at(0))->at("fields").as_object();
    boost::json::object type = fields.at("issuetype").as_object();
    type["iconUrl"] = "{baseUrl}/images/icons/issuetypes/missing.png";
    fields["issuetype"] = type;
    ASSERT_TRUE(waitUntil([&] {
        if (currentName() == QStringLiteral("issueLinkScreen"))
            tap(QStringLiteral("issueLinkIssuesCard"));
        return currentName() == QStringLiteral("issuePickerBottomSheet");
    }));
    const auto icon = [&](const QString &key) { return shownItem(QStringLiteral("issuePickerIcon_") + key); };
    const auto failed = [&](const QString &key) { return shownItem(QStringLiteral("issuePickerIconFailed_") + key); };
    ASSERT_TRUE(waitUntil([&] { return failed(offered.at(0)) != nullptr; })) << "the error outline";
    EXPECT_FALSE(icon(offered.at(0))) << "no picture beside it";
    EXPECT_EQ(failed(offered.at(0))->property("name").toString(), QStringLiteral("errorOutline"));
    ASSERT_TRUE(icon(offered.at(1)));
    EXPECT_TRUE(icon(offered.at(1))->property("round").toBool());
    EXPECT_FALSE(failed(offered.at(1)));
}

// The picker slides up to a third of the window; its handle takes it to 80 % and to the whole
// height, a pick keeps the list where the person scrolled it, and pulled down it closes.
TEST_F(IssueLinkFlowTest, ThePickerSnapsAtAThirdEightyAndAllAndAPickKeepsTheScroll)
{
    ASSERT_FALSE(openLinkScreen().isEmpty());
    // The card opens the picker once the screen has read the link types.
    ASSERT_TRUE(waitUntil([&] {
        if (currentName() == QStringLiteral("issueLinkScreen"))
            tap(QStringLiteral("issueLinkIssuesCard"));
        return currentName() == QStringLiteral("issuePickerBottomSheet");
    }));
    const qreal window = view->window()->height();
    ASSERT_TRUE(waitUntil([&] { return qAbs(sheetHeight() - 0.33 * window) < 1; })) << sheetHeight();
    QQuickItem *handle = shownItem(QStringLiteral("dragHandle"));
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->size(), QSizeF(40, 8));

    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("sheetHeader"), -int(0.5 * window)));
    ASSERT_TRUE(waitUntil([&] { return qAbs(sheetHeight() - 0.8 * window) < 1; })) << "settles at 80 %: " << sheetHeight();
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("sheetHeader"), -int(0.15 * window)));
    ASSERT_TRUE(waitUntil([&] { return qAbs(sheetHeight() - window) < 1; })) << "the whole height: " << sheetHeight();

    // Scrolled down the answer, a pick shows the sections again where they were.
    QQuickItem *list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        list = shownItem(QStringLiteral("issuePickerList"));
        return list && list->property("contentHeight").toReal() > list->height() + 300;
    }));
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("issuePickerList"), -300, 1000));
    ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }));
    const qreal scrolled = list->property("contentY").toReal();
    ASSERT_GT(scrolled, 100);
    // A row in the middle of the list's view.
    QString ticket;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        const QString name = item->objectName();
        const qreal y = item->mapToItem(list, QPointF(0, item->height() / 2)).y();
        if (ticket.isEmpty() && item->isVisible() && name.startsWith(QStringLiteral("issuePickerTicket_"))
            && y > list->height() / 3 && y < list->height() * 2 / 3)
            ticket = name.mid(QStringLiteral("issuePickerTicket_").size());
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(list);
    ASSERT_FALSE(ticket.isEmpty());
    QQuickItem *pickedRow = shownItem(QStringLiteral("issuePickerTicket_") + ticket);
    ASSERT_TRUE(pickedRow);
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, pickedRow->mapToScene(QPointF(pickedRow->width() / 2, 22)).toPoint());
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *check = shownItem(QStringLiteral("issuePickerCheck_") + ticket);
        return check && check->property("checked").toBool();
    }));
    EXPECT_NEAR(shownItem(QStringLiteral("issuePickerList"))->property("contentY").toReal(), scrolled, 1) << "the list kept its place";

    // Pulled down below half of the lowest point, it closes.
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("sheetHeader"), int(0.9 * window)));
    ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueLinkScreen"); }));
    EXPECT_TRUE(waitForItem(QStringLiteral("issueLinkChip_") + ticket)) << "the pick is handed to the link screen";
}

TEST_F(IssueLinkFlowTest, ACardsMenuLinksTwoIssuesAndShowsEachOutcome)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    QQuickItem *menu = topStillItem(QStringLiteral("cardMenu"));
    const QString key = cardKey(menu);
    ASSERT_FALSE(key.isEmpty());
    const QStringList picked = offeredFor(key);
    ASSERT_EQ(picked.size(), 2);
    fake_jira::IssueLinkRoutes::refuseLinksWith(site, picked.at(1));

    tap(menu);
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("link"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_linkIssue")));
    tap(QStringLiteral("issueAction_linkIssue"));
    ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueLinkScreen"); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueLinkTypeCard")));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueLinkComment")));
    expectScene(QStringLiteral("opened"));

    // The wording first, from its sheet.
    // The card opens its sheet once the types are in.
    ASSERT_NO_FATAL_FAILURE(chooseFirstWording());
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *text = shownItem(QStringLiteral("issueLinkTypeText"));
        return text && text->property("text").toString() == QStringLiteral("blocks");
    }));
    expectScene(QStringLiteral("wording chosen"));

    // Then the two issues, from the picker.
    ASSERT_NO_FATAL_FAILURE(pickIssues(picked));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueLinkChip_") + picked.at(1)));
    ASSERT_TRUE(shownItem(QStringLiteral("issueLinkChip_") + picked.at(0)));
    expectScene(QStringLiteral("picked"));

    // The Link action is drawn in the accent colour.
    const auto *actionText = shownItem(QStringLiteral("issueLinkAction"))->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(actionText);
    EXPECT_EQ(actionText->property("color").value<QColor>().name(), scope->theme().colors().AccentColor.name());
    tap(QStringLiteral("issueLinkAction"));
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Not every issue was linked")) << "never a success over a red chip";
    EXPECT_EQ(dialogs.message(), QStringLiteral("1 of 2 linked"));
    const auto look = [&](const QString &each) {
        QQuickItem *chip = shownItem(QStringLiteral("issueLinkChip_") + each);
        return chip ? chip->property("look").toString() : QString();
    };
    EXPECT_EQ(look(picked.at(0)), QStringLiteral("linked"));
    EXPECT_EQ(look(picked.at(1)), QStringLiteral("failed"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.isOpen() && !shownItem(QStringLiteral("dialogSubmit")); }));
    EXPECT_EQ(currentName(), QStringLiteral("issueLinkScreen")) << "the screen stays open after linking";
    expectScene(QStringLiteral("linked"));

    // The site holds the link on both issues, and nothing for the refused one.
    EXPECT_EQ(linksOf(key), QStringList{picked.at(0)});
    EXPECT_EQ(linksOf(picked.at(0)), QStringList{key});
    EXPECT_TRUE(linksOf(picked.at(1)).isEmpty());

    // The alert's closing fade takes taps until it has gone.
    ASSERT_TRUE(waitUntil([&] {
        if (QQuickItem *back = shownItem(QStringLiteral("issueLinkBack")))
            tap(back);
        return currentName() == QStringLiteral("home");
    }));
}

// The comment written beside the links goes to the issue after them, restricted to the role
// picked with its editor's padlock.
TEST_F(IssueLinkFlowTest, TheCommentGoesWithTheRolePickedWithItsPadlock)
{
    const QString key = openLinkScreen();
    ASSERT_FALSE(key.isEmpty());
    QQuickItem *screen = shownItem(QStringLiteral("issueLinkScreen"));
    ASSERT_TRUE(screen);
    auto *adapter = screen->findChild<IssueLinkScreenAdapter *>();
    ASSERT_TRUE(adapter);
    MarkdownRow *row = adapter->comment();
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->embedded()) << "a phone writes the comment on a page of its own";
    row->openPage();
    TextEditorSession *session = row->openEditor();
    ASSERT_TRUE(session);
    auto *rich = qobject_cast<RichTextFieldEditor *>(session->editorObject());
    ASSERT_TRUE(rich);
    EditorController &document = rich->controller()->editor();
    const QString text = QStringLiteral("Linked for the admins");
    document.replaceText(0, document.documentLength() - 1, text, int(text.size()));
    // Once the page has slid in, the editor takes the keyboard, and the page shows its action row.
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *input = shownItem(QStringLiteral("editorText"));
        return input && still.still(input);
    }));
    QMetaObject::invokeMethod(rich->controller(), "focusEditor");
    ASSERT_TRUE(waitForItem(QStringLiteral("visibilityButton"))) << "the comment's editor offers the padlock";
    tap(QStringLiteral("visibilityButton"));
    // Its list holds the roles of the issue's project; the pick is handed on as the list's row
    // hands it (a tap on the row itself is held by the composer's own tests).
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/projectconfig/latest/roles/TRL")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return topShownItem(QStringLiteral("visibility:Administrators")) != nullptr; }));
    QQuickItem *padlock = shownItem(QStringLiteral("visibilityButton"));
    ASSERT_TRUE(QMetaObject::invokeMethod(padlock, "chosen", Q_ARG(QString, QStringLiteral("Administrators"))));
    QObject *menu = padlock->findChild<QObject *>(QStringLiteral("visibilityMenu"));
    ASSERT_TRUE(menu && QMetaObject::invokeMethod(menu, "close"));
    ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("restrictionName")));
    tap(QStringLiteral("sendButton"));
    ASSERT_TRUE(waitUntil([&] { return !row->openEditor(); }));

    // One issue with the first wording, then Link.
    ASSERT_NO_FATAL_FAILURE(chooseFirstWording());
    const QString other = offeredFor(key).value(0);
    ASSERT_NO_FATAL_FAILURE(pickIssues({other}));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueLinkChip_") + other));
    const QString comments = QStringLiteral("/rest/api/2/issue/%1/comment").arg(key);
    tap(QStringLiteral("issueLinkAction"));
    ASSERT_TRUE(waitUntil([&] { return site.requestsTo(comments).size() == 1; }));
    const boost::json::object sent = boost::json::parse(site.requestsTo(comments).last().body.toStdString()).as_object();
    EXPECT_TRUE(QString::fromStdString(std::string(sent.at("body").as_string())).startsWith(text)) << sent;
    EXPECT_EQ(sent.at("visibility"), (boost::json::object{{"type", "role"}, {"value", "Administrators"}}));
    EXPECT_EQ(linksOf(key), QStringList{other});
}

// A picker whose read the site refuses says why in its sheet.
TEST_F(IssueLinkFlowTest, APickerTheSiteRefusesSaysWhy)
{
    const QString key = openLinkScreen();
    ASSERT_FALSE(key.isEmpty());
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/picker"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("The picker is resting"))).times(1));
    // The card opens the picker once the screen has read what it needs.
    ASSERT_TRUE(waitUntil([&] {
        if (currentName() == QStringLiteral("issueLinkScreen"))
            tap(QStringLiteral("issueLinkIssuesCard"));
        return currentName() == QStringLiteral("issuePickerBottomSheet");
    }));
    ASSERT_TRUE(waitForItem(QStringLiteral("issuePickerError")));
    EXPECT_FALSE(shownItem(QStringLiteral("issuePickerError"))->property("text").toString().isEmpty());
    expectScene(QStringLiteral("refused"));
    // Retry reads again and lists the issues.
    tap(QStringLiteral("issuePickerRetry"));
    EXPECT_TRUE(waitForItem(QStringLiteral("issuePickerList")));
    EXPECT_FALSE(shownItem(QStringLiteral("issuePickerError")));
}

} // namespace

#include "app/analytics/analytics_manager.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "core_widgets/fields/widgets/text_editor_session.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/screen_entry.h"
#include "core/navigation/toasts.h"
#include "theme/theme.h"
#include "qml/app_flow_test.h"
#include "qml/still_item.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/recording_analytics.h"

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person works on an issue from its details: its action menu deletes it, on a phone
// from the details page over the list, on a tablet from the pane beside the list.
class DetailsActionsFlowTest : public AppFlowTest, public testing::WithParamInterface<bool>
{
protected:
    DetailsActionsFlowTest() { windowSize = tablet() ? QSize(1024, 768) : QSize(400, 800); }

    bool tablet() const { return GetParam(); }

    QString keyOf(QQuickItem *item) const
    {
        while (item && !item->property("card").isValid())
            item = item->parentItem();
        return item ? item->property("card").toMap().value(QStringLiteral("key")).toString() : QString();
    }

    QString detailsTitle() const
    {
        QQuickItem *title = shownItem(QStringLiteral("detailsTitle"));
        return title ? title->property("text").toString() : QString();
    }

    QString currentName() const { return scope->app->navigator().currentName(); }

    int requestsOf(const QByteArray &method, const QString &path) const
    {
        int found = 0;
        for (const auto &request : site.requestsTo(path))
            found += request.method == method;
        return found;
    }

    /// The issue whose details show: on a phone the first card's, opened; on a tablet the
    /// one the pane shows beside the list.
    QString openDetails()
    {
        if (tablet()) {
            [&] { ASSERT_TRUE(waitForItem(QStringLiteral("issueListAndDetails"))); }();
            [&] { ASSERT_TRUE(waitForItem(QStringLiteral("field:summary"))) << "the pane loads the first issue"; }();
            return detailsTitle();
        }
        QQuickItem *card = clickTopCard();
        if (!card)
            return {};
        const QString key = keyOf(card);
        [&] { ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueDetails"); })); }();
        [&] { ASSERT_TRUE(waitForItem(QStringLiteral("field:summary"))); }();
        return key;
    }

    /// The action menu's entry, tapped until `opened` says what it opens has come.
    void chooseFromMenu(const QString &entry, const std::function<bool()> &opened)
    {
        const QString button = tablet() ? QStringLiteral("speedDialMenuButton") : QStringLiteral("speedDialButton");
        const QString item = (tablet() ? QStringLiteral("speedDialMenu_") : QStringLiteral("speedDial_")) + entry;
        // A sheet or an alert still closing takes the taps.
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("issueActionsSheet")) && !scope->app->dialogs().isOpen(); }));
        ASSERT_TRUE(waitForItem(button));
        tap(button);
        ASSERT_TRUE(waitForItem(item)) << "the menu opens";
        // The pop-up menu's entries move while it scales in, and a tap beside them only closes
        // it: the entry is tapped once it has settled.
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] { return still.settled(shownItem(item)); }));
        tap(topStillItem(item));
        ASSERT_TRUE(waitUntil(opened));
    }

    /// What the details' Comments tab shows as its count.
    QString commentsBadge() const
    {
        // On a phone the details lie under the pages pushed over them.
        QQuickItem *details = findItem(view->window()->contentItem(), QStringLiteral("issueDetails"));
        const QVariantList tabs = details ? details->property("tabs").toList() : QVariantList();
        return tabs.size() > 1 ? tabs.at(1).toMap().value(QStringLiteral("badge")).toString() : QString();
    }

    /// The action menu's "More" and, in the sheet, the entry of that action key.
    void chooseMore(const QString &search, const QString &action)
    {
        ASSERT_NO_FATAL_FAILURE(
            chooseFromMenu(QStringLiteral("more"), [&] { return shownItem(QStringLiteral("issueActionsSheet")) != nullptr; }));
        type(QStringLiteral("issueActionsSearch"), search);
        tap(QStringLiteral("issueAction_") + action);
    }
};

TEST_P(DetailsActionsFlowTest, DeletingFromTheDetailsDeletesTheIssueAndMovesOn)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QString key = openDetails();
    ASSERT_FALSE(key.isEmpty());
    const QString path = QStringLiteral("/rest/api/2/issue/") + key;

    // Cancelled, nothing is deleted.
    ASSERT_NO_FATAL_FAILURE(chooseMore(QStringLiteral("delete"), QStringLiteral("deleteIssue")));
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete this issue?"));
    dialogs.cancel();
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_EQ(requestsOf("DELETE", path), 0);
    EXPECT_EQ(detailsTitle(), key);

    // Confirmed by its red Delete, the site loses the issue once, and the details move on.
    ASSERT_NO_FATAL_FAILURE(chooseMore(QStringLiteral("delete"), QStringLiteral("deleteIssue")));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    const auto labelColour = [&](const QString &button) {
        const auto *label = shownItem(button)->property("contentItem").value<QQuickItem *>();
        return label ? label->property("color").value<QColor>() : QColor();
    };
    Theme &theme = scope->theme();
    const QColor paper = theme.colors().TextFieldBackground;
    EXPECT_EQ(shownItem(QStringLiteral("dialogSubmit"))->property("text").toString(), QStringLiteral("Delete"));
    // The style rounds the colour it is given by a step.
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    const QColor red = theme.legibleOn(theme.colors().RedColor, paper);
    EXPECT_TRUE(near(labelColour(QStringLiteral("dialogSubmit")), red))
        << "the deletion's button is red: " << labelColour(QStringLiteral("dialogSubmit")).name().toStdString() << " for "
        << red.name().toStdString();
    EXPECT_NE(labelColour(QStringLiteral("dialogCancel")), labelColour(QStringLiteral("dialogSubmit")))
        << "Cancel keeps the accent";
    EXPECT_TRUE(near(labelColour(QStringLiteral("dialogCancel")),
                     theme.legibleOn(theme.themeData().colorScheme.secondary, paper)));
    // The title in the text colour, the message in the lighter one.
    QQuickItem *message = shownItem(QStringLiteral("dialogMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->property("color").value<QColor>().rgba(), theme.colors().LightGrayText.rgba());
    QObject *box = message->parentItem();
    while (box && !box->inherits("QQuickDialog"))
        box = box->parent();
    ASSERT_TRUE(box);
    auto *title = box->property("header").value<QQuickItem *>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Delete this issue?"));
    EXPECT_EQ(title->property("color").value<QColor>().rgba(), theme.colors().GrayText.rgba());
    // The red button itself confirms; clicked without a pointer, since the dialog may still be
    // scaling in, where a pointer aimed at its button can land beside it.
    ASSERT_TRUE(QMetaObject::invokeMethod(shownItem(QStringLiteral("dialogSubmit")), "clicked"));
    ASSERT_TRUE(waitUntil([&] { return requestsOf("DELETE", path) == 1; })) << "the DELETE reaches the site";
    ASSERT_TRUE(waitUntil([&] { return site.seed()->issue(key) == nullptr; }));
    if (tablet()) {
        // The pane shows the issue that took the deleted one's place, and no page was left.
        ASSERT_TRUE(waitUntil([&] { return !detailsTitle().isEmpty() && detailsTitle() != key; }));
        EXPECT_EQ(currentName(), QStringLiteral("home"));
    } else {
        ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("home"); }));
    }
    EXPECT_EQ(requestsOf("DELETE", path), 1);
}

// The watchers screen from the details: a new watcher is announced by its own words.
TEST_P(DetailsActionsFlowTest, AddingAWatcherToastsItsOwnText)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QString key = openDetails();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_NO_FATAL_FAILURE(chooseMore(QStringLiteral("watchers"), QStringLiteral("addWatchers")));
    ASSERT_TRUE(waitForItem(QStringLiteral("watcherRow_0")));
    int last = 0;
    while (shownItem(QStringLiteral("watcherRow_%1").arg(last + 1)))
        ++last;
    QQuickItem *row = shownItem(QStringLiteral("watcherRow_%1").arg(last));
    const QVariantMap user = row->property("modelData").toMap();
    ASSERT_FALSE(user.value(QStringLiteral("watching")).toBool()) << "the last row is a user who does not watch yet";
    EXPECT_TRUE(user.value(QStringLiteral("avatar")).toString().endsWith(QStringLiteral("format=png")))
        << user.value(QStringLiteral("avatar")).toString().toStdString();
    tap(QStringLiteral("watcherEye_%1").arg(last));
    const QString expected = QStringLiteral("Success, ") + user.value(QStringLiteral("name")).toString()
                             + QStringLiteral(" Added successfully");
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == expected; }))
        << scope->app->toasts().text().toStdString();
}

TEST_P(DetailsActionsFlowTest, TheMenusAttachOpensTheAttachmentSheetAndIsCounted)
{
    RecordingAnalytics recorded;
    scope->app->analytics().configure({&recorded});
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    const auto fabs = [&] { return recorded.names().count(QStringLiteral("trelliq_attachment_fab")); };
    ASSERT_NO_FATAL_FAILURE(chooseMore(QStringLiteral("watchers"), QStringLiteral("addWatchers")));
    ASSERT_TRUE(waitForItem(QStringLiteral("watcherRow_0")));
    EXPECT_EQ(fabs(), 0) << "another entry counts no attachment";
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return currentName() != QStringLiteral("watchersScreen") && !shownItem("watcherRow_0"); }));

    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(QStringLiteral("attach"), [&] { return currentName() == QStringLiteral("attachmentSheet"); }));
    EXPECT_TRUE(waitForItem(QStringLiteral("attachmentChoiceIcon:attachFile"))) << "the sheet itself shows";
    EXPECT_EQ(fabs(), 1);
    scope->app->analytics().configure({});
}

// A comment posted with a remote link counts in the details' Comments badge once the form
// closes, without the Comments tab having been opened.
TEST_P(DetailsActionsFlowTest, ARemoteLinksCommentCountsInTheCommentsBadge)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    const QString key = openDetails();
    ASSERT_FALSE(key.isEmpty());
    QString before;
    ASSERT_TRUE(waitUntil([&] { return !(before = commentsBadge()).isEmpty(); }));
    bool counted = false;
    const int comments = before.toInt(&counted);
    ASSERT_TRUE(counted) << before.toStdString();

    ASSERT_NO_FATAL_FAILURE(chooseMore(QStringLiteral("remote"), QStringLiteral("addRemoteLink")));
    ASSERT_TRUE(waitForItem(QStringLiteral("remoteLinkComment")));
    type(QStringLiteral("remoteLinkUrl"), QStringLiteral("https://example.com/doc"));
    type(QStringLiteral("remoteLinkText"), QStringLiteral("Docs"));
    auto *row = qobject_cast<MarkdownRow *>(shownItem(QStringLiteral("remoteLinkComment"))->property("markdown").value<QObject *>());
    ASSERT_TRUE(row);
    if (!row->embedded())
        row->openPage();
    TextEditorSession *editor = row->embedded() ? row->embeddedEditor() : row->openEditor();
    ASSERT_TRUE(editor);
    editor->save(QStringLiteral("See the guide"), QString(), std::nullopt);
    if (!row->embedded())
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("fieldWritingPage")); })) << "the writing page has closed";
    const QString posted = QStringLiteral("/rest/api/2/issue/%1/comment").arg(key);
    const auto posts = [&] { return requestsOf("POST", posted); };
    ASSERT_TRUE(waitForItem(QStringLiteral("remoteLinkAdd")));
    tap(QStringLiteral("remoteLinkAdd"));
    ASSERT_TRUE(waitUntil([&] { return posts() == 1; })) << "the comment goes with the link";
    EXPECT_EQ(commentsBadge(), before) << "the form is still open";

    tap(QStringLiteral("remoteLinkBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("remoteLinkScreen")); }));
    EXPECT_TRUE(waitUntil([&] { return commentsBadge() == QString::number(comments + 1); }))
        << "the badge reads " << commentsBadge().toStdString() << ", was " << before.toStdString();
    if (tablet()) {
        // The list beside the details counts the comment too.
        const auto listed = [&] {
            QQuickItem *card = shownItem(QStringLiteral("issueCard_") + key);
            QQuickItem *count = card ? findItem(card, QStringLiteral("cardComments")) : nullptr;
            return count ? count->property("text").toString() : QString();
        };
        EXPECT_TRUE(waitUntil([&] { return listed() == QString::number(comments + 1); }))
            << "the card reads " << listed().toStdString();
    }
}

// The menu holds the six actions, in their order, in both forms; the AI chat is the bar's own action.
TEST_P(DetailsActionsFlowTest, TheMenuOffersItsSixEntriesInOrder)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    const QString button = tablet() ? QStringLiteral("speedDialMenuButton") : QStringLiteral("speedDialButton");
    const QString prefix = tablet() ? QStringLiteral("speedDialMenu_") : QStringLiteral("speedDial_");
    const QStringList entries{QStringLiteral("assign"), QStringLiteral("attach"), QStringLiteral("logWork"),
                              QStringLiteral("share"), QStringLiteral("comment"), QStringLiteral("more")};
    ASSERT_TRUE(waitForItem(button));
    tap(button);
    ASSERT_TRUE(waitForItem(prefix + entries.last())) << "the menu opens";
    const auto top = [&](const QString &entry) {
        QQuickItem *item = shownItem(prefix + entry);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    // The pop-up menu scales in: its rows stand still once it has.
    ASSERT_TRUE(waitUntil([&] {
        for (qsizetype i = 1; i < entries.size(); ++i)
            if (top(entries[i - 1]) < 0 || top(entries[i - 1]) >= top(entries[i]))
                return false;
        return true;
    })) << "each entry stands above the next";
    EXPECT_FALSE(shownItem(prefix + QStringLiteral("ai"))) << "the AI chat is not one of the menu's entries";
    EXPECT_TRUE(shownItem(QStringLiteral("detailsAi"))) << "the bar offers it";
}

// The Comment entry moves the details to their Comments tab, on both forms, and opens nothing.
TEST_P(DetailsActionsFlowTest, TheCommentEntryMovesToTheCommentsTab)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    QQuickItem *pages = shownItem(QStringLiteral("detailsPages"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->property("currentIndex").toInt(), 0);
    ASSERT_NO_FATAL_FAILURE(chooseFromMenu(QStringLiteral("comment"), [&] { return pages->property("currentIndex").toInt() == 1; }));
    EXPECT_EQ(currentName(), tablet() ? QStringLiteral("home") : QStringLiteral("issueDetails"));
}

// The shown item of that name: the screen holds a hidden copy of the menu (the app bar's
// form on a phone, the Details tab's on a tablet), which a first-found lookup may meet first.
QQuickItem *shownCopy(QQuickItem *from, const QString &name)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = shownCopy(child, name))
            return found;
    }
    return nullptr;
}

// On a phone the open dial dims the whole window, its app bar and tab bar too, and a tap
// anywhere beside its entries (the app bar's edit action included) closes it and does
// nothing else; the tablet's pop-up menu dims nothing.
TEST_P(DetailsActionsFlowTest, ThePhoneDialDimsTheWholeWindowUntilATapBesideItsEntries)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    QQuickItem *root = view->window()->contentItem();
    const QString button = tablet() ? QStringLiteral("speedDialMenuButton") : QStringLiteral("speedDialButton");
    const QString last = (tablet() ? QStringLiteral("speedDialMenu_") : QStringLiteral("speedDial_")) + QStringLiteral("more");
    ASSERT_TRUE(waitForItem(button));
    EXPECT_FALSE(shownCopy(root, QStringLiteral("speedDialDim"))) << "nothing dims a closed menu";
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return shownCopy(root, last) != nullptr; })) << "the menu opens";
    QQuickItem *dim = shownCopy(root, QStringLiteral("speedDialDim"));
    if (tablet()) {
        EXPECT_FALSE(dim);
        return;
    }
    ASSERT_TRUE(dim) << "the phone's dial dims the screen";
    // Every entry is one round button of one size.
    for (const char *entry : {"assign", "attach", "logWork", "share", "comment", "more"}) {
        QQuickItem *shown = shownCopy(root, QStringLiteral("speedDial_") + QLatin1String(entry));
        ASSERT_TRUE(shown) << entry;
        EXPECT_EQ(shown->width(), shown->height()) << entry;
        EXPECT_EQ(shown->width(), shownCopy(root, QStringLiteral("speedDial_more"))->width()) << entry;
    }
    EXPECT_EQ(dim->mapRectToScene(QRectF(0, 0, dim->width(), dim->height())), QRectF(QPointF(0, 0), view->window()->size()))
        << "the dim covers the window";
    EXPECT_NEAR(dim->property("color").value<QColor>().alphaF() * dim->opacity(), 0.8, 0.01) << "at 0.8";
    // The open dial's button stands where the closed one was.
    QQuickItem *closed = shownCopy(root, button);
    QQuickItem *close = shownCopy(root, QStringLiteral("speedDialClose"));
    ASSERT_TRUE(closed && close);
    EXPECT_EQ(close->mapToScene(QPointF(0, 0)), closed->mapToScene(QPointF(0, 0)));
    // The app bar lies under the dim: its edit action takes no tap.
    QQuickItem *edit = shownItem(QStringLiteral("detailsEdit"));
    ASSERT_TRUE(edit);
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, edit->mapToScene(QPointF(edit->width() / 2, edit->height() / 2)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return !shownCopy(root, last) && !shownCopy(root, QStringLiteral("speedDialDim")); }))
        << "the tap closes the dial";
    EXPECT_EQ(currentName(), QStringLiteral("issueDetails")) << "and opens nothing";

    // Opened again, its own button closes it.
    ASSERT_TRUE(waitUntil([&] { return shownCopy(root, button) && shownCopy(root, button)->isEnabled(); }));
    tap(shownCopy(root, button));
    ASSERT_TRUE(waitUntil([&] { return shownCopy(root, QStringLiteral("speedDialClose")) != nullptr; }));
    tap(shownCopy(root, QStringLiteral("speedDialClose")));
    EXPECT_TRUE(waitUntil([&] { return !shownCopy(root, last) && !shownCopy(root, QStringLiteral("speedDialDim")); }));
    EXPECT_EQ(currentName(), QStringLiteral("issueDetails"));
}

// On a tablet the menu is put down at the tap: its top at the tap's height and, the button
// being near the right edge, its right side at the tap; each row shows its drawing in a
// rounded box 40 wide with 8 around the drawing.
TEST_P(DetailsActionsFlowTest, TheTabletMenuStandsAtTheTapWithItsDrawingsInBoxes)
{
    if (!tablet())
        GTEST_SKIP() << "a phone's dial fans out above its button";
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    QQuickItem *root = view->window()->contentItem();
    ASSERT_TRUE(waitForItem(QStringLiteral("speedDialMenuButton")));
    QQuickItem *button = shownItem(QStringLiteral("speedDialMenuButton"));
    testing_support::StillItem buttonStill;
    ASSERT_TRUE(waitUntil([&] { return buttonStill.still(button); }));
    for (const QPointF within : {QPointF(6, 6), QPointF(button->width() - 6, button->height() - 6)}) {
        SCOPED_TRACE(testing::Message() << within.x() << "," << within.y());
        ASSERT_TRUE(waitUntil([&] { return !shownCopy(root, QStringLiteral("speedDialMenuBox")); })) << "no menu is open";
        const QPointF at = button->mapToScene(within);
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, at.toPoint());
        QQuickItem *box = nullptr;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] {
            box = shownCopy(root, QStringLiteral("speedDialMenuBox"));
            QQuickItem *lastRow = shownCopy(root, QStringLiteral("speedDialMenu_more"));
            // The menu scales in: its box is measured at its full size.
            return box && lastRow && still.settled(lastRow);
        })) << "the menu opens and settles";
        const QRectF placed = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        EXPECT_NEAR(placed.top(), at.y(), 1) << "the menu opens down from the tap";
        EXPECT_NEAR(placed.right(), at.x(), 1) << "and grows left of it";
        for (const char *entry : {"assign", "attach", "logWork", "share", "comment", "more"}) {
            QQuickItem *row = shownCopy(root, QStringLiteral("speedDialMenu_") + QLatin1String(entry));
            ASSERT_TRUE(row) << entry;
            EXPECT_EQ(row->height(), 48) << entry;
            QQuickItem *icon = shownCopy(row, QStringLiteral("speedDialMenuIcon"));
            ASSERT_TRUE(icon) << entry;
            EXPECT_EQ(icon->width(), 40) << entry;
            EXPECT_EQ(icon->property("radius").toReal(), 5) << entry;
            ASSERT_FALSE(icon->childItems().isEmpty()) << entry;
            const QQuickItem *drawing = icon->childItems().first();
            EXPECT_EQ(QRectF(drawing->x(), drawing->y(), drawing->width(), drawing->height()), QRectF(8, 8, 24, 24)) << entry;
        }
        QTest::keyClick(view->window(), Qt::Key_Escape);
    }
}

// The More sheet holds more entries than fit: the wheel (or a finger) scrolls them, the search
// field staying above them.
TEST_P(DetailsActionsFlowTest, TheMoreSheetScrollsToItsLastEntries)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    ASSERT_NO_FATAL_FAILURE(
        chooseFromMenu(QStringLiteral("more"), [&] { return shownItem(QStringLiteral("issueActionsSheet")) != nullptr; }));
    QQuickItem *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = shownItem(QStringLiteral("issueActionsList"))) != nullptr; }))
        << "the entries are a list of their own";
    // A sheet on the window's foot on every size, without a title row, at most 640 wide,
    // centred on a wide window.
    const ScreenEntry &entry = scope->app->navigator().entries().last();
    EXPECT_EQ(entry.presentation, ScreenPresentation::Sheet);
    EXPECT_FALSE(entry.frame.value(QStringLiteral("showTitleBar")).toBool());
    QQuickItem *sheet = shownItem(QStringLiteral("issueActionsSheet"));
    ASSERT_TRUE(sheet);
    const qreal window = view->window()->width();
    EXPECT_DOUBLE_EQ(sheet->width(), std::min<qreal>(640, window));
    EXPECT_NEAR(sheet->mapToScene(QPointF(0, 0)).x(), (window - sheet->width()) / 2, 1);
    ASSERT_TRUE(waitUntil([&] { return list->height() > 0 && list->property("contentHeight").toReal() > list->height(); }))
        << "the entries do not fit";
    QQuickItem *search = shownItem(QStringLiteral("issueActionsSearch"));
    ASSERT_TRUE(search);
    const QPointF searchAt = search->mapToScene(QPointF(0, 0));
    const QPointF centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    for (int turn = 0; turn < 5; ++turn) {
        QWheelEvent wheel(centre, view->window()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->window(), &wheel);
    }
    EXPECT_TRUE(waitUntil([&] { return list->property("contentY").toReal() > list->property("originY").toReal(); }))
        << "the wheel scrolls the entries";
    EXPECT_EQ(search->mapToScene(QPointF(0, 0)), searchAt) << "the search field stays where it was";
    scope->app->navigator().pop();
}

// The wheel over the More sheet's own parts (its search field) never reaches the details behind it.
TEST_P(DetailsActionsFlowTest, TheWheelOverTheMoreSheetLeavesThePageBehindIt)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_FALSE(openDetails().isEmpty());
    QQuickItem *behind = shownItem(QStringLiteral("detailsFields"));
    ASSERT_TRUE(behind);
    ASSERT_TRUE(waitUntil([&] { return behind->property("contentHeight").toReal() > behind->height(); }))
        << "the details fit their page: nothing could scroll";
    const qreal before = behind->property("contentY").toReal();
    ASSERT_NO_FATAL_FAILURE(
        chooseFromMenu(QStringLiteral("more"), [&] { return shownItem(QStringLiteral("issueActionsSheet")) != nullptr; }));
    QQuickItem *search = nullptr;
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] { return (search = shownItem(QStringLiteral("issueActionsSearch"))) && still.still(search); }));
    const auto roll = [&](QQuickItem *over) {
        const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
        for (int turn = 0; turn < 5; ++turn) {
            QWheelEvent wheel(at, view->window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->window(), &wheel);
        }
    };
    roll(search);
    // The sheet's own entries still scroll: by the time they have, so would the page have.
    QQuickItem *entries = shownItem(QStringLiteral("issueActionsList"));
    ASSERT_TRUE(entries);
    roll(entries);
    EXPECT_TRUE(waitUntil([&] { return entries->property("contentY").toReal() > entries->property("originY").toReal(); }));
    EXPECT_EQ(behind->property("contentY").toReal(), before) << "the page behind the sheet scrolled";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DetailsActionsFlowTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Tablet" : "Phone"; });

} // namespace

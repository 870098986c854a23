#include "home_shell_fixture.h"

#include "platform/local_socket_shared_items.h"
#include "platform/push_messages.h"
#include "local_data/sqlite/app_database.h"
#include "screens/home_screen/home_screen_adapter.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/home_shell_services.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/qr_image.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

#include <boost/json.hpp>
#include <QQuickItem>
#include <QQuickWindow>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

TEST_F(HomeShellFlowTest, SignedInTheShellShowsTheHomePageAndTheServletsCount)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar"))) << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
    EXPECT_FALSE(shownItem(QStringLiteral("homeRail"))->width() > 0) << "a phone-sized window has no rail";

    // Empty while the count is read, then the servlet's three.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(QStringLiteral("barItem3Badge"));
        return badge && badge->property("text").toString() == QLatin1String("3");
    }));
    // The assigned-to-me list is the Home page, opened by its name.
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    const QVariantMap home = shownItem(QStringLiteral("homeContent"))->property("view").toMap();
    EXPECT_EQ(home.value(QStringLiteral("screen")).toString(), QStringLiteral("issueList"));
    EXPECT_EQ(home.value(QStringLiteral("properties")).toMap().value(QStringLiteral("jql")).toString(),
              QStringLiteral("assignee = currentUser() order by created DESC"));

    // Home again opens the sheet; a predefined filter there becomes the Home page.
    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("predefinedFilter3")));
    // The row's own click: the sheet may still be sliding up under a mouse.
    ASSERT_TRUE(QMetaObject::invokeMethod(shownItem(QStringLiteral("predefinedFilter3")), "clicked"));
    ASSERT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("homeContent"))->property("view").toMap().value(QStringLiteral("properties"))
                   .toMap().value(QStringLiteral("jql"))
               == QStringLiteral("watcher = currentUser()  order by created DESC");
    })) << "the component's page: "
        << scope->components->get<HomeScreenBloc>().currentPage().arguments.value(QStringLiteral("jql")).toString().toStdString();
    EXPECT_EQ(scope->app->navigator().depth(), 1) << "the sheet has closed";

    tap(QStringLiteral("barItem3"));
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationsPage")));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("barItem3Badge")) == nullptr; }));
    EXPECT_TRUE(waitUntil([&] {
        return await(scope->app->preferences().getNotificationCount()).value_or(QString()) == QLatin1String("0");
    }));

    // The servlet's entries are listed; a row opens its issue by name.
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationRow_today_0")));
    tap(QStringLiteral("notificationRow_today_0"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    const QVariantMap opened = scope->app->navigator().entries().constLast().arguments;
    EXPECT_EQ(opened.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
    EXPECT_EQ(opened.value(QStringLiteral("initialTab")).toInt(), 0);
}

// Every seeded notification's issue gets a summary longer than any limit of its row.
void giveLongSummaries(fake_jira::FakeJira &site)
{
    for (const char *key : {"TRL-1", "TRL-2", "TRL-3"})
        site.seed()->issue(QString::fromLatin1(key))->at("fields").as_object()["summary"] =
            "A summary long enough to run well past three fifths of a phone's width and a fifth of a desktop's";
}

// The shown notification rows' summaries are cut at that share of the window's width.
void expectSummariesCutAt(QQuickWindow *window, qreal share)
{
    const qreal limit = window->width() * share;
    int checked = 0;
    for (int row = 0; row < 3; ++row) {
        QQuickItem *shown = findItem(window->contentItem(), QStringLiteral("notificationRow_today_%1").arg(row));
        QQuickItem *summary = shown ? findItem(shown, QStringLiteral("notificationSummary")) : nullptr;
        if (!summary || !summary->isVisible())
            continue;
        ++checked;
        EXPECT_GT(summary->implicitWidth(), limit) << "the summary is longer than the limit";
        EXPECT_LE(summary->width(), limit + 0.5) << "row " << row;
        EXPECT_GT(summary->width(), limit * 0.5) << "row " << row << ": the summary takes its room";
    }
    EXPECT_GT(checked, 0) << "no row shows a summary";
}

TEST_F(HomeShellFlowTest, ANotificationsSummaryTakesAtMostThreeFifthsOfAPhonesWidth)
{
    giveLongSummaries(site);
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    tap(QStringLiteral("barItem3"));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("notificationRow_today_0"));
        QQuickItem *summary = row ? findItem(row, QStringLiteral("notificationSummary")) : nullptr;
        return summary && summary->isVisible() && summary->width() > 0;
    }));
    expectSummariesCutAt(view->window(), 0.6);
}

// On a tablet the rail's bell shows no badge while the count is read, then the count.
class HomeShellTabletTest : public HomeShellFlowTest
{
protected:
    HomeShellTabletTest() { windowSize = QSize(820, 1180); }
};

TEST_F(HomeShellTabletTest, TheRailsBellHasNoBadgeWhileTheCountIsRead)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Every count read waits for the release: the shell may ask more than once while it starts.
    site.addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                  fake_jira::Fault::normal().heldBy(hold));
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("railItem2")));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() >= 1; }));
    EXPECT_FALSE(shownItem(QStringLiteral("railItem2Badge"))) << "no badge while the count loads";
    hold->release();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(QStringLiteral("railItem2Badge"));
        return badge && badge->property("text").toString() == QLatin1String("3");
    }));
}

// One pull, one reload: from the error of a failed first page and from the list.
TEST_F(HomeShellFlowTest, APullReloadsTheNotificationsOnceFromTheErrorAndFromTheList)
{
    const QString path = QStringLiteral("/plugins/servlet/{servlet}/notificationlist");
    site.addFault("POST", path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("servlet down"))));
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    tap(QStringLiteral("barItem3"));
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationsEmpty")));
    // The failure says why.
    expectScene(QStringLiteral("notifications-failed"));
    const auto asked = [&] { return site.requestsTo(QStringLiteral("/plugins/servlet/trelliq/notificationlist")).size(); };
    // Past the faults: the pulls below get the servlet's list.
    site.clearFaults();

    qsizetype before = asked();
    dragBy(QStringLiteral("notificationsEmpty"), 400);
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationRow_today_0")));
    EXPECT_EQ(asked(), before + 1);

    before = asked();
    dragBy(QStringLiteral("notificationList"), 400);
    ASSERT_TRUE(waitUntil([&] { return asked() > before; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationRow_today_0")));
    EXPECT_EQ(asked(), before + 1);
}

// The system back on a page other than Home shows Home and stays in the app.
TEST_F(HomeShellFlowTest, BackOnAnotherPageShowsHome)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    const auto *shell = shownItem(QStringLiteral("home"))->findChild<HomeScreenAdapter *>();
    ASSERT_NE(shell, nullptr);
    // Each page shows its own screen, made once the shell has its services.
    const std::pair<const char *, const char *> pages[] = {
        {"barItem3", "notificationsPage"}, {"barItem1", "searchPage"}, {"barItem4", "settingsPage"}};
    for (const auto &[item, page] : pages) {
        tap(QString::fromLatin1(item));
        ASSERT_TRUE(waitUntil([&] { return shell->currentPageName() != QStringLiteral("Home"); })) << item;
        const QVariantMap shownView = shownItem(QString::fromLatin1(page))->property("view").toMap();
        EXPECT_FALSE(shownView.value(QStringLiteral("identity")).toString().isEmpty()) << page << " shows no screen";
        QTest::keyClick(view->window(), Qt::Key_Back);
        ASSERT_TRUE(waitUntil([&] { return shell->currentPageName() == QStringLiteral("Home"); }))
            << item << ": " << shell->currentPageName().toStdString();
        EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
        EXPECT_EQ(scope->app->navigator().depth(), 1);
        EXPECT_EQ(shownItem(QStringLiteral("homeContent"))->property("view").toMap().value(QStringLiteral("screen")).toString(),
                  QStringLiteral("issueList"));
    }
}

// On Home the system back leaves the app; while a sheet of the Home page's list is open
// it closes that sheet alone.
TEST_F(HomeShellFlowTest, BackOnHomeClosesAnOpenSheetFirstAndThenLeavesTheApp)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    int left = 0;
    scope->services.get<HomeShellServices>()->leaveApp = [&left] { ++left; };
    QObject *sheet = shownItem(QStringLiteral("issueList"))->findChild<QObject *>(QStringLiteral("viewModeSheet"));
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QTest::keyClick(view->window(), Qt::Key_Back);
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); })) << "the sheet takes the back";
    EXPECT_EQ(left, 0);

    QTest::keyClick(view->window(), Qt::Key_Back);
    EXPECT_TRUE(waitUntil([&] { return left == 1; }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

// The shell subscribes to the push service when it starts: a message in front adds
// one to the bell, and a tapped one opens its issue (on its comments for a comment).
TEST_F(HomeShellFlowTest, TheShellFollowsPushMessages)
{
    signIn();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(QStringLiteral("barItem3Badge"));
        return badge && badge->property("text").toString() == QLatin1String("3");
    }));
    PushMessages &push = *scope->services.get<PushMessages>();
    PushMessage message;
    message.hasNotification = true;
    message.title = QStringLiteral("Ada commented on TRL-2");
    message.data = {{QStringLiteral("issueKey"), QStringLiteral("TRL-2")}};
    Q_EMIT push.foregroundMessage(message);
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(QStringLiteral("barItem3Badge"));
        return badge && badge->property("text").toString() == QLatin1String("4");
    }));
    EXPECT_EQ(scope->app->navigator().depth(), 1) << "a message in front opens nothing";

    Q_EMIT push.openedMessage(message);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    const QVariantMap opened = scope->app->navigator().entries().constLast().arguments;
    EXPECT_EQ(opened.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-2"));
    EXPECT_EQ(opened.value(QStringLiteral("initialTab")).toInt(), 1);
}

// The home sheet slides up to 60 % of the window, at most 640 wide; its
// handle drags it to the top and down to close it, and a tap beside it closes it.
TEST_F(HomeShellFlowTest, TheHomeSheetSnapsAtSixtyAndAHundredPercentAndCloses)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("homeSheet"));
    QQuickItem *sheet = shownItem(QStringLiteral("homeSheet"));
    QQuickItem *panel = shownItem(QStringLiteral("homeSheetPanel"));
    const qreal available = sheet->height();
    // Without animations it stands there as soon as it is shown.
    EXPECT_NEAR(panel->height(), 0.6 * available, 1);
    EXPECT_LE(panel->width(), 640);

    dragBy(QStringLiteral("homeSheetHandle"), -int(0.35 * available));
    ASSERT_TRUE(waitUntil([&] { return qAbs(panel->height() - available) < 1; })) << panel->height();
    dragBy(QStringLiteral("homeSheetHandle"), int(0.85 * available));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; })) << "dragged down: closed";

    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(view->window()->width() / 2, 20));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; })) << "a tap beside it closes it";
    EXPECT_EQ(shownItem(QStringLiteral("homeContent"))->property("view").toMap().value(QStringLiteral("screen")).toString(),
              QStringLiteral("issueList"))
        << "closing it changes nothing";
}

// The mouse wheel over the open home sheet, beside its panel or on it, leaves the page
// behind where it was; once the sheet is closed the same wheel scrolls that page.
TEST_F(HomeShellFlowTest, TheWheelOverTheHomeSheetLeavesThePageBehindIt)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    QQuickItem *list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        list = shownItem(QStringLiteral("issueListView"));
        return list && list->property("contentHeight").toReal() > list->height() + 100;
    }));
    const auto wheelAt = [&](QPoint at) {
        QWheelEvent wheel(at, view->window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->window(), &wheel);
        return list->property("moving").toBool() || list->property("contentY").toReal() > 0;
    };
    const QPoint overList = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();

    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    QQuickItem *panel = shownItem(QStringLiteral("homeSheetPanel"));
    ASSERT_TRUE(waitUntil([&] { return qAbs(panel->height() - 0.6 * shownItem(QStringLiteral("homeSheet"))->height()) < 1; }));
    // Above the panel, where the list lies under the sheet's dimmed backdrop.
    const QPoint beside(overList.x(), int(panel->mapToScene(QPointF(0, 0)).y()) - 30);
    ASSERT_TRUE(list->contains(list->mapFromScene(beside)));
    EXPECT_FALSE(wheelAt(beside)) << "beside the panel";
    // On the panel, past the end of its rows too.
    const QPoint onPanel = panel->mapToScene(QPointF(panel->width() / 2, panel->height() - 20)).toPoint();
    for (int turn = 0; turn < 10; ++turn)
        EXPECT_FALSE(wheelAt(onPanel)) << "on the panel, turn " << turn;

    QTest::keyClick(view->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; }));
    EXPECT_TRUE(wheelAt(beside)) << "without the sheet the wheel scrolls the page";
}

// The selected page's drawing is filled in the accent colour, the others are grey outlines;
// the magnifier stays an outline when its page is shown.
TEST_F(HomeShellFlowTest, TheSelectedPagesDrawingIsFilledInTheAccentColour)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    // Each bar item's drawing, Home to Settings (the create button has no page): "filled" or
    // "outline", and "grey" or the selected item's own colour.
    const auto drawings = [&] {
        QStringList paints;
        for (int place : {0, 1, 3, 4}) {
            QQuickItem *item = shownItem(QStringLiteral("barItem%1").arg(place));
            const QList<QQuickItem *> parts = item ? item->findChildren<QQuickItem *>() : QList<QQuickItem *>();
            const auto glyph = std::find_if(parts.begin(), parts.end(), [](QQuickItem *part) { return part->property("filled").isValid(); });
            const QString svg = glyph == parts.end() ? QString()
                                                     : QUrl::fromPercentEncoding((*glyph)->property("source").toUrl().toEncoded());
            static const QRegularExpression paint(QStringLiteral("fill='([^']*)' stroke='([^']*)'"));
            const QRegularExpressionMatch found = paint.match(svg);
            if (!found.hasMatch()) {
                paints << QStringLiteral("?");
                continue;
            }
            const QString stroke = found.captured(2) == QColor(QStringLiteral("grey")).name() ? QStringLiteral("grey") : QStringLiteral("coloured");
            const QString fill = found.captured(1) == QLatin1String("none") ? QStringLiteral("outline")
                                 : found.captured(1) == found.captured(2)   ? QStringLiteral("filled")
                                                                            : found.captured(1);
            paints << fill + QLatin1Char(' ') + stroke;
        }
        return paints.join(QStringLiteral(", "));
    };
    EXPECT_EQ(drawings(), QStringLiteral("filled coloured, outline grey, outline grey, outline grey"));

    tap(QStringLiteral("barItem1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchPage")));
    EXPECT_EQ(drawings(), QStringLiteral("outline grey, outline coloured, outline grey, outline grey"));

    tap(QStringLiteral("barItem4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsPage")));
    EXPECT_EQ(drawings(), QStringLiteral("outline grey, outline grey, outline grey, filled coloured"));
}

// A started tracker shows its strip over the bar: its key, its description or a stand-in
// for none, and the time since its start, counted by the clock; its button pauses it.
TEST_F(HomeShellFlowTest, ATrackedIssuesStripCountsItsTimeAndPauses)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    EXPECT_FALSE(shownItem(QStringLiteral("stopwatchStrip"))) << "no tracker, no strip";
    auto &bloc = scope->components->get<HomeScreenBloc>();
    bloc.add(StartIssueTracking{QStringLiteral("TRL-2"), QString(), QDateTime::fromMSecsSinceEpoch(scope->clock.nowMs())});
    ASSERT_TRUE(waitForItem(QStringLiteral("stopwatchStrip")));
    scope->clock.advanceMs(65'250);
    const auto elapsed = [&] { return shownItem(QStringLiteral("stopwatchElapsed"))->property("text").toString(); };
    ASSERT_TRUE(waitUntil([&] { return elapsed() == QLatin1String("00:01:05.25"); })) << elapsed().toStdString();
    expectScene(QStringLiteral("running-without-description"));

    tap(QStringLiteral("stopwatchToggle"));
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&bloc.state());
        return loaded && loaded->tracker && !loaded->tracker->isTrackerRunning;
    }));
    ASSERT_TRUE(waitForItem(QStringLiteral("stopwatchStrip")));
    scope->clock.advanceMs(10'000);
    ASSERT_TRUE(waitUntil([&] { return elapsed() == QLatin1String("00:01:05.25"); })) << "paused: " << elapsed().toStdString();
    // A pause shows the Log Time form as the home page: the scene is of the form once it has loaded.
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeDescriptionInput")));
    expectScene(QStringLiteral("paused"));

    bloc.add(StartIssueTracking{QStringLiteral("TRL-3"), QStringLiteral("Review the release notes"),
                                QDateTime::fromMSecsSinceEpoch(scope->clock.nowMs())});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *key = shownItem(QStringLiteral("stopwatchIssueKey"));
        return key && key->property("text").toString() == QLatin1String("TRL-3");
    }));
    EXPECT_EQ(shownItem(QStringLiteral("stopwatchDescription"))->property("text").toString(), QStringLiteral("Review the release notes"));
    EXPECT_EQ(elapsed(), QStringLiteral("00:00:00.00"));

    // A tap on the strip beside its button lists the trackers.
    tap(QStringLiteral("stopwatchStrip"));
    EXPECT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QLatin1String("tempoTrackers"); }))
        << scope->app->navigator().currentName().toStdString();
}

// The newest recent issue, the sheet's first row, opens its details once the sheet has closed.
TEST_F(HomeShellFlowTest, TheSheetsFirstRecentIssueOpensItsDetails)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    RecentlyViewed item;
    item.itemType = QStringLiteral("issue");
    item.itemName = QStringLiteral("TRL-2 Fix the board");
    item.itemKeys = QStringLiteral("TRL-2");
    item.itemURL = site.baseUrl().toString() + QStringLiteral("/browse/TRL-2");
    item.userID = scope->app->session.currentUser->userId;
    item.currentClickTimesStamp = 1;
    ASSERT_TRUE(await(scope->app->appDatabase().insertRecentItems(item)));
    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("recentIssue0")));
    tap(QStringLiteral("recentIssue0"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QLatin1String("issueDetails"); }))
        << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("issueKey")).toString(),
              QStringLiteral("TRL-2"));
    EXPECT_EQ(scope->app->navigator().depth(), 2) << "the sheet has closed first";
}

// The list's title with its chevron opens the home sheet. The sheet offers only the home
// pages whose screens have landed (the dashboards, boards, projects and saved filters lists);
// the one chosen is stored and becomes the Home page.
TEST_F(HomeShellFlowTest, TheTitleOpensTheSheetWhichOffersOnlyTheHomePagesThatLanded)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    ASSERT_TRUE(shownItem(QStringLiteral("homeSheetBadge"))) << "the title shows its chevron";
    EXPECT_FALSE(shownItem(QStringLiteral("issueListBack"))) << "the Home page's list has no way back";
    tap(QStringLiteral("issueListTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("homeSheet"));

    // The choices are listed once the sheet has read the account's recent items.
    ASSERT_TRUE(waitUntil([&] { return findItem(view->window()->contentItem(), QStringLiteral("homeChoice0")); }));
    EXPECT_FALSE(shownItem(QStringLiteral("recentIssuesHeading"))) << "no recent issue, no heading for them";
    QStringList offered;
    QStringList icons;
    for (int row = 0; QQuickItem *choice = findItem(view->window()->contentItem(), QStringLiteral("homeChoice%1").arg(row)); ++row) {
        offered << choice->property("text").toString();
        // Each choice shows its icon before its name.
        QQuickItem *icon = findItem(choice, QStringLiteral("homeSheetIcon"));
        icons << (icon && icon->isVisible() && icon->width() > 0 ? icon->property("name").toString() : QString());
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Dashboards"), QStringLiteral("Boards"), QStringLiteral("Projects"),
                                    QStringLiteral("Filters"), QStringLiteral("Assets"), QStringLiteral("Tempo Timesheets")}));
    EXPECT_EQ(icons, (QStringList{QStringLiteral("dashboardSVG"), QStringLiteral("boardSVG"), QStringLiteral("projectsSVG"),
                                  QStringLiteral("filtersSVG"), QStringLiteral("bottomsheetAssets"),
                                  QStringLiteral("tempoSVGIcon")}));

    const int projects = int(offered.indexOf(QStringLiteral("Projects")));
    ASSERT_GE(projects, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(shownItem(QStringLiteral("homeChoice%1").arg(projects)), "clicked"));
    ASSERT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("homeContent"))->property("view").toMap().value(QStringLiteral("screen"))
            == QStringLiteral("projects");
    }));
    EXPECT_EQ(scope->app->navigator().depth(), 1) << "the sheet has closed";
    const boost::json::object stored = await(scope->app->preferences().getHomePageSelection()).value();
    EXPECT_EQ(stored.at("homePageSelection"), "projects");
}

// On a large window the notifications list takes 0.4 of the page and the tapped row's
// issue the rest; one row is highlighted, also where several notifications share a moment.
class WideHomeShellFlowTest : public HomeShellFlowTest
{
protected:
    WideHomeShellFlowTest() { windowSize = QSize(1280, 800); }

    /// The shown rows of the notifications list, in section order.
    QList<QQuickItem *> notificationRows() const
    {
        QList<QQuickItem *> rows;
        for (const char *section : {"today", "yesterday", "earlier"}) {
            for (int row = 0;; ++row) {
                QQuickItem *item = shownItem(QStringLiteral("notificationRow_%1_%2").arg(QLatin1String(section)).arg(row));
                if (!item)
                    break;
                rows << item;
            }
        }
        return rows;
    }

    QList<int> highlighted() const
    {
        QList<int> selected;
        const QList<QQuickItem *> rows = notificationRows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i]->property("modelData").toMap().value(QStringLiteral("selected")).toBool())
                selected << i;
        return selected;
    }
};

TEST_F(WideHomeShellFlowTest, TheNotificationsLeaveTheIssueMostOfThePageAndHighlightOneRow)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeRail")));
    // The rail's bell.
    tap(QStringLiteral("railItem2"));
    ASSERT_TRUE(waitUntil([&] { return notificationRows().size() >= 2 && shownItem(QStringLiteral("notificationPane")); }));
    QQuickItem *page = shownItem(QStringLiteral("notificationScreen"));
    QQuickItem *list = shownItem(QStringLiteral("notificationList"));
    QQuickItem *pane = shownItem(QStringLiteral("notificationPane"));
    ASSERT_TRUE(page && list && pane);
    EXPECT_NEAR(list->width(), page->width() * 0.4, 1);
    EXPECT_NEAR(pane->width(), page->width() - list->width(), 1);
    EXPECT_GE(pane->x(), list->width() - 0.5) << "the pane stands beside the list";
    EXPECT_EQ(highlighted(), QList<int>{0}) << "the first entry is shown, and only it";

    tap(notificationRows().at(1));
    ASSERT_TRUE(waitUntil([&] { return highlighted() == QList<int>{1}; })) << "highlighted rows: " << highlighted().size();
}

TEST_F(WideHomeShellFlowTest, ANotificationsSummaryTakesAtMostAFifthOfALargeScreensWidth)
{
    giveLongSummaries(site);
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeRail")));
    tap(QStringLiteral("railItem2"));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("notificationRow_today_0"));
        QQuickItem *summary = row ? findItem(row, QStringLiteral("notificationSummary")) : nullptr;
        return summary && summary->isVisible() && summary->width() > 0;
    }));
    expectSummariesCutAt(view->window(), 0.2);
}

// On a tablet a row's message wraps; after a tap moves the highlight every row still
// stands its parts one under the other, none drawn over the next.
class TabletHomeShellFlowTest : public WideHomeShellFlowTest
{
protected:
    TabletHomeShellFlowTest() { windowSize = QSize(1024, 768); }
};

TEST_F(TabletHomeShellFlowTest, ATappedRowsWrappedMessageStaysAboveTheLinesUnderIt)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeRail")));
    tap(QStringLiteral("railItem2"));
    ASSERT_TRUE(waitUntil([&] { return notificationRows().size() == 3 && highlighted() == QList<int>{0}; }));
    const auto overlaps = [&] {
        QStringList found;
        for (QQuickItem *row : notificationRows()) {
            QQuickItem *message = findItem(row, QStringLiteral("notificationMessage"));
            const qreal bottom = message->mapToItem(row, QPointF(0, message->height())).y();
            for (const char *below : {"notificationSummary", "notificationStatus"}) {
                QQuickItem *under = findItem(row, QLatin1String(below));
                if (under && under->isVisible() && under->mapToItem(row, QPointF(0, 0)).y() < bottom - 0.5)
                    found << row->objectName() + QLatin1Char(':') + QLatin1String(below);
            }
            if (message->height() + 0.5 < message->implicitHeight())
                found << row->objectName()
                             + QStringLiteral(": message cut to %1 of %2").arg(message->height()).arg(message->implicitHeight());
        }
        return found;
    };
    QQuickItem *second = notificationRows().at(1);
    QQuickItem *message = findItem(second, QStringLiteral("notificationMessage"));
    ASSERT_GT(message->implicitHeight(), findItem(second, QStringLiteral("notificationHeading"))->height() * 1.5)
        << "the message wraps at this width";
    EXPECT_EQ(overlaps().join(QLatin1String(", ")).toStdString(), "");

    tap(notificationRows().at(1));
    ASSERT_TRUE(waitUntil([&] { return highlighted() == QList<int>{1}; }));
    // The rows' layout has settled: each stands at its own height.
    ASSERT_TRUE(waitUntil([&] {
        const QList<QQuickItem *> rows = notificationRows();
        return std::all_of(rows.begin(), rows.end(), [](QQuickItem *row) {
            return row->height() > 0 && qAbs(row->height() - row->implicitHeight()) < 0.5;
        });
    }));
    EXPECT_EQ(overlaps().join(QLatin1String(", ")).toStdString(), "");
}

// A window that shrinks to a phone's size takes the notifications with it: no row stays
// highlighted for a pane that is gone, and the summaries take a phone's share.
TEST_F(WideHomeShellFlowTest, ShrunkToAPhoneTheNotificationsFollowThePhoneLayout)
{
    giveLongSummaries(site);
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeRail")));
    tap(QStringLiteral("railItem2"));
    ASSERT_TRUE(waitUntil([&] { return highlighted() == QList<int>{0}; }));

    view->window()->resize(420, 800);
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    ASSERT_TRUE(waitUntil([&] { return highlighted().isEmpty(); })) << "highlighted rows: " << highlighted().size();
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = shownItem(QStringLiteral("notificationRow_today_0"));
        QQuickItem *summary = row ? findItem(row, QStringLiteral("notificationSummary")) : nullptr;
        return summary && summary->width() > 420 * 0.2 + 1;
    }));
    expectSummariesCutAt(view->window(), 0.6);
}

// The scan row of the home sheet opens the camera; the code in front of it,
// a short link of the signed-in site, opens the issue it stands for.
TEST_F(HomeShellFlowTest, AScannedShortLinkOfTheSiteOpensItsIssue)
{
    ASSERT_TRUE(scanFromTheHomeSheet(site.url(QStringLiteral("/s/TRL-2")).toString()));
    EXPECT_EQ(shownItem(QStringLiteral("qrScannerFlip")), nullptr) << "no second camera here";
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }))
        << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("issueKey")).toString(),
              QStringLiteral("TRL-2"));
    // The scanner has gone: back leads to the shell.
    EXPECT_EQ(scope->app->navigator().depth(), 2);
    const auto shortLink = std::find_if(site.requests().cbegin(), site.requests().cend(), [](const auto &request) {
        return request.path == QStringLiteral("/s/TRL-2");
    });
    ASSERT_NE(shortLink, site.requests().cend());
    EXPECT_FALSE(shortLink->carriesCredentials());
}

// A code of another site, scanned from the home sheet, asks before anything
// is followed: the switch opens the accounts of the code's site in place of
// the scanner. A scanner opened to take any code hands its flag to the view.
TEST_F(HomeShellFlowTest, AScannedCodeOfAnotherSiteOffersItsAccounts)
{
    QObject *scanner = scanFromTheHomeSheet(QStringLiteral("https://other.example.net/browse/TRL-2"));
    ASSERT_TRUE(scanner);
    EXPECT_FALSE(scanner->property("skipSiteCheck").toBool());
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Different instance please try to login with the correct instance"));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("qrScanner"));
    dialogs.submit();
    Navigator &navigator = scope->app->navigator();
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QStringLiteral("accountList"); }));
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("hostFilter")).toString(),
              QStringLiteral("other.example.net"));
    EXPECT_TRUE(navigator.entries().constLast().arguments.value(QStringLiteral("canGoBack")).toBool());
    EXPECT_EQ(navigator.depth(), 2) << "in place of the scanner";

    navigator.popToRoot();
    navigator.push(QStringLiteral("qrScanner"), {{QStringLiteral("skipSiteCheck"), true}});
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *screen = shownItem(QStringLiteral("qrScannerScreen"));
        QObject *controller = screen ? screen->findChild<QObject *>(QStringLiteral("qrScannerController")) : nullptr;
        return controller && controller->property("skipSiteCheck").toBool();
    }));
}

// A second start of the app with two pictures opens the share screen over
// the shell; a new issue gets both.
TEST_F(HomeShellFlowTest, FilesSharedIntoTheRunningAppGoToANewIssue)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    QTemporaryDir dir;
    QStringList files;
    // Real pictures: their tiles show them.
    for (const QString &name : {QStringLiteral("first.png"), QStringLiteral("second.jpg")}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(dir.filePath(name)));
        files << dir.filePath(name);
    }
    ASSERT_TRUE(LocalSocketSharedItems::handOver(shareSocket, files));

    ASSERT_TRUE(waitForItem(QStringLiteral("shareScreen")));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("2 items"));
    EXPECT_EQ(shownItem(QStringLiteral("shareAttachText"))->property("text").toString(), QStringLiteral("Attach 2 files to "));
    tap(QStringLiteral("shareToNew"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("createScreen"); }));
    EXPECT_EQ(scope->app->navigator().entries().constLast().arguments.value(QStringLiteral("attachments")).toStringList(),
              files);
}

} // namespace

// The scanner without a camera says so and offers neither torch nor flip; its scan window is 0.7
// of the width while either side of the window is under 400, else 300; while the site reads a code
// it shows that it waits, and back leaves it.
TEST_F(HomeShellFlowTest, TheScannersWindowItsWaitAndItsBack)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar")));
    Navigator &navigator = scope->app->navigator();
    navigator.push(QStringLiteral("qrScanner"));
    ASSERT_TRUE(waitForItem(QStringLiteral("qrScannerScreen")));
    EXPECT_TRUE(shownItem(QStringLiteral("qrScannerNoCamera")));
    EXPECT_FALSE(shownItem(QStringLiteral("qrScannerTorch")));
    EXPECT_FALSE(shownItem(QStringLiteral("qrScannerFlip")));
    struct Case {
        QSize window;
        qreal side;
    };
    for (const Case &c : {Case{{399, 800}, 399 * 0.7}, Case{{400, 800}, 300}, Case{{800, 399}, 800 * 0.7},
                          Case{{800, 400}, 300}}) {
        view->window()->resize(c.window);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *scan = shownItem(QStringLiteral("qrScanWindow"));
            return scan && qFuzzyCompare(scan->width(), c.side) && qFuzzyCompare(scan->height(), c.side);
        })) << c.window.width() << "x" << c.window.height();
    }

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/s/TRL-2"), fake_jira::Fault::normal().heldBy(hold).times(1));
    EXPECT_FALSE(shownItem(QStringLiteral("qrScannerBusy")));
    QObject *scanner = shownItem(QStringLiteral("qrScannerScreen"))->findChild<QObject *>(QStringLiteral("qrScannerController"));
    ASSERT_TRUE(scanner);
    bool taken = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(scanner, "offerFrame", Q_RETURN_ARG(bool, taken),
                                          Q_ARG(QImage, testing_support::qrImage(site.url(QStringLiteral("/s/TRL-2")).toString()))));
    ASSERT_TRUE(taken);
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("qrScannerBusy")) && hold->heldCount() == 1; }));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 1; })) << "the scanner closes with the code's link";

    navigator.push(QStringLiteral("qrScanner"));
    ASSERT_TRUE(waitForItem(QStringLiteral("qrScannerBack")));
    tap(QStringLiteral("qrScannerBack"));
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 1; }));
}

// The releases tab's adapter over its own component on the fake Cloud site, on a
// navigator and dialogs of its own: each tap, choice and sheet and what it sends.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/releases/bloc/releases_bloc.h"
#include "screens/releases/bottom_sheets/version_sheet.h"
#include "screens/releases/releases_screens.h"
#include "screens/releases/releases_services.h"
#include "screens/releases/view/release_issues_page.h"
#include "screens/releases/view/releases_screen_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/recording_analytics.h"

#include <QPointer>
#include <QSignalSpy>

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// The fixture stands in for the view. It builds ReleasesServices over the fake site and its own
// navigator, dialogs, analytics and clock, and a test drives the adapter through the methods a tap
// would call. A sheet is answered with navigator.pop(value), a question with dialogs.submit() or
// dialogs.cancel(). The outcome is read from the cards, the recorded events and the requests the
// site got, usually after waiting until the component's runningCount() is back to 0.
class ReleasesScreenAdapterTest : public IssueListSite
{
protected:
    // The base runs first because the services built below dereference its api pointer.
    void SetUp() override
    {
        IssueListSite::SetUp();
        analytics.configure({&recorded});
        issue_list_screens::registerScreens(navigator);
        releases_screens::registerScreens(navigator);
        // Home stays under everything the tests open, so the navigator is never empty and a depth
        // of 1 means that no page or sheet is left.
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        navigator.reset(QStringLiteral("home"));
        // This size counts as a phone. The tablet parts of a test change it to 800 by 1000.
        navigator.setWindowSize(QSizeF(400, 800));
        // The zone goes in as a function that reads the member when called, so a test can still
        // change zone after SetUp.
        services.emplace(ReleasesServices{*api, navigator, dialogs, analytics, clock, [this] { return zone; },
                                          [](const QString &key, const QString &english) {
                                              // This text has a %s for the version's name, so a
                                              // test can see the name put in: 2.0 gives "Version
                                              // 2.0 created". Other keys fall back to their
                                              // English text.
                                              if (key == u"release_created_success")
                                                  return QStringLiteral("Version %s created");
                                              return english;
                                          }});
    }

    // The component can outlive the adapter while a request runs, so each test waits here for its
    // end before the fixture's members are destroyed.
    void TearDown() override
    {
        // The pointer is taken before the reset, as the adapter can't be asked afterwards. Without
        // an adapter it is null and the wait below ends at once.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    // Starts the tab for tests whose first load succeeds. A test that needs a fault on that load
    // adds it and builds the adapter itself. The checks here are EXPECT, since ASSERT can't be
    // used in a function that returns a value.
    ReleasesScreenAdapter &open()
    {
        adapter.emplace(*services);
        // The project is set before start(), because its key is part of the path the load asks
        // for.
        adapter->setProperty("project", QVariantMap{{"id", "10000"}, {"key", "TRL"}, {"name", "Trelliq Demo"}});
        adapter->start();
        EXPECT_TRUE(settled());
        return *adapter;
    }

    // Both conditions are needed: the kind can be ReleasesLoaded while a change is still running,
    // and nothing runs after a failed load either. When the load ends in ReleasesError this waits
    // out its time and gives false.
    bool settled()
    {
        return waitUntil([&] { return adapter->kind() == u"ReleasesLoaded" && adapter->bloc()->runningCount() == 0; });
    }

    // The names are in row order, so comparing the list checks the order of the cards as well as
    // which ones are shown.
    QStringList cardNames() const
    {
        QStringList names;
        for (int row = 0; row < adapter->cards()->rowCount(); ++row)
            names << card(row).value(QStringLiteral("name")).toString();
        return names;
    }

    /// A card's roles by their names, as the view reads them.
    QVariantMap card(int row) const
    {
        // Going through roleNames() and data() covers the role names too: a renamed role is
        // missing from the map and its value reads as an invalid QVariant.
        VersionCardsModel &cards = *adapter->cards();
        QVariantMap values;
        const QHash<int, QByteArray> roles = cards.roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            values.insert(QString::fromLatin1(it.value()), cards.data(cards.index(row), it.key()));
        return values;
    }

    // Ask again after each push or pop, since another entry is then the last.
    const ScreenEntry &top() const { return navigator.entries().last(); }

    /// The sheet the top entry shows.
    VersionSheet *sheet() const { return top().arguments.value(QStringLiteral("sheet")).value<VersionSheet *>(); }

    // Searches from the newest event back, so a name logged several times gives its latest
    // parameters. A name never logged gives an empty map.
    QVariantMap lastEvent(const QString &name) const
    {
        for (auto it = recorded.events.crbegin(); it != recorded.events.crend(); ++it)
            if (it->first == name)
                return it->second;
        return {};
    }

    // The body is parsed and written again, so the expected strings are compact JSON without
    // spaces. No request to the path gives an empty string.
    QString lastBody(const QString &path) const
    {
        const auto sent = jira->requestsTo(path);
        return sent.isEmpty() ? QString() : QString::fromStdString(boost::json::serialize(bodyOf(sent.last())));
    }

    // Half an hour before the new year in UTC, so that a zone ahead of it already has another day
    // and year. Time moves only when a test advances the clock.
    ManualClock clock{QDateTime(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc()).toMSecsSinceEpoch()};
    QTimeZone zone = QTimeZone::utc();
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    // The lookup hands back its fallback, so a dialog's texts are compared with the fallbacks and
    // not with translations.
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    // Optional because it can only be built in SetUp, once the site's api exists. The adapter is
    // declared after it and so is destroyed before it.
    std::optional<ReleasesServices> services;
    std::optional<ReleasesScreenAdapter> adapter;
};

TEST_P(ReleasesScreenAdapterTest, OpensWithItsCardsAndLogsItsViewOnce)
{
    open();
    EXPECT_EQ(cardNames(), (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(card(0).value("statusLabel"), QStringLiteral("Released"));
    // A released card has an empty colour key, while the unreleased one below names the accent
    // colour.
    EXPECT_EQ(card(0).value("statusColorKey"), QString());
    EXPECT_EQ(card(0).value("description"), QStringLiteral("First release"));
    EXPECT_EQ(card(0).value("dateLine"), QStringLiteral("Start: 2026-01-05 \u2022 Release: 2026-02-01"));
    EXPECT_EQ(card(1).value("statusColorKey"), QStringLiteral("AccentColor"));
    // Version 1.1 has neither a start nor a release date, so the line is empty and has no labels
    // or bullet.
    EXPECT_EQ(card(1).value("dateLine"), QString());
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_releases_screen_viewed")), 1) << recorded.names().join(u',').toStdString();
    EXPECT_EQ(lastEvent("trelliq_releases_screen_viewed").value("projectKey"), QStringLiteral("TRL"));
    EXPECT_EQ(lastEvent("trelliq_releases_screen_viewed").value("projectId"), QStringLiteral("10000"));

    adapter->search(QStringLiteral("1.1"));
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList{"1.1"}; }));
    // A search that matches nothing empties the cards but leaves the kind at ReleasesLoaded; it is
    // not an error.
    adapter->search(QStringLiteral("nothing"));
    ASSERT_TRUE(waitUntil([&] { return cardNames().isEmpty(); }));
    EXPECT_EQ(adapter->kind(), QStringLiteral("ReleasesLoaded"));

    adapter->refresh();
    // The load on opening was the first request to this path, and the refresh makes the second.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/rest/api/3/project/TRL/versions")).size() == 2; }));
    EXPECT_TRUE(settled());
    EXPECT_EQ(lastEvent("trelliq_releases_list_refreshed").value("projectKey"), QStringLiteral("TRL"));
}

// Three failures are run in turn on one adapter: a load answered with 500, a create refused with a
// reason and a create refused with an empty body.
TEST_P(ReleasesScreenAdapterTest, AFailedLoadShowsItsMessageOrAGeneralOne)
{
    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    adapter.emplace(*services);
    adapter->setProperty("project", QVariantMap{{"id", "10000"}, {"key", "TRL"}});
    adapter->start();
    // open() can't be used here, as it expects the load to succeed. The fault is in place before
    // start() and answers one request only.
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"ReleasesError"; }));
    // The message comes from the status code; the text "down" in the answer does not appear in it.
    EXPECT_EQ(adapter->data().value("message"), QStringLiteral("The request failed with status code 500"));
    ASSERT_TRUE(waitUntil([&] { return adapter->bloc()->runningCount() == 0; }));
    // A refused create shows Jira's reason, which it gives by field.
    adapter->bloc()->add(CreateVersion{QStringLiteral("10000"), QStringLiteral("1.1"), {}, {}, {}});
    // The kind is still ReleasesError from the failed load, so it proves nothing alone. The count
    // of one request and nothing running show that this create has been answered.
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"ReleasesError" && adapter->bloc()->runningCount() == 0
                                       && jira->requestsTo(QStringLiteral("/rest/api/3/version")).size() == 1; }));
    EXPECT_EQ(adapter->data().value("message").toString(), QStringLiteral("A version with this name already exists in this project."));
    // One that gives no reason at all: the tab says that it failed.
    jira->addFault("POST", QStringLiteral("/rest/api/3/version"), fake_jira::Fault::answer(fake_jira::FakeResponse::json("{}", 400)).times(1));
    // The name 1.2 is not taken on the site, so the refusal comes from the fault alone.
    adapter->bloc()->add(CreateVersion{QStringLiteral("10000"), QStringLiteral("1.2"), {}, {}, {}});
    ASSERT_TRUE(waitUntil([&] { return adapter->bloc()->runningCount() == 0
                                       && jira->requestsTo(QStringLiteral("/rest/api/3/version")).size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"ReleasesError"; }));
    EXPECT_EQ(adapter->data().value("message").toString(), QStringLiteral("An error has occured"));
}

TEST_P(ReleasesScreenAdapterTest, WhileItLoadsAgainTheHiddenCardsTakeNoTapsAndTheSameVersionsKeepTheirRows)
{
    open();
    // The hold is shared between the fault and the test: the fault keeps the answer back until the
    // test calls release().
    auto held = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"), fake_jira::Fault::normal().heldBy(held).times(1));
    // The spies are made after the first load, so they count only what the reload does to the
    // rows.
    QSignalSpy removed(adapter->cards(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(adapter->cards(), &QAbstractItemModel::modelReset);
    adapter->refresh();
    // One held answer means the request has reached the site, so the tab stays in its loading
    // state for as long as the test needs.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    EXPECT_EQ(adapter->kind(), QStringLiteral("ReleasesLoading"));
    const int depth = navigator.depth();
    // Counted after the refresh has begun, so a larger number later could only come from the two
    // taps.
    const qsizetype logged = recorded.events.size();
    adapter->tapVersion(0);
    adapter->openActions(0);
    EXPECT_EQ(navigator.depth(), depth) << "neither the issues nor the actions of a hidden card open";
    EXPECT_EQ(recorded.events.size(), logged);
    held->release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(cardNames(), (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(removed.size() + reset.size(), 0) << "the same versions build no card again";
    // The same tap on the same row now opens a page, which shows that it was the loading state
    // that stopped it before.
    adapter->tapVersion(0);
    EXPECT_EQ(navigator.depth(), depth + 1);
}

TEST_P(ReleasesScreenAdapterTest, TheStatusSheetAppliesOneTapAClearOrNothing)
{
    open();
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("All status"));
    // Plays the sheet's part: opens it, checks what it was given and closes it with an answer,
    // which is a row number, "clear" or an invalid QVariant. Events are then processed so that the
    // answer can reach the adapter.
    const auto choose = [&](const QVariant &answer) {
        adapter->openStatusFilter();
        EXPECT_EQ(top().name, releases_screens::statusSheetName);
        EXPECT_EQ(top().arguments.value("adapter").value<ReleasesScreenAdapter *>(), &*adapter);
        navigator.pop(answer);
        QCoreApplication::processEvents();
    };
    choose(1);
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList{"1.0"}; }));
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("Released"));
    // The number given to choose() is also the index into statusRows(), so row 1 is Released in
    // both.
    EXPECT_EQ(adapter->statusRows().at(1).toMap().value("checked"), true);
    EXPECT_EQ(lastEvent("trelliq_releases_filter_applied").value("statusFilters"), QStringList{"released"});
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_releases_filter_opened")), 1);

    // A second row adds to the filter and does not replace it. The label puts Archived first while
    // the event lists released first, so neither order can be taken from the other.
    choose(2);
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("Archived, Released"));
    EXPECT_EQ(lastEvent("trelliq_releases_filter_applied").value("statusFilters"), (QStringList{"released", "archived"}));
    // The same row again takes its status out.
    choose(2);
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("Released"));
    // Closed otherwise, the sheet applies nothing.
    const int applied = int(recorded.names().count(QStringLiteral("trelliq_releases_filter_applied")));
    // An invalid QVariant stands for a sheet closed without a choice, and 7 is not one of its
    // rows. Both leave the filter alone and log no applied event.
    choose(QVariant());
    choose(7);
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_releases_filter_applied")), applied);
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("Released"));
    choose(QStringLiteral("clear"));
    EXPECT_EQ(adapter->chipLabel(), QStringLiteral("All status"));
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList{"1.0", "1.1"}; }));
}

// On a phone the tap pushes a page. On a tablet it changes the selection and leaves the navigator
// alone. The test gets from one to the other by resizing the window.
TEST_P(ReleasesScreenAdapterTest, ATappedVersionOpensItsIssuesAsAPageOnAPhoneAndInThePaneOnATablet)
{
    open();
    adapter->tapVersion(1);
    EXPECT_EQ(top().name, releases_screens::issuesScreenName);
    EXPECT_EQ(top().arguments.value("project").toMap().value("key"), QStringLiteral("TRL"));
    EXPECT_EQ(lastEvent("trelliq_releases_item_selected").value("versionName"), QStringLiteral("1.1"));
    EXPECT_EQ(lastEvent("trelliq_releases_item_selected").value("status"), QStringLiteral("Unreleased"));
    EXPECT_EQ(lastEvent("trelliq_releases_item_selected").value("isTablet"), false);
    // The selection belongs to the tablet's pane, so a tap on a phone leaves it empty.
    EXPECT_EQ(adapter->selectedVersionId(), QString());

    // The page reads the version it was given and lists its issues.
    ReleaseIssuesPage page(*services);
    // The page gets both properties from the navigator entry before start(), so this also checks
    // that the tap passed on all that the page needs.
    page.setProperty("project", top().arguments.value("project"));
    page.setProperty("version", top().arguments.value("version"));
    page.start();
    EXPECT_EQ(page.title(), QStringLiteral("1.1"));
    EXPECT_EQ(page.projectName(), QStringLiteral("Trelliq Demo"));
    EXPECT_EQ(page.statusLabel(), QStringLiteral("Unreleased"));
    EXPECT_EQ(page.bodyScreen(), issue_list_screens::screenName);
    // The project's key and the version's name are both quoted: TRL and 1.1 give project = "TRL"
    // AND fixVersion = "1.1".
    EXPECT_EQ(page.bodyProperties().value("jql"), QStringLiteral(R"(project = "TRL" AND fixVersion = "1.1")"));
    EXPECT_EQ(page.bodyProperties().value("isEmbedded"), true);
    QSignalSpy body(&page, &ReleaseIssuesPage::bodyChanged);
    navigator.setWindowSize(QSizeF(500, 800));
    EXPECT_EQ(body.size(), 0) << "still a phone";
    // Growing from 400 to 500 wide changed nothing. This size crosses into tablet, so the body
    // changes once, from the list alone to the list with details.
    navigator.setWindowSize(QSizeF(800, 1000));
    EXPECT_EQ(body.size(), 1);
    EXPECT_EQ(page.bodyScreen(), issue_list_screens::listAndDetailsScreenName);

    navigator.pop();
    QSignalSpy layout(&*adapter, &ReleasesScreenAdapter::layoutChanged);
    // The window is already at tablet size from the page's part. Going back to 400 is the first
    // layout change and 800 the second, hence the 2 below.
    navigator.setWindowSize(QSizeF(400, 800));
    navigator.setWindowSize(QSizeF(800, 1000));
    EXPECT_EQ(layout.size(), 2) << "the view lays the tab out again as the window crosses the tablet size";
    ASSERT_TRUE(adapter->tablet());
    // The earlier tap on 1.1 was made on a phone and selected nothing, so the pane has no screen
    // yet.
    EXPECT_EQ(adapter->paneScreen(), QString()) << "no pane before a version is chosen";
    const int depth = navigator.depth();
    adapter->tapVersion(0);
    EXPECT_EQ(navigator.depth(), depth);
    // Row 0 is version 1.0, whose id is 10200.
    EXPECT_EQ(adapter->selectedVersionId(), QStringLiteral("10200"));
    EXPECT_EQ(adapter->paneScreen(), issue_list_screens::screenName) << "a narrow pane lists alone";
    EXPECT_EQ(adapter->paneSource(), navigator.screenSource(issue_list_screens::screenName));
    EXPECT_EQ(adapter->paneProperties().value("jql"), QStringLiteral(R"(project = "TRL" AND fixVersion = "1.0")"));
    EXPECT_EQ(adapter->paneProperties().value("title"), QStringLiteral("1.0"));
    EXPECT_EQ(adapter->paneProperties().value("projectId"), QStringLiteral("10000"));
    EXPECT_EQ(adapter->paneProperties().value("isEmbedded"), true);
    EXPECT_EQ(lastEvent("trelliq_releases_item_selected").value("isTablet"), true);

    // The pane splits into the list and the chosen issue's details once it is wide enough for both.
    QSignalSpy panes(&*adapter, &ReleasesScreenAdapter::selectionChanged);
    // The limit is inclusive: one less keeps the list alone and signals nothing, while the exact
    // width splits the pane. selectionChanged also announces a change of the pane's screen, though
    // the version stays the same.
    adapter->setPaneWidth(ReleasesScreenAdapter::kSplitPaneWidth - 1);
    EXPECT_EQ(panes.size(), 0);
    adapter->setPaneWidth(ReleasesScreenAdapter::kSplitPaneWidth);
    EXPECT_EQ(panes.size(), 1);
    EXPECT_EQ(adapter->paneSource(), navigator.screenSource(issue_list_screens::listAndDetailsScreenName));
    EXPECT_EQ(adapter->paneProperties().value("jql"), QStringLiteral(R"(project = "TRL" AND fixVersion = "1.0")"));
    adapter->setPaneWidth(ReleasesScreenAdapter::kSplitPaneWidth + 100);
    EXPECT_EQ(panes.size(), 1) << "a wider pane keeps its screen";
    // Going back below the limit brings the list alone back, with a second signal.
    adapter->setPaneWidth(400);
    EXPECT_EQ(panes.size(), 2);
    EXPECT_EQ(adapter->paneSource(), navigator.screenSource(issue_list_screens::screenName));
    // There are only two cards, so row 5 does not exist and the selection stays as it was.
    adapter->tapVersion(5);
    EXPECT_EQ(adapter->selectedVersionId(), QStringLiteral("10200"));
}

TEST_P(ReleasesScreenAdapterTest, CreateSendsOnceWithTheTrimmedFieldsAndShowsTheMessage)
{
    open();
    QSignalSpy messages(&*adapter, &ReleasesScreenAdapter::messageShown);
    adapter->openCreate();
    EXPECT_EQ(top().name, releases_screens::createSheetName);
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_releases_create_opened")), 1);
    VersionSheet *create = sheet();
    ASSERT_TRUE(create);
    // The depth includes the open sheet, so depth - 1 further down means that it has closed.
    const int depth = navigator.depth();
    // The name is trimmed before it is checked, so three spaces count as no name and nothing is
    // sent.
    EXPECT_FALSE(create->submit(QStringLiteral("   "), QStringLiteral("x")));
    EXPECT_EQ(navigator.depth(), depth) << "a blank name leaves the sheet open";
    // The picker is opened for one of the two dates, and pick() fills that one. The start date
    // stays unset and is missing from the body below.
    create->openPicker(QStringLiteral("release"));
    create->pick(2026, 9, 1);
    EXPECT_EQ(create->releaseDate(), QDate(2026, 9, 1));
    EXPECT_TRUE(create->submit(QStringLiteral(" 2.0 "), QStringLiteral("   ")));
    // Sending lasts from the accepted submit until the answer, and meanwhile a further submit
    // gives false.
    EXPECT_TRUE(create->sending());
    EXPECT_FALSE(create->submit(QStringLiteral("2.0"), QString())) << "a second tap sends nothing";
    // The sheet closes once the site made the version.
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == depth - 1; }));
    // The list goes from two cards to three without a refresh by the test.
    ASSERT_TRUE(waitUntil([&] { return cardNames().size() == 3 && adapter->bloc()->runningCount() == 0; }));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/version")).size(), 1);
    // Name trimmed, blank description left out, unset start date left out, and the release date
    // written as year, month and day.
    EXPECT_EQ(lastBody(QStringLiteral("/rest/api/3/version")),
              QStringLiteral(R"({"projectId":"10000","name":"2.0","releaseDate":"2026-09-01"})"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(adapter->messageText(), QStringLiteral("Version 2.0 created"));
    // The bar shows for four seconds of the app's clock, then goes.
    EXPECT_TRUE(adapter->messageVisible());
    // With the manual clock the limit can be checked to the millisecond: still visible one before
    // it, gone on it.
    clock.advanceMs(ReleasesScreenAdapter::kMessageShownMs - 1);
    EXPECT_TRUE(adapter->messageVisible());
    clock.advanceMs(1);
    EXPECT_FALSE(adapter->messageVisible());
    // The signal comes when the message is shown and again when it goes, hence two.
    EXPECT_EQ(messages.size(), 2);
}

// A refused create: the list stays as it was, the sheet stays open with the
// site's message and sends again.
TEST_P(ReleasesScreenAdapterTest, ARefusedCreateSaysWhyInTheFormAndKeepsTheList)
{
    open();
    // Kept both to compare the list afterwards and to supply a name that the site already has.
    const QStringList before = cardNames();
    ASSERT_FALSE(before.isEmpty());
    adapter->openCreate();
    VersionSheet *create = sheet();
    ASSERT_TRUE(create);
    const int depth = navigator.depth();
    ASSERT_TRUE(create->submit(before.first(), QString()));
    // A refusal ends the sending state, and that is what lets the same sheet submit again below.
    ASSERT_TRUE(waitUntil([&] { return !create->sending(); }));
    EXPECT_EQ(create->error(), QStringLiteral("A version with this name already exists in this project."));
    EXPECT_EQ(navigator.depth(), depth) << "the sheet stays";
    EXPECT_EQ(adapter->kind(), QStringLiteral("ReleasesLoaded"));
    EXPECT_EQ(cardNames(), before);

    ASSERT_TRUE(create->submit(QStringLiteral("9.9"), QString()));
    // The old message goes as soon as the new submit is accepted, before the site has answered.
    EXPECT_TRUE(create->error().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == depth - 1; }));
    ASSERT_TRUE(waitUntil([&] { return cardNames().size() == before.size() + 1; }));
}

TEST_P(ReleasesScreenAdapterTest, TheDatePickerSpansFiveYearsAroundTodayInTheAccountsZone)
{
    // Set before the tab opens. Kiritimati is 14 hours ahead of UTC, so the clock's 23:30 on 31
    // December 2026 is 13:30 on 1 January 2027 there.
    zone = QTimeZone("Pacific/Kiritimati");
    open();
    adapter->openCreate();
    VersionSheet *create = sheet();
    ASSERT_TRUE(create);
    // 23:30 on 31 December in UTC is already 1 January there.
    EXPECT_EQ(create->firstYear(), 2022);
    // Today's year there is 2027, so the span runs from 2022 to 2032. Counted from the UTC date it
    // would run from 2021 to 2031.
    EXPECT_EQ(create->lastYear(), 2032);
    create->openPicker(QStringLiteral("start"));
    // With no start date chosen yet, the picker opens on today in the account's zone.
    EXPECT_EQ(create->pickerInitial(), (QVariantList{2027, 1, 1}));
    // The range is checked by the day and not only by the year: 2 January 2032 is refused,
    // although 2032 is offered, while 1 January is the last day allowed.
    create->pick(2021, 12, 31);
    create->pick(2032, 1, 2);
    EXPECT_FALSE(create->startDate()) << "out of range";
    // The picker is not opened again before this pick, so a refused date leaves it open. An
    // accepted one closes it and picking() becomes empty.
    create->pick(2032, 1, 1);
    EXPECT_EQ(create->startDate(), QDate(2032, 1, 1));
    EXPECT_EQ(create->picking(), QString());
    // The second cancel must not pop the entry below the sheet; a depth of 1 is home alone.
    create->cancel();
    create->cancel();
    EXPECT_EQ(navigator.depth(), 1) << "one close per sheet";
}

TEST_P(ReleasesScreenAdapterTest, EditAndReleaseSheetsSendTheirChangesOnce)
{
    open();
    // Row 1 is version 1.1, which is unreleased, so its actions offer release and not unrelease.
    adapter->openActions(1);
    EXPECT_EQ(top().name, releases_screens::actionsSheetName);
    QStringList rows;
    for (const QVariant &row : top().arguments.value("rows").toList())
        rows << row.toMap().value("action").toString();
    EXPECT_EQ(rows, (QStringList{"edit", "release", "archive", "delete"}));
    EXPECT_EQ(lastEvent("trelliq_releases_actions_menu_opened").value("versionId"), QStringLiteral("10201"));

    // The popped value is the chosen action. Processing events lets the adapter receive it and
    // open the next sheet.
    navigator.pop(QStringLiteral("edit"));
    QCoreApplication::processEvents();
    ASSERT_EQ(top().name, releases_screens::editSheetName);
    VersionSheet *edit = sheet();
    EXPECT_EQ(edit->initialName(), QStringLiteral("1.1"));
    EXPECT_EQ(edit->initialDescription(), QString());
    // The name is sent trimmed. The description was empty and is still blank, so the body holds
    // the name alone.
    EXPECT_TRUE(edit->submit(QStringLiteral(" 1.1.1 "), QStringLiteral("  ")));
    EXPECT_FALSE(edit->submit(QStringLiteral("again"), QString()));
    ASSERT_TRUE(waitUntil([&] { return cardNames().contains("1.1.1") && adapter->bloc()->runningCount() == 0; }));
    EXPECT_EQ(lastBody(QStringLiteral("/rest/api/3/version/10201")), QStringLiteral(R"({"name":"1.1.1"})"));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/version/10201")).size(), 1);

    // The release sheet starts on today in the account's zone for a version without a date.
    adapter->openActions(1);
    navigator.pop(QStringLiteral("release"));
    QCoreApplication::processEvents();
    ASSERT_EQ(top().name, releases_screens::releaseSheetName);
    VersionSheet *release = sheet();
    // The zone is UTC in this test, so today is still 31 December.
    EXPECT_EQ(release->releaseDate(), QDate(2026, 12, 31));
    EXPECT_EQ(release->versionName(), QStringLiteral("1.1.1"));
    // The release sheet has no name or description to hand over; it sends its date together with
    // the released flag.
    EXPECT_TRUE(release->submit());
    EXPECT_FALSE(release->submit());
    ASSERT_TRUE(waitUntil([&] { return card(1).value("statusLabel").toString() == u"Released" && adapter->bloc()->runningCount() == 0; }));
    EXPECT_EQ(lastBody(QStringLiteral("/rest/api/3/version/10201")),
              QStringLiteral(R"({"releaseDate":"2026-12-31","released":true})"));

    // A released version offers Unrelease; an action it does not offer does nothing.
    adapter->openActions(1);
    // The list is used a second time, so the rows of the unreleased version have to go first.
    rows.clear();
    for (const QVariant &row : top().arguments.value("rows").toList())
        rows << row.toMap().value("action").toString();
    EXPECT_EQ(rows, (QStringList{"edit", "unrelease", "archive", "delete"}));
    const int depth = navigator.depth();
    // Release is not among a released version's actions. The pop still closes the actions sheet,
    // hence depth - 1, but no sheet or dialog follows.
    navigator.pop(QStringLiteral("release"));
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.depth(), depth - 1);
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_P(ReleasesScreenAdapterTest, ConfirmationsSendTheirEventOnlyWhenConfirmed)
{
    open();
    // One confirmation: the card's row, the action its sheet is closed with, and the question,
    // message and confirm label the dialog should show.
    struct Case
    {
        int row;
        const char *action;
        const char *question;
        const char *message;
        const char *submit;
    };
    // The order matters: the second case can unarchive row 1 only because the first has archived
    // it. The two also leave version 1.1 unreleased, as checked after the loop.
    const Case cases[] = {
        {1, "archive", "Archive this version?",
         "Are you sure you want to archive this version? You can still access it from archived releases.", "archive"},
        {1, "unarchive", "Unarchive this version?", "Are you sure you want to unarchive this version?", "unarchive"},
        {0, "unrelease", "Mark this version as Unreleased?", "Are you sure you want to mark this version as Unreleased?",
         "mark_unreleased"},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.action);
        // Counts the requests to this card's own version, whatever their method. Two cases share
        // row 1, so each compares with its own starting count and not with zero.
        const auto puts = [&] { return jira->requestsTo(QStringLiteral("/rest/api/3/version/") + card(one.row).value("versionId").toString()).size(); };
        const qsizetype before = puts();
        adapter->openActions(one.row);
        navigator.pop(QString::fromLatin1(one.action));
        ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
        EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
        EXPECT_EQ(dialogs.question(), QString::fromLatin1(one.question));
        EXPECT_EQ(dialogs.message(), QString::fromLatin1(one.message));
        EXPECT_EQ(dialogs.submitLabel(), QString::fromLatin1(one.submit));
        EXPECT_TRUE(dialogs.submitDestructive()) << "the confirm label in the error colour";
        // The dialog is cancelled first, and events are processed before counting so that a
        // request sent by mistake would have had its chance to show.
        dialogs.cancel();
        QCoreApplication::processEvents();
        EXPECT_EQ(puts(), before);
        adapter->openActions(one.row);
        navigator.pop(QString::fromLatin1(one.action));
        ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
        dialogs.submit();
        // Confirming adds exactly one request. Waiting until nothing runs keeps this change from
        // overlapping with the next case.
        ASSERT_TRUE(waitUntil([&] { return puts() == before + 1 && adapter->bloc()->runningCount() == 0; }));
    }
    EXPECT_EQ(lastBody(QStringLiteral("/rest/api/3/version/10200")), QStringLiteral(R"({"released":false})"));
    EXPECT_EQ(card(1).value("statusLabel"), QStringLiteral("Unreleased")) << "archived, then unarchived";

    // Deleting comes last, since it takes away the row the cases above work on.
    adapter->openActions(1);
    navigator.pop(QStringLiteral("delete"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("delete_version_button"));
    EXPECT_EQ(dialogs.question(), QStringLiteral("Delete this version?"));
    EXPECT_TRUE(dialogs.submitDestructive());
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList{"1.0"} && adapter->bloc()->runningCount() == 0; }));
    // This path also got the archive and unarchive requests, so the method of the last one is what
    // shows the delete.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/version/10201")).last().method, "DELETE");
}

TEST_P(ReleasesScreenAdapterTest, ClosedWhileItsLoadIsHeldTheComponentEndsWithTheAnswer)
{
    auto held = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"), fake_jira::Fault::normal().heldBy(held));
    adapter.emplace(*services);
    adapter->setProperty("project", QVariantMap{{"id", "10000"}, {"key", "TRL"}});
    adapter->start();
    // The adapter is closed only once its request is at the site, so the load is certainly still
    // running.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    QPointer<QObject> component(adapter->bloc());
    adapter.reset();
    // Closing the tab does not destroy the component at once: it lives on while its load is
    // unanswered and goes after the answer arrives.
    EXPECT_FALSE(component.isNull());
    held->release();
    EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
}

// The tests above run once for each deployment listed here, and only Cloud is. Their paths are
// written out for version 3 of the REST API, so another deployment would need to answer on the
// same ones.
INSTANTIATE_TEST_SUITE_P(Cloud, ReleasesScreenAdapterTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace

// The reports tab: the page address, the component on the fake Cloud site with
// answers for another board, and the tab's adapter with its tiles and taps.
#include "../issues_list_screen/issue_list_site.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/reports/bloc/reports_bloc.h"
#include "screens/reports/reports_screens.h"
#include "screens/reports/reports_services.h"
#include "screens/reports/view/report_page.h"
#include "screens/reports/view/reports_screen_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <QPointer>

using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

// Checks that the address has one slash after the host whether or not the site's address ends in
// one, and that project key and report key each stay within their own path segment.
TEST(ReportPage, TheAddressJoinsEncodedSegments)
{
    EXPECT_EQ(reportPageUrl(QStringLiteral("https://acme.atlassian.net"), QStringLiteral("ABC"), 12,
                            QStringLiteral("velocityChart")),
              QStringLiteral("https://acme.atlassian.net/jira/software/projects/ABC/boards/12/reports/velocityChart"));
    // Slash, question mark and hash are encoded, so "../x?y#z" becomes "..%2Fx%3Fy%23z": it can
    // neither climb out of the reports path nor start a query or fragment. The dots stay as they
    // are.
    EXPECT_EQ(reportPageUrl(QStringLiteral("https://acme.atlassian.net/"), QStringLiteral("A/B"), 3,
                            QStringLiteral("../x?y#z")),
              QStringLiteral("https://acme.atlassian.net/jira/software/projects/A%2FB/boards/3/reports/..%2Fx%3Fy%23z"));
}

// Gives each test the fake site, a navigator with a home screen, and dialogs. The first test
// drives a bare component and leaves adapter empty; the second goes through the adapter.
class ReportsTest : public IssueListSite
{
protected:
    // The home screen is registered before reset() names it. The stack then starts with one entry,
    // which the depth checks of 1 and 2 count from.
    void SetUp() override
    {
        IssueListSite::SetUp();
        reports_screens::registerScreens(navigator);
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        navigator.reset(QStringLiteral("home"));
        services.emplace(ReportsServices{*api, navigator, dialogs,
                                         [](const QString &, const QString &english) { return english; }});
    }

    // The pointer to the component is taken before the adapter goes, as it cannot be asked
    // afterwards. A QPointer turns null when its object is destroyed, so the wait lets the
    // component end while the navigator and dialogs still exist. Without an adapter the pointer is
    // null from the start and the wait passes at once.
    void TearDown() override
    {
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    static model::Board board(qint64 id)
    {
        model::Board b;
        b.id = id;
        return b;
    }

    // Gives an empty list for any state other than ReportsLoaded. A report without a name still
    // adds an empty string, so the length matches the number of reports.
    static QStringList names(const ReportsState &state)
    {
        QStringList shown;
        if (const auto *loaded = std::get_if<ReportsLoaded>(&state))
            for (const auto &report : loaded->reports)
                shown << report.name.value_or(QString());
        return shown;
    }

    // Members are destroyed in reverse order: the adapter goes first, then the services, and the
    // dialogs and navigator they were given go last.
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::optional<ReportsServices> services;
    std::optional<ReportsScreenAdapter> adapter;
};

TEST_P(ReportsTest, ALateAnswerForThePreviousBoardIsDroppedAndAFailureShowsOnlyTheSameBoardsReports)
{
    BlocPtr<ReportsBloc> bloc = makeBloc<ReportsBloc>(*api);
    // Watches the component beyond bloc.reset(), to show at the end that it is really destroyed.
    QPointer<QObject> closing(bloc.get());
    testing_support::StateRecorder<ReportsBloc> recorder(*bloc);
    bloc->add(GetReportsOfABoardInAProject{board(1)});
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0 && std::holds_alternative<ReportsLoaded>(bloc->state()); }));
    const QStringList three{"Burndown chart", "Velocity chart", "Cumulative flow diagram"};
    EXPECT_EQ(names(bloc->state()), three);

    // The same board failing: its reports stay; another board failing: none.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/reports"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    bloc->add(GetReportsOfABoardInAProject{board(1)});
    // The names are the same before and after this request, so they cannot show that it has ended;
    // the number of states can. The first load gives one state, this request adds ReportsInitial
    // and its outcome (three), and the one for board 2 adds two more (five).
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0 && recorder.states().size() >= 3; }));
    EXPECT_TRUE(std::holds_alternative<ReportsInitial>(recorder.states().at(1)));
    EXPECT_EQ(names(bloc->state()), three);
    // The fault is used up by one request, so a later request for board 2 is answered by the next
    // fault or by the site itself.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/2/reports"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    bloc->add(GetReportsOfABoardInAProject{board(2)});
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0 && recorder.states().size() >= 5; }));
    EXPECT_TRUE(names(bloc->state()).isEmpty());

    // Board 1's answer comes after board 2 was asked: it is dropped.
    auto held = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/reports"), Fault::normal().heldBy(held).times(1));
    // Board 2 answers with a report that board 1 does not have, so the names tell whose answer is
    // shown.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/2/reports"),
                   Fault::answer(FakeResponse::json(R"({"reports":[{"name":"Control chart"}]})")).times(1));
    bloc->add(GetReportsOfABoardInAProject{board(1)});
    // Board 1's request has to be waiting at the site before board 2 is asked, or the order of the
    // two would be left to chance.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    bloc->add(GetReportsOfABoardInAProject{board(2)});
    ASSERT_TRUE(waitUntil([&] { return names(bloc->state()) == QStringList{"Control chart"}; }));
    held->release();
    // Once nothing runs, the released answer has been dealt with. Checking the names earlier would
    // pass even if board 1 were still to overwrite them.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(names(bloc->state()), QStringList{"Control chart"});

    // Closed while an answer is held, it ends when the answer comes.
    auto last = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/2/reports"), Fault::normal().heldBy(last).times(1));
    bloc->add(GetReportsOfABoardInAProject{board(2)});
    ASSERT_TRUE(waitUntil([&] { return last->heldCount() == 1; }));
    // The owner lets go while a request is still open. The component may outlive this line, and
    // the QPointer shows when it is gone.
    bloc.reset();
    last->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

TEST_P(ReportsTest, TilesFadeWhatIsNotApplicableAndATapOpensThePageOrTheReason)
{
    adapter.emplace(*services);
    // Project and board are set before start(), which loads the reports of that board. Both come
    // back in the page address below, as TRL and 1.
    adapter->setProperty("project", QVariantMap{{"key", "TRL"}});
    adapter->setProperty("board", QVariantMap{{"id", 1}});
    adapter->start();
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"ReportsLoaded"; }));
    const QVariantList tiles = adapter->data().value("reports").toList();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0].toMap().value("faded"), false);
    EXPECT_EQ(tiles[1].toMap().value("faded"), true);
    EXPECT_EQ(tiles[1].toMap().value("reason"), QStringLiteral("No sprints"));
    // The third report does not say whether it applies. It is faded like the second but not marked
    // inapplicable, and that mark decides the tap: tile 1 shows its reason, tile 2 opens its page.
    EXPECT_EQ(tiles[2].toMap().value("faded"), true) << "applicable is not said";
    EXPECT_EQ(tiles[2].toMap().value("inapplicable"), false);
    EXPECT_TRUE(tiles[0].toMap().value("image").toString().endsWith(QStringLiteral("/images/reports/burndown.svg")));

    adapter->tapReport(1);
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("No sprints"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Start a sprint to see the velocity of the team."));
    EXPECT_EQ(dialogs.cancelLabel(), QString());
    EXPECT_EQ(navigator.depth(), 1);
    dialogs.submit();

    adapter->tapReport(2);
    // Stops the test if no sheet was pushed, since last() would then be the home entry.
    ASSERT_EQ(navigator.depth(), 2);
    const ScreenEntry &sheet = navigator.entries().last();
    EXPECT_EQ(sheet.name, reports_screens::pageSheetName);
    // A sheet without its title row, kept inside the safe area.
    EXPECT_EQ(sheet.frame.value("showTitleBar"), false);
    EXPECT_EQ(sheet.frame.value("useSafeArea"), true);
    const QString url = sheet.arguments.value("url").toString();
    EXPECT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:"))) << url.toStdString();
    // The port is read from the running site, so nothing here depends on a fixed one.
    EXPECT_TRUE(url.endsWith(QStringLiteral(":%1/jira/software/projects/TRL/boards/1/reports/cumulativeFlowDiagram")
                                 .arg(jira->baseUrl().port())))
        << url.toStdString();
    EXPECT_EQ(sheet.arguments.value("title"), QStringLiteral("Cumulative flow diagram"));
    // There are tiles 0 to 2 only; a tap on an index past them does nothing.
    adapter->tapReport(9);
    EXPECT_EQ(navigator.depth(), 2);
}

// The suite takes a deployment as its parameter and is run for Cloud alone.
INSTANTIATE_TEST_SUITE_P(Cloud, ReportsTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace

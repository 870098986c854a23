/*
 * Drives the board, sprint, backlog, epic and report calls against a fake site and checks both
 * directions: the request that leaves and the record or error that comes back. SetUp puts the
 * board routes on the site, a test awaits a call, then it reads the site's recorded requests or
 * the awaited result. Tests that need another answer change the shared board state, put a route of
 * their own over the installed one, or add a fault. Paging gets the closest look, because page
 * sizes and the way a list ends differ between the resources. The whole suite is instantiated over
 * the values of bothSites().
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/boards/boards_revamp_api_calls.h"
#include "network/extensions/boards/reports_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/board_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;

namespace {

// The three call objects are built from the base's api, which exists by then because a base is
// constructed before the members of the derived class. Their requests end up in the same site log,
// so a test may mix them freely.
class BoardsApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        // The base goes first, because the next statement already dereferences its site.
        FamilySitesTest::SetUp();
        boards = fake_jira::BoardRoutes::install(*site);
    }

    // Sets just the id and the type. The type decides the query of getBoardIssues: "scrum" adds
    // "sprint in openSprints()", while "kanban" sends the caller's JQL alone.
    static Board board(qint64 id, const char *type)
    {
        Board board;
        board.id = id;
        board.type = QString::fromLatin1(type);
        return board;
    }
    // The key is optional on purpose: std::nullopt builds an issue without one, which the rank row
    // with the keyless issue needs.
    static Issue issue(const char *id, std::optional<QString> key)
    {
        Issue issue;
        issue.id = QString::fromLatin1(id);
        issue.key = std::move(key);
        return issue;
    }

    BoardsApiCalls older{api};
    BoardsRevampApiCalls agile{api};
    ReportsApiCalls reports{api};
    // Handle to the state behind the installed routes. Tests set issueCount through it after
    // SetUp, and the routes page their answers by the new count.
    std::shared_ptr<fake_jira::AgileBoards> boards;
};

// Each row pairs one call with the request it has to send. The awaited answers are thrown away
// here; AnswersAreReadIntoTheirRecords looks at those.
TEST_P(BoardsApiCallsTest, EachCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        // Takes the fixture as an argument, so the rows can reach its call objects without
        // capturing this. Rows that need the local issues or project capture them by value.
        std::function<void(BoardsApiCallsTest &)> call;
        QByteArray method;
        // Written in decoded form, with plain spaces and ampersands, so a row shows what the
        // server understands and not how the client escaped it.
        QByteArray cloudTarget;
        // Left empty when both deployments share one address. The quick filters row is the one
        // that fills it.
        QByteArray dataCenterTarget = {};
        const char *body = nullptr;
    };
    Project project;
    project.key = QStringLiteral("TRL");
    // Id and key differ, so a row shows which of the two travels: the transition calls put 20001
    // in the address, while flag and rank put TRL-1 in the body.
    const Issue first = issue("20001", QString("TRL-1"));
    // Serves as the neighbour in the rank rows. "rank after beats before" passes it as the issue
    // to rank after and first as the issue to rank before; the body then names TRL-2 in
    // rankAfterIssue and has no rankBeforeIssue.
    const Issue second = issue("20002", QString("TRL-2"));
    // An issue without a key keeps its place in the rank body as an empty string: {first, keyless}
    // becomes ["TRL-1",""], so the list sent is as long as the list given.
    const Issue keyless = issue("20009", std::nullopt);
    // Optional parts are treated in different ways, and the rows pin each one. Empty JQL on a
    // sprint or backlog call drops the jql item, and on a scrum board leaves the open sprints
    // clause alone; given JQL is joined to that clause with " and ". An absent rank neighbour is
    // left out of the body, but an absent rank field is still sent, as null.
    const Case cases[] = {
        {"board list", [](auto &t) { await(t.older.getBoards()); }, "GET", "/rest/greenhopper/1.0/rapidviews/viewsData"},
        {"board menu", [](auto &t) { await(t.older.getRecentBoards()); }, "GET",
         "/rest/api/1.0/menus/greenhopper_menu?inAdminMode=tr"},
        {"board data", [](auto &t) { await(t.older.getBoardData(1)); }, "GET",
         "/rest/greenhopper/1.0/xboard/work/allData.json?rapidViewId=1"},
        {"backlog data", [](auto &t) { await(t.older.getBacklogData(1)); }, "GET",
         "/rest/greenhopper/1.0/xboard/plan/backlog/data.json?rapidViewId=1"},
        {"scrum board issues", [](auto &t) { await(t.agile.getBoardIssues(board(1, "scrum"), "")); }, "GET",
         "/rest/agile/1.0/board/1/issue?maxResults=200&jql=sprint in openSprints()"},
        {"scrum board issues with JQL",
         [](auto &t) { await(t.agile.getBoardIssues(board(1, "scrum"), "type = Bug & x")); }, "GET",
         "/rest/agile/1.0/board/1/issue?maxResults=200&jql=sprint in openSprints() and type = Bug & x"},
        {"kanban board issues with JQL", [](auto &t) { await(t.agile.getBoardIssues(board(2, "kanban"), "type = Bug")); },
         "GET", "/rest/agile/1.0/board/2/issue?maxResults=200&jql=type = Bug"},
        {"sprint issues", [](auto &t) { await(t.agile.getBoardIssuesForSprint(1, "", 37)); }, "GET",
         "/rest/agile/1.0/board/1/sprint/37/issue"},
        {"sprint issues with JQL", [](auto &t) { await(t.agile.getBoardIssuesForSprint(1, "a=b", 37)); }, "GET",
         "/rest/agile/1.0/board/1/sprint/37/issue?jql=a=b"},
        {"backlog issues", [](auto &t) { await(t.agile.getBacklogIssues(1, "")); }, "GET", "/rest/agile/1.0/board/1/backlog"},
        {"backlog issues with JQL", [](auto &t) { await(t.agile.getBacklogIssues(1, "type = Bug")); }, "GET",
         "/rest/agile/1.0/board/1/backlog?jql=type = Bug"},
        {"quick filters", [](auto &t) { await(t.agile.getBoardQuickFilters(1)); }, "GET",
         "/rest/agile/1.0/board/1/quickfilter", "/rest/greenhopper/1.0/xboard/config.json?rapidViewId=1"},
        {"active sprints", [](auto &t) { await(t.agile.getBoardSprints(1)); }, "GET",
         "/rest/agile/1.0/board/1/sprint?state=active"},
        {"backlog sprints", [](auto &t) { await(t.agile.getBoardSprints(1, true)); }, "GET",
         "/rest/agile/1.0/board/1/sprint?state=active,future"},
        {"scrum check", [](auto &t) { await(t.agile.checkIfBoardIsScrum(1)); }, "GET", "/rest/agile/1.0/board/1/sprint"},
        {"epics", [](auto &t) { await(t.agile.getBoardEpics(1)); }, "GET", "/rest/agile/1.0/board/1/epic"},
        {"configuration", [](auto &t) { await(t.agile.getBoardConfiguration(1)); }, "GET",
         "/rest/agile/1.0/board/1/configuration"},
        {"boards of a project", [project](auto &t) { await(t.agile.getBoardsForProject(project)); }, "GET",
         "/rest/agile/1.0/board?projectKeyOrId=TRL"},
        {"board transitions", [first](auto &t) { await(t.agile.getBoardIssueTransitions(first)); }, "GET",
         "/rest/greenhopper/1.0/xboard/issue/transitions.json?issueId=20001"},
        {"transitions", [first](auto &t) { await(t.agile.getTransitionsIssueDestinations(first)); }, "GET",
         "/rest/api/2/issue/20001/transitions?expand=transitions.fields"},
        {"flag", [first](auto &t) { await(t.agile.addFlag(first)); }, "POST",
         "/rest/greenhopper/1.0/xboard/issue/flag/flag.json", {}, R"({"issueKeys":["TRL-1"],"flag":true})"},
        {"unflag", [first](auto &t) { await(t.agile.removeFlag(first)); }, "POST",
         "/rest/greenhopper/1.0/xboard/issue/flag/flag.json", {}, R"({"issueKeys":["TRL-1"],"flag":false})"},
        {"rank after beats before",
         [=](auto &t) { await(t.agile.rankIssue({first, keyless}, second, first, 10019)); }, "PUT",
         "/rest/agile/1.0/issue/rank", {},
         R"({"issues":["TRL-1",""],"rankCustomFieldId":10019,"rankAfterIssue":"TRL-2"})"},
        {"rank before", [=](auto &t) { await(t.agile.rankIssue({first}, std::nullopt, second, 10019)); }, "PUT",
         "/rest/agile/1.0/issue/rank", {}, R"({"issues":["TRL-1"],"rankCustomFieldId":10019,"rankBeforeIssue":"TRL-2"})"},
        {"rank alone", [=](auto &t) { await(t.agile.rankIssue({first}, std::nullopt, std::nullopt, 10019)); }, "PUT",
         "/rest/agile/1.0/issue/rank", {}, R"({"issues":["TRL-1"],"rankCustomFieldId":10019})"},
        {"rank without a rank field",
         [=](auto &t) { await(t.agile.rankIssue({first}, std::nullopt, std::nullopt, std::nullopt)); }, "PUT",
         "/rest/agile/1.0/issue/rank", {}, R"({"issues":["TRL-1"],"rankCustomFieldId":null})"},
        {"reports", [](auto &t) { await(t.reports.getReportsOfABoardInAProject(board(1, "scrum"))); }, "GET",
         "/rest/agile/1.0/board/1/reports"},
    };
    // The first lambda runs a row on this fixture, the second turns the row into the request
    // expected for the deployment being tested.
    expectEachCallSends(cases, [this](const Case &c) { c.call(*this); }, [](const Case &c, bool cloud) {
        // The || binds tighter than the ?:, so the cloud target is taken on Cloud or when no other
        // is given. For the quick filters this yields the quickfilter address on Cloud and
        // config.json on Data Center.
        return ExpectedRequest{c.method, cloud || c.dataCenterTarget.isEmpty() ? c.cloudTarget : c.dataCenterTarget,
                               c.body};
    });
}

// JQL is free text, so characters that have a meaning in a query string must not split it into
// further items.
TEST_P(BoardsApiCallsTest, JqlStaysOneQueryValue)
{
    // A kanban board without JQL ends its query in the ampersand.
    await(agile.getBoardIssues(board(2, "kanban"), ""));
    EXPECT_EQ(target(lastSiteRequest()), "/rest/agile/1.0/board/2/issue?maxResults=200&");

    await(agile.getBoardIssues(board(2, "kanban"), "summary ~ \"a&b=c\" + d"));
    EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("jql")), QStringLiteral("summary ~ \"a&b=c\" + d"));
    // The two items are maxResults and jql. Sent unescaped, the ampersand inside the quotes would
    // cut the value after "summary ~ "a" and make a third item named b.
    EXPECT_EQ(lastSiteRequest().query.size(), 2);
}

// getBoardIssues asks for 200 issues a page and goes on until it has the total, joining the pages
// into one list. With 450 issues that is 200, 200 and 50, fetched at offsets 0, 200 and 400.
TEST_P(BoardsApiCallsTest, BoardIssuesFetchEveryPage)
{
    boards->issueCount = 450;
    const auto all = await(agile.getBoardIssues(board(1, "scrum"), "type = Bug"));
    // await gives an optional around a Result, so both layers are checked before value() is read.
    // ASSERT leaves the test on failure, which keeps the later lines from dereferencing nothing.
    ASSERT_TRUE(all && all->hasValue());
    ASSERT_EQ(all->value().issues.size(), 450);
    // The last key shows that the pages were appended in order and that the short third page was
    // kept.
    EXPECT_EQ(all->value().issues.last()->key, QStringLiteral("TRL-450"));
    EXPECT_EQ(all->value().total, 450);
    ASSERT_EQ(site->requests().size(), 3);
    // The first page carries no startAt at all, not a zero; the route further down relies on this
    // to tell a first page from a later one.
    EXPECT_FALSE(site->requests().at(0).hasQueryItem(QStringLiteral("startAt")));
    EXPECT_EQ(site->requests().at(1).queryValue(QStringLiteral("startAt")), QStringLiteral("200"));
    EXPECT_EQ(site->requests().at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("400"));
    // Each page has to repeat the same JQL, or its offset would count through a different list.
    for (const auto &request : site->requests())
        EXPECT_EQ(request.queryValue(QStringLiteral("jql")), QStringLiteral("sprint in openSprints() and type = Bug"));

    // A failing later page fails the whole list rather than cutting it short.
    site->route("GET", QStringLiteral("/rest/agile/1.0/board/1/issue"),
                [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    // The first answer claims a total of 450 but holds one issue, which forces a
                    // second request. That one carries startAt and gets the 500.
                    if (request.hasQueryItem(QStringLiteral("startAt")))
                        return fake_jira::FakeResponse::jiraError(500, QStringLiteral("Later page lost"));
                    return fake_jira::FakeResponse::json(
                        R"({"startAt":0,"maxResults":200,"total":450,"issues":[{"id":"1","key":"TRL-1"}]})");
                });
    const auto broken = await(agile.getBoardIssues(board(1, "scrum"), ""));
    // The issue already read from the first page is not handed out as a partial success; the
    // caller sees the error alone.
    ASSERT_TRUE(broken && broken->isError());
    EXPECT_FALSE(broken->error().message.isEmpty());
}

// These two calls send no maxResults, so the page size is the server's and the next offset must
// follow from what arrived. 120 issues come as 50, 50 and 20, which gives no offset, then 50, then
// 100. A client that assumed 200 a page would skip issues here.
TEST_P(BoardsApiCallsTest, BacklogAndSprintIssuesFetchEveryPage)
{
    // The agile resources answer 50 issues a page unless told otherwise.
    boards->issueCount = 120;
    struct Case
    {
        const char *name;
        // Returns the awaited result, unlike the table of plain requests above, because the loop
        // checks the joined list as well as the requests.
        std::function<std::optional<Result<IssueList>>(BoardsApiCallsTest &)> call;
        QString path;
    };
    const Case cases[] = {
        {"backlog", [](auto &t) { return await(t.agile.getBacklogIssues(1, "type = Bug")); },
         QStringLiteral("/rest/agile/1.0/board/1/backlog")},
        {"sprint", [](auto &t) { return await(t.agile.getBoardIssuesForSprint(1, "type = Bug", 37)); },
         QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        site->clearRequests();
        const auto all = c.call(*this);
        ASSERT_TRUE(all && all->hasValue());
        ASSERT_EQ(all->value().issues.size(), 120);
        EXPECT_EQ(all->value().issues.last()->key, QStringLiteral("TRL-120"));
        const auto sent = site->requestsTo(c.path);
        // The count is asserted first, since the reads below index up to the third request.
        ASSERT_EQ(sent.size(), 3);
        EXPECT_FALSE(sent.at(0).hasQueryItem(QStringLiteral("startAt")));
        EXPECT_EQ(sent.at(1).queryValue(QStringLiteral("startAt")), QStringLiteral("50"));
        EXPECT_EQ(sent.at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("100"));
        for (const auto &request : sent)
            EXPECT_EQ(request.queryValue(QStringLiteral("jql")), QStringLiteral("type = Bug"));
    }
}

// Epic pages carry no total in these answers, so the reading ends at isLast. The test also covers
// a server whose isLast never turns true.
TEST_P(BoardsApiCallsTest, EpicsFetchEveryPageUntilTheLast)
{
    site->route("GET", QStringLiteral("/rest/agile/1.0/board/1/epic"),
                [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    // toInt gives 0 for empty text, so a request without startAt begins at epic 0.
                    const int start = request.queryValue(QStringLiteral("startAt")).toInt();
                    boost::json::array values;
                    // Five epics at two a page: start 0 gives 0 and 1, start 2 gives 2 and 3, and
                    // start 4 gives epic 4 alone because the bound is capped at 5.
                    for (int i = start; i < std::min(start + 2, 5); ++i)
                        values.push_back(boost::json::object{{"id", 100 + i},
                                                             {"key", "TRL-E" + std::to_string(i)},
                                                             {"color", boost::json::object{{"key", "color_1"}}}});
                    // isLast is false for starts 0 and 2 (2 and 4 are below 5) and true for start
                    // 4 (6 is not), so exactly three requests are due.
                    const boost::json::object page{{"maxResults", 2}, {"startAt", start}, {"isLast", start + 2 >= 5},
                                                   {"values", values}};
                    return fake_jira::FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(page)));
                });
    const auto epics = await(agile.getBoardEpics(1));
    ASSERT_TRUE(epics && epics->hasValue());
    ASSERT_EQ(epics->value().values.size(), 5);
    EXPECT_EQ(epics->value().values.last().key, QStringLiteral("TRL-E4"));
    const auto sent = site->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/epic"));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("4"));

    // A server that ignores the offset ends the reading instead of looping.
    site->route("GET", QStringLiteral("/rest/agile/1.0/board/1/epic"), [](const auto &, const auto &) {
        // Whatever is asked, the answer is the same first page with isLast false.
        return fake_jira::FakeResponse::json(R"({"startAt":0,"isLast":false,"values":[{"id":1,"key":"TRL-E","color":{"key":"color_1"}}]})");
    });
    site->clearRequests();
    const auto stuck = await(agile.getBoardEpics(1));
    ASSERT_TRUE(stuck && stuck->hasValue());
    EXPECT_EQ(stuck->value().values.size(), 1);
    // The second request gets the first page again, and the reading stops there. The repeated epic
    // is not added a second time, which is why one value remains.
    EXPECT_EQ(site->requests().size(), 2);
}

// Reads the routes' own data through the calls and spot-checks fields from different depths of
// each record.
TEST_P(BoardsApiCallsTest, AnswersAreReadIntoTheirRecords)
{
    // Quick filters come from a different address on each deployment, so both are tried whatever
    // the test parameter is, and both must fill the same record. The last pass leaves the site set
    // to Data Center, so the checks after the loop run in that state; one that needs Cloud has to
    // call setCloud(true) itself.
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        const auto filters = await(agile.getBoardQuickFilters(1));
        ASSERT_TRUE(filters && filters->hasValue());
        ASSERT_EQ(filters->value().quickFilters.size(), 2);
        EXPECT_EQ(filters->value().quickFilters.at(0).query, QStringLiteral("assignee = currentUser()"));
        EXPECT_EQ(filters->value().quickFilters.at(1).name, QStringLiteral("Bugs"));
    }

    // With true the future sprints are asked for too and two come back. The call without the flag,
    // further down, gets the active one alone.
    const auto sprints = await(agile.getBoardSprints(1, true));
    ASSERT_TRUE(sprints && sprints->hasValue());
    ASSERT_EQ(sprints->value().values.size(), 2);
    EXPECT_EQ(sprints->value().values.at(0).goal, QStringLiteral("Ship the board"));
    EXPECT_EQ(sprints->value().values.at(1).state, QStringLiteral("future"));
    const auto active = await(agile.getBoardSprints(1));
    ASSERT_TRUE(active && active->hasValue());
    EXPECT_EQ(active->value().values.size(), 1);

    // A kanban board has no sprints: the error side.
    const auto kanban = await(agile.checkIfBoardIsScrum(2));
    ASSERT_TRUE(kanban && kanban->isError());
    EXPECT_FALSE(kanban->error().message.isEmpty());
    EXPECT_TRUE(await(agile.checkIfBoardIsScrum(1))->hasValue());

    const auto epics = await(agile.getBoardEpics(1));
    ASSERT_TRUE(epics && epics->hasValue());
    ASSERT_EQ(epics->value().values.size(), 1);
    EXPECT_EQ(epics->value().values.at(0).color.key, QStringLiteral("color_4"));

    const auto configuration = await(agile.getBoardConfiguration(1));
    ASSERT_TRUE(configuration && configuration->hasValue());
    // The same field id is expected in the backlog data below. It is the kind of value rankIssue
    // takes as its last argument.
    EXPECT_EQ(configuration->value().rankCustomFieldId(), 10019);
    ASSERT_EQ(configuration->value().columnConfig.columns.size(), 3);
    EXPECT_EQ(configuration->value().columnConfig.columns.at(0).name, QStringLiteral("To Do"));

    Project project;
    project.key = QStringLiteral("TRL");
    const auto ofProject = await(agile.getBoardsForProject(project));
    ASSERT_TRUE(ofProject && ofProject->hasValue());
    ASSERT_EQ(ofProject->value().values.size(), 2);
    EXPECT_EQ(ofProject->value().values.at(1).type, QStringLiteral("kanban"));
    EXPECT_EQ(ofProject->value().isLast, true);

    const auto menu = await(older.getRecentBoards());
    ASSERT_TRUE(menu && menu->hasValue());
    ASSERT_EQ(menu->value().sections.size(), 2);
    EXPECT_EQ(menu->value().sections.at(1).items.at(1).label, QStringLiteral("Support flow"));
    const auto list = await(older.getBoards());
    ASSERT_TRUE(list && list->hasValue());
    EXPECT_EQ(list->value().total, 7);
    ASSERT_EQ(list->value().views.size(), 7);
    EXPECT_EQ(list->value().views.at(6).boardType(), model::BoardType::scrum);
    const auto data = await(older.getBoardData(1));
    ASSERT_TRUE(data && data->hasValue());
    EXPECT_EQ(data->value().issues().size(), 1);
    EXPECT_EQ(data->value().cardColorStrategy, QStringLiteral("issuetype"));
    const auto backlog = await(older.getBacklogData(1));
    ASSERT_TRUE(backlog && backlog->hasValue());
    EXPECT_EQ(backlog->value().rankCustomFieldId, 10019);
    // The backlog's issue list can be absent, so it is asserted before the dereference that
    // follows.
    ASSERT_TRUE(backlog->value().issues);
    EXPECT_EQ(backlog->value().issues->size(), 1);

    const auto transitions = await(agile.getBoardIssueTransitions(issue("20001", QString("TRL-1"))));
    ASSERT_TRUE(transitions && transitions->hasValue());
    ASSERT_EQ(transitions->value().transitions.size(), 1);
    EXPECT_EQ(transitions->value().transitions.at(0).name, QStringLiteral("In Progress"));
    const auto boardReports = await(reports.getReportsOfABoardInAProject(board(1, "scrum")));
    ASSERT_TRUE(boardReports && boardReports->hasValue());
    EXPECT_EQ(boardReports->value().reports.size(), 3);
}

// Three different failures have to arrive through the same error side: a board the site does not
// have, a connection lost before an answer, and a 200 whose body does not fit the record.
TEST_P(BoardsApiCallsTest, FailuresComeBackAsTheErrorModel)
{
    const auto missing = await(agile.getBoardConfiguration(99));
    ASSERT_TRUE(missing && missing->isError());
    EXPECT_FALSE(missing->error().message.isEmpty());
    site->addFault("*", QStringLiteral("/rest/agile/1.0/issue/rank"), fake_jira::Fault::drop());
    const auto dropped = await(agile.rankIssue({issue("1", QString("TRL-1"))}, std::nullopt, std::nullopt, 1));
    ASSERT_TRUE(dropped && dropped->isError());
    // A dropped connection has no HTTP status of its own, and the error model reports 500 for it.
    EXPECT_EQ(dropped->error().statusCode, 500);
    // The epic here lacks the color object, and the page the startAt and isLast, that the epic
    // answers above carry.
    on(*site, QStringLiteral("/rest/agile/1.0/board/1/epic"), Reply{200, R"({"values":[{"id":1,"key":"E-1"}]})"});
    const auto unreadable = await(agile.getBoardEpics(1));
    ASSERT_TRUE(unreadable && unreadable->isError());
    // The HTTP status was 200, yet the error says 500: a body that cannot be read counts as a
    // failure and not as an empty list.
    EXPECT_EQ(unreadable->error().statusCode, 500);
}

// Runs each TEST_P above once per value of bothSites(), with siteName supplying the suffix that
// tells the runs apart in the output.
INSTANTIATE_TEST_SUITE_P(BothSites, BoardsApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace

/*
 * Checks how a list spread over many pages is fetched until it ends, first with PageWalk alone and
 * then through the board, dashboard and project calls. The lone walk is fed by a plain function
 * that turns an offset into ids and paging facts. For the real calls, expectEachCall puts a route
 * on the fake site, has pageBody build the JSON for the offset asked, runs the call and compares
 * the items read, the requests sent and the cut notice. Repeated pages, totals that lie and the
 * ceiling are tried at both levels.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/boards/boards_revamp_api_calls.h"
#include "network/extensions/filters/dashboards_api_calls.h"
#include "network/extensions/page_walk.h"
#include "network/extensions/projects/projects_api_calls.h"

#include "console_capture.h"
#include "support/await.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;

namespace {

// The walk alone, page by page: what the site says and what it sends.
TEST(PageWalkTest, EndsOnTheLastPageOnARepeatOrAStillOffsetAndCutsAtTheCeiling)
{
    struct Page
    {
        QList<int> ids;
        PageFacts facts;
    };
    // Runs one walk to its end: the walk picks the offset, the site function answers it, and take
    // adds the page to the list and says whether to go on. The bound of 1000 pages turns a walk
    // that never stops into a wrong count instead of a hang.
    const auto run = [](std::function<Page(qint64 offset)> site) {
        PageWalk walk(QStringLiteral("test items"));
        QList<int> read;
        int pages = 0;
        bool more = true;
        while (more && pages < 1000) {
            const Page page = site(walk.offset());
            ++pages;
            more = walk.take(read, page.ids, page.facts, [](int id) { return std::optional(QString::number(id)); });
        }
        return std::tuple(read.size(), pages, walk.cut());
    };
    // Ids follow the offset, so ids(10, 3) gives 10, 11 and 12. Pages at the right offsets share
    // no id, and a repeat has to be brought about by the case itself.
    const auto ids = [](qint64 from, int count) {
        QList<int> list;
        for (int i = 0; i < count; ++i)
            list << int(from + i);
        return list;
    };
    struct Case
    {
        const char *name;
        std::function<Page(qint64)> site;
        qsizetype read;
        int pages;
        bool cut;
    };
    // The facts are the page's own offset, the total and the last mark. In the first case the
    // pages at 0, 10 and 20 are read whole, as 20 + 10 passes 25, which makes 30 items. A page
    // from an earlier offset brings new ids but says it starts at 0, so the next offset would be
    // 10 again: its items are kept, 20 in all, and the walk stops. With 300 a page, 33 pages hold
    // 9900 items and the 34th reaches the ceiling. Two pages of 6000 end properly, yet count as
    // cut because items were dropped.
    const Case cases[] = {
        {"the last mark ends it", [&](qint64 at) { return Page{ids(at, 10), {at, std::nullopt, at + 10 >= 25}}; }, 30, 3,
         false},
        {"without a mark the total ends it", [&](qint64 at) { return Page{ids(at, std::min<qint64>(10, 25 - at)), {at, 25, {}}}; },
         25, 3, false},
        {"without mark or total one page is all", [&](qint64 at) { return Page{ids(at, 10), {}}; }, 10, 1, false},
        {"a short page moves the offset by what it held",
         [&](qint64 at) { return Page{ids(at, 3), {at, 9, {}}}; }, 9, 3, false},
        {"the same page again adds nothing and ends it", [&](qint64) { return Page{ids(0, 10), {{}, 1000000, false}}; },
         10, 2, false},
        {"a page from an earlier offset ends it",
         [&](qint64 at) { return Page{ids(at * 7 + 1, 10), {0, 1000000, false}}; }, 20, 2, false},
        {"an empty page ends a total that lies", [&](qint64 at) { return Page{ids(at, at < 30 ? 10 : 0), {at, 1000000, {}}}; },
         30, 4, false},
        {"items stop at the ceiling", [&](qint64 at) { return Page{ids(at, 300), {at, {}, false}}; }, PageWalk::kMaxItems,
         34, true},
        {"pages stop at the ceiling", [&](qint64 at) { return Page{ids(at, 2), {at, {}, false}}; },
         2 * PageWalk::kMaxPages, PageWalk::kMaxPages, true},
        {"a last page over the ceiling is cut too",
         [&](qint64 at) { return Page{ids(at, 6000), {at, 12000, at + 6000 >= 12000}}; }, PageWalk::kMaxItems, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [read, pages, cut] = run(c.site);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(cut, c.cut);
    }
}

// What a misbehaving site answers for the offset asked: ids from `firstId` on.
struct SitePage
{
    // An empty optional leaves its key out of the body, which is a different answer from zero or
    // false.
    std::optional<qint64> startAt;
    int count = 0;
    qint64 firstId = 0;
    std::optional<qint64> total;
    std::optional<bool> isLast;
};

// Decides both the fields of an item and the name of the list that holds the items.
enum class Shape { issues, agile, dashboards, projects };

QByteArray pageBody(Shape shape, const SitePage &page)
{
    boost::json::array items;
    for (int i = 0; i < page.count; ++i) {
        const qint64 id = page.firstId + i;
        const std::string text = std::to_string(id);
        switch (shape) {
        case Shape::issues:
            items.push_back({{"id", text}, {"key", "TRL-" + text}});
            break;
        case Shape::agile:
            // One item serves epics and boards alike, so it carries a color as well as a type. Its
            // id is a number, while the other shapes send theirs as text.
            items.push_back({{"id", id}, {"key", "TRL-" + text}, {"name", "Item " + text}, {"type", "scrum"},
                             {"color", {{"key", "color_1"}}}});
            break;
        case Shape::dashboards:
            items.push_back({{"id", text}, {"name", "Dashboard " + text}});
            break;
        case Shape::projects:
            items.push_back({{"id", text}, {"key", "P" + text}, {"name", "Project " + text}});
            break;
        }
    }
    boost::json::object body;
    if (page.startAt)
        body["startAt"] = *page.startAt;
    if (page.total)
        body["total"] = *page.total;
    if (page.isLast)
        body["isLast"] = *page.isLast;
    body[shape == Shape::issues ? "issues" : shape == Shape::dashboards ? "dashboards" : "values"] = std::move(items);
    return QByteArray::fromStdString(boost::json::serialize(body));
}

// Runs one table of paged calls against a site that misbehaves in a chosen way. A row added to
// calls() goes through all the tests of this fixture.
class PagedCallsTest : public FamilySitesTest
{
public:
    // How many items a call read, and whether it said the list is cut.
    struct Read
    {
        qsizetype items = 0;
        bool cut = false;
    };
    struct Call
    {
        const char *name;
        // Both the route the site answers and the filter for counting requests, so it holds no
        // query.
        QString path;
        Shape shape;
        std::function<std::optional<Result<Read>>(PagedCallsTest &)> run;
        bool cloudOnly = false;
    };

    // The cut is read from a last mark of false: a list that was read to its end must not keep the
    // mark of its first page.
    static Read ofIssues(const IssueList &list) { return {list.issues.size(), list.isLast == false}; }
    template<typename Page>
    static Read ofAgile(const Page &page)
    {
        return {page.values.size(), page.isLast == false};
    }
    // Brings answers of different types down to Read. No answer stays empty and an error passes
    // through unchanged, so the caller can tell the two apart. T is named at the call because it
    // can't be deduced from a lambda or function pointer handed in as a std::function.
    template<typename T>
    static std::optional<Result<Read>> mapped(std::optional<Result<T>> answer, std::function<Read(const T &)> read)
    {
        if (!answer)
            return std::nullopt;
        if (answer->isError())
            return Result<Read>(answer->error());
        return Result<Read>(read(answer->value()));
    }

    static std::vector<Call> calls()
    {
        Board scrum;
        scrum.id = 1;
        scrum.type = QStringLiteral("scrum");
        Project project;
        project.key = QStringLiteral("TRL");
        // A bare list has no place for a last mark, so cut stays false here and the console has to
        // show it.
        const auto listCount = [](const auto &list) { return Read{list.size(), false}; };
        return {
            {"board issues", QStringLiteral("/rest/agile/1.0/board/1/issue"), Shape::issues,
             [scrum](auto &t) { return mapped<IssueList>(await(t.agile.getBoardIssues(scrum, QString())), &ofIssues); }},
            {"sprint issues", QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue"), Shape::issues,
             [](auto &t) { return mapped<IssueList>(await(t.agile.getBoardIssuesForSprint(1, QString(), 37)), &ofIssues); }},
            {"backlog issues", QStringLiteral("/rest/agile/1.0/board/1/backlog"), Shape::issues,
             [](auto &t) { return mapped<IssueList>(await(t.agile.getBacklogIssues(1, QString())), &ofIssues); }},
            {"board epics", QStringLiteral("/rest/agile/1.0/board/1/epic"), Shape::agile,
             [](auto &t) { return mapped<EpicsResponse>(await(t.agile.getBoardEpics(1)), &ofAgile<EpicsResponse>); }},
            {"project boards", QStringLiteral("/rest/agile/1.0/board"), Shape::agile,
             [project](auto &t) {
                 return mapped<BoardsResponse>(await(t.agile.getBoardsForProject(project)), &ofAgile<BoardsResponse>);
             }},
            {"dashboards", QStringLiteral("/rest/api/2/dashboard"), Shape::dashboards,
             [listCount](auto &t) { return mapped<QList<DashboardsModel>>(await(t.dashboards.getDashboards()), listCount); }},
            {"favourite dashboards", QStringLiteral("/rest/api/2/dashboard"), Shape::dashboards,
             [listCount](auto &t) { return mapped<QList<DashboardsModel>>(await(t.dashboards.getFavDashboards()), listCount); }},
            {"Cloud projects", QStringLiteral("/rest/api/3/project/search"), Shape::projects,
             [listCount](auto &t) { return mapped<QList<Project>>(await(t.projects.getListOfProjectsInCloud()), listCount); },
             true},
        };
    }

    // Each call against a site that answers `page(offset asked)`; checks what it read and how often it asked.
    void expectEachCall(const std::function<SitePage(qint64 offset)> &page, qsizetype items, int requests, bool cut)
    {
        for (const Call &call : calls()) {
            if (call.cloudOnly && !onCloud())
                continue;
            SCOPED_TRACE(call.name);
            const Shape shape = call.shape;
            // The handler copies page and shape because the route stays on the site after this
            // round of the loop. It answers the offset the call really sent, so a wrong offset
            // shows up in the items read.
            site->route("GET", call.path, [page, shape](const fake_jira::RecordedRequest &request, const auto &) {
                return fake_jira::FakeResponse::json(pageBody(shape, page(request.queryValue(QStringLiteral("startAt")).toLongLong())));
            });
            // Both dashboard calls use the same path, and a test may run the table twice, so the
            // count starts afresh for each call.
            site->clearRequests();
            // Has to exist before the call runs, or the notice would be printed uncaptured.
            ConsoleCapture console;
            const auto read = call.run(*this);
            // A failure here leaves this helper, so the remaining calls of the table are not
            // tried.
            ASSERT_TRUE(read && read->hasValue()) << (read ? read->error().message.toStdString() : "no answer");
            EXPECT_EQ(read->value().items, items);
            EXPECT_EQ(site->requestsTo(call.path).size(), requests);
            if (cut) {
                EXPECT_TRUE(console.text().contains(QStringLiteral("was cut after"))) << console.text().toStdString();
                // The records that carry a last mark say it too.
                if (call.shape != Shape::dashboards && call.shape != Shape::projects)
                    EXPECT_TRUE(read->value().cut);
            } else {
                EXPECT_FALSE(read->value().cut);
                EXPECT_FALSE(console.text().contains(QStringLiteral("was cut after")));
            }
        }
    }

    // Built after the base fixture, whose api they are given.
    BoardsRevampApiCalls agile{api};
    DashboardsApiCalls dashboards{api};
    ProjectsApiCalls projects{api};
};

TEST_P(PagedCallsTest, ASiteThatRepeatsItsFirstPageIsAskedTwice)
{
    // No offset of its own, a huge total, never the last: the second page adds nothing.
    expectEachCall([](qint64) { return SitePage{std::nullopt, 50, 1, 1000000, false}; }, 50, 2, false);
    // The same page marked as the first: the offset would not move on.
    expectEachCall([](qint64) { return SitePage{0, 50, 1, 1000000, false}; }, 50, 2, false);
}

// The site holds 120 items but claims a million. Offsets 0, 50 and 100 give 50, 50 and 20 items,
// the short page moves the offset to 120, and the fourth request gets an empty page.
TEST_P(PagedCallsTest, ATotalThatLiesEndsOnTheFirstEmptyPage)
{
    expectEachCall(
        [](qint64 at) { return SitePage{at, at < 120 ? int(std::min<qint64>(50, 120 - at)) : 0, at + 1, 1000000, false}; },
        120, 4, false);
}

TEST_P(PagedCallsTest, AListThatNeverEndsIsCutAtTheCeiling)
{
    // Twenty pages of 500 make 10000 items, at which point the walk must stop although the site
    // promises more.
    expectEachCall([](qint64 at) { return SitePage{at, 500, at + 1, 1000000000, false}; }, PageWalk::kMaxItems, 20, true);
}

INSTANTIATE_TEST_SUITE_P(BothSites, PagedCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace

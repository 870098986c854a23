/*
 * Imitates the older board REST and the rank call on top of the issue store. Board reads find the
 * board by id, search the store for its project's issues in rank order and reshape each into a
 * card. Writes change the issues in place: a flag or a new rank set here shows up in the next
 * board read. Ranks live in one custom field of each issue, which the search sorts by and rank
 * rewrites. On a site without a store, reads return seeded answers and writes change nothing.
 */
#include "support/fake_jira/board_data_routes.h"

#include "support/fake_jira/board_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

#include <algorithm>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The number and the key name the same field: clients are told 10019 as rankCustomFieldId, while
// the issues hold the rank under the key. Change both together.
constexpr qint64 kRankField = 10019;
const char *const kRankKey = "customfield_10019";

// Takes null, so the result of if_contains can be passed straight in; an absent member and one
// that is not a string both give an empty text.
QString stringOf(const json::value *value)
{
    return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str()) : QString();
}

// The pointer leads into the board data itself, so it holds only until that data changes. Board
// ids must be stored as signed integers, as as_int64 throws on other kinds.
const json::object *boardWithId(const AgileBoards &boards, qint64 id)
{
    for (const auto &board : boards.data().at("boards").as_array())
        if (board.at("id").as_int64() == id)
            return &board.as_object();
    return nullptr;
}

qint64 boardIdOf(const RecordedRequest &request)
{
    // An absent or non-numeric rapidViewId gives -1; unless a board has that id, the request ends
    // as a 404.
    bool ok = false;
    const qint64 id = request.queryValue(QStringLiteral("rapidViewId")).toLongLong(&ok);
    return ok ? id : -1;
}

// The board's own columns when the seed names them, else the configuration's.
json::array columnsOf(const AgileBoards &boards, const json::object &board)
{
    // JSON member names are texts, so the columns of board 7 are looked up under "7".
    const std::string id = std::to_string(board.at("id").as_int64());
    if (const auto *own = boards.data().if_contains("boardColumns"); own && own->as_object().contains(id))
        return own->as_object().at(id).as_array();
    return boards.data().at("configuration").at("columnConfig").at("columns").as_array();
}

// The store's issues of the board's project for the caller, narrowed by `scope`, by rank.
std::vector<const json::object *> issuesOf(FakeJira &jira, const json::object &board, const RecordedRequest &request,
                                           const QString &scope)
{
    const QString project = QString::fromUtf8(board.at("location").at("projectKey").as_string().c_str());
    // The brackets keep an OR within the scope from reaching past the project. For project TRL and
    // the scope "sprint is EMPTY" the query becomes: project = "TRL" AND (sprint is EMPTY) ORDER
    // BY Rank ASC.
    QString jql = QStringLiteral("project = \"%1\"").arg(project);
    if (!scope.isEmpty())
        jql += QStringLiteral(" AND (%1)").arg(scope);
    auto result = StoreSearch::run(*jira.seed(), jql + QStringLiteral(" ORDER BY Rank ASC"),
                                   {RouteHelpers::caller(jira, request), RouteHelpers::isCloud(jira), jira.now()});
    std::vector<const json::object *> found;
    // Any other outcome of the search leaves the list empty, and the board is then answered
    // without cards.
    if (const auto *subjects = std::get_if<std::vector<StoreSubject>>(&result))
        for (const StoreSubject &subject : *subjects)
            found.push_back(&subject.issue());
    return found;
}

// One issue as the older board REST lists it: its card colour by issue type, its priority as an
// extra card line, its flag.
json::object boardDataIssue(const json::object &issue)
{
    const json::object &fields = issue.at("fields").as_object();
    const QString type = stringOf(fields.if_contains("issuetype") ? fields.at("issuetype").as_object().if_contains("id") : nullptr);
    // The type id modulo 4 picks the colour, so a type keeps its colour on every card: id 10001
    // leaves 1 and gives "#ff5630". An id that is no number counts as 0.
    const char *colours[] = {"#2684ff", "#ff5630", "#36b37e", "#6554c0"};
    // The id changes from text to number here. A status with its category is required, since at
    // throws without it, while summary, flag, priority and assignee may be absent.
    json::object shown{{"id", IssueJson::string(&issue.at("id")).toLongLong()},
                       {"key", issue.at("key")},
                       {"hidden", false},
                       {"typeId", type.toStdString()},
                       {"summary", fields.contains("summary") ? fields.at("summary") : json::value("")},
                       {"statusId", fields.at("status").at("id")},
                       {"done", fields.at("status").at("statusCategory").at("key") == "done"},
                       {"flagged", fields.contains("flagged") && fields.at("flagged") == true},
                       {"color", colours[type.toUInt() % 4]}};
    // The card's pictures, wherever the issue's own point (the site, or another host a test set).
    const auto pictureOf = [&](const char *field, std::initializer_list<const char *> path) {
        // Walks one member deeper per key and stays null once a step fails. For an unassigned
        // issue the assignee is JSON null, not an object, so the walk stops and avatarUrl becomes
        // null.
        const json::value *value = fields.if_contains(field);
        for (const char *key : path)
            value = value && value->is_object() ? value->as_object().if_contains(key) : nullptr;
        return value && value->is_string() ? *value : json::value(nullptr);
    };
    shown["typeUrl"] = pictureOf("issuetype", {"iconUrl"});
    shown["priorityUrl"] = pictureOf("priority", {"iconUrl"});
    shown["avatarUrl"] = pictureOf("assignee", {"avatarUrls", "48x48"});
    // An issue without a priority gets no extraFields member at all, rather than an empty list.
    if (const auto *priority = fields.if_contains("priority"); priority && priority->is_object()) {
        const json::value name = priority->as_object().at("name");
        shown["extraFields"] = json::array{json::object{{"id", "priority"}, {"label", "Priority"}, {"editable", false},
                                                        {"renderer", "html"}, {"html", name}, {"text", name}}};
    }
    return shown;
}

// Keeps the order of the list, which issuesOf has already put in rank order.
json::array boardDataIssues(const std::vector<const json::object *> &issues)
{
    json::array shown;
    for (const json::object *issue : issues)
        shown.push_back(boardDataIssue(*issue));
    return shown;
}

json::object allData(const AgileBoards &boards, const json::object &board, const std::vector<const json::object *> &issues)
{
    const json::value id = board.at("id");
    json::array columns;
    // Column ids are just positions counted from 1, so the second column is 2; they change when
    // the columns are reordered.
    std::int64_t columnId = 1;
    for (const auto &column : columnsOf(boards, board)) {
        // A column without "statuses" keeps an empty list. The ids are copied as stored, just like
        // each card's statusId, so the two can be matched.
        json::array statusIds;
        if (const auto *statuses = column.as_object().if_contains("statuses"))
            for (const auto &status : statuses->as_array())
                statusIds.push_back(status.at("id"));
        columns.push_back(json::object{{"id", columnId++}, {"name", column.at("name")}, {"statusIds", statusIds}});
    }
    // Each of the board's sections except epicData repeats the board id. The issue count and the
    // cards come from the same list and so agree.
    return json::object{
        {"rapidViewId", id},
        {"columnsData", json::object{{"rapidViewId", id}, {"columns", std::move(columns)}}},
        {"swimlanesData", json::object{{"rapidViewId", id}, {"swimlaneStrategy", "none"},
                                       {"customSwimlanesData", json::object{{"swimlanes", json::array()}}}}},
        {"issuesData", json::object{{"rapidViewId", id}, {"issues", boardDataIssues(issues)},
                                    {"projects", json::array{json::object{{"id", board.at("location").at("projectId")}}}},
                                    {"canRelease", true}}},
        {"orderData", json::object{{"rapidViewId", id}, {"rankable", true}, {"rankCustomFieldId", kRankField}}},
        {"sprintsData", json::object{{"rapidViewId", id}, {"canManageSprints", true}}},
        {"etagData", json::object{{"rapidViewId", id}, {"issueCount", issues.size()}}},
        {"epicData", json::object{{"epicsCount", 0}}},
        {"emptyFilterBoard", false},
        {"cardColorStrategy", "issuetype"}};
}

// Gives the issues ranks in the order given: the store orders by them.
void rewriteRanks(const std::vector<json::object *> &ordered)
{
    // Ranks are multiples of 16 in base 36, padded to six digits: the first issue gets
    // "0|i00000g:", the second "0|i00000w:" and the third "0|i00001c:". The fixed width makes text
    // order equal number order.
    int index = 1;
    for (json::object *issue : ordered)
        issue->at("fields").as_object()[kRankKey] =
            QStringLiteral("0|i%1:").arg(index++ * 16, 6, 36, QLatin1Char('0')).toStdString();
}

// Every store issue with a rank, by rank.
std::vector<json::object *> rankedIssues(SeedData &store)
{
    // These point into the store's array, so no issue may be added or removed while the list is in
    // use.
    std::vector<json::object *> ranked;
    for (auto &issue : store.issues)
        if (issue.as_object().at("fields").as_object().contains(kRankKey))
            ranked.push_back(&issue.as_object());
    // Undoes the form written by rewriteRanks: it skips past "|" and the letter after it, drops
    // the final ":" and reads the rest in base 36, so "0|i00000g:" gives 16.
    const auto rankOf = [](const json::object *issue) {
        const QString rank = stringOf(issue->at("fields").as_object().if_contains(kRankKey));
        return rank.mid(rank.indexOf(u'|') + 2).chopped(1).toLongLong(nullptr, 36);
    };
    // Stable, so issues with equal ranks keep their order in the store.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const json::object *a, const json::object *b) { return rankOf(a) < rankOf(b); });
    return ranked;
}

// Moves the listed issues next to the reference issue and renumbers. With A, B, C, D in rank
// order, moving D after B takes D out, leaving A, B, C, then inserts it to give A, B, D, C.
FakeResponse rank(SeedData &store, const json::object &body)
{
    // When the body names both an "after" and a "before" issue, "after" wins.
    const bool after = body.contains("rankAfterIssue");
    const QString reference = stringOf(body.if_contains(after ? "rankAfterIssue" : "rankBeforeIssue"));
    std::vector<json::object *> ranked = rankedIssues(store);
    const json::object *anchor = reference.isEmpty() ? nullptr : store.issue(reference);
    // Checked before any change, so an unknown reference leaves the ranks as they were.
    if (!reference.isEmpty() && !anchor)
        return FakeResponse::jiraError(400, QStringLiteral("Issue %1 does not exist").arg(reference));
    json::array entries;
    bool failed = false;
    std::vector<json::object *> moved;
    for (const auto &key : body.at("issues").as_array()) {
        json::object *issue = store.issue(stringOf(&key));
        // An unknown key is noted and skipped; the remaining issues are still moved.
        if (!issue) {
            failed = true;
            entries.push_back(json::object{{"issueKey", key}, {"status", 404},
                                           {"errors", json::array{"Issue does not exist"}}});
            continue;
        }
        entries.push_back(json::object{{"issueId", IssueJson::string(&issue->at("id")).toLongLong()},
                                       {"issueKey", key}, {"status", 200}});
        // The reference issue itself must not be moved: it would be taken out of the list below
        // and could no longer be found as the place to insert at.
        if (issue != anchor)
            moved.push_back(issue);
    }
    // Without a reference issue the keys are checked and reported, but the order stays.
    if (anchor) {
        // Taking the moved issues out first keeps them from appearing twice, and must precede the
        // find, because erasing would invalidate its iterator. An issue that had no rank is not in
        // the list yet and gets one by being inserted.
        std::erase_if(ranked, [&](json::object *issue) { return std::count(moved.begin(), moved.end(), issue) > 0; });
        auto at = std::find(ranked.begin(), ranked.end(), anchor);
        if (at != ranked.end())
            ranked.insert(after ? at + 1 : at, moved.begin(), moved.end());
        rewriteRanks(ranked);
    }
    // One unknown key is enough for a 207 that lists every issue with its own status, such as 200
    // for one and 404 for another. If all were found, the entries are dropped and the answer is an
    // empty 204.
    if (failed)
        return FakeResponse::json(json::serialize(json::object{{"entries", std::move(entries)}}).c_str(), 207);
    return FakeResponse{204, {}, {}};
}

} // namespace

void BoardDataRoutes::install(FakeJira &jira, std::shared_ptr<AgileBoards> boards)
{
    // The handlers capture by value, and capturing the reference jira that way would copy the
    // whole site; the pointer keeps them on the real one, which must outlive them. The boards are
    // shared, so the handlers keep them alive.
    FakeJira *site = &jira;
    using Handler = std::function<FakeResponse(const RecordedRequest &, const json::object &)>;
    // The older board REST names the board by "rapidViewId"; on a site without a store the
    // seed's answer serves every board.
    const auto ofBoard = [=](const QString &path, const char *seedMember, Handler handler) {
        site->route("GET", path, [=](const RecordedRequest &request, const RouteParams &) {
            // Looked up at each request, so a store set after install takes effect.
            if (!boards->store)
                return RouteHelpers::answer(*site, boards->data().at(seedMember));
            const json::object *board = boardWithId(*boards, boardIdOf(request));
            if (!board)
                return FakeResponse::jiraError(404, QStringLiteral("The board does not exist"));
            return handler(request, *board);
        });
    };
    // The empty scope lists all of the project's issues the search finds for the caller, with no
    // narrowing by sprint or resolution.
    ofBoard(QStringLiteral("/rest/greenhopper/1.0/xboard/work/allData.json"), "allData",
            [=](const RecordedRequest &request, const json::object &board) {
                return RouteHelpers::answer(*site, allData(*boards, board, issuesOf(*site, board, request, {})));
            });
    ofBoard(QStringLiteral("/rest/greenhopper/1.0/xboard/plan/backlog/data.json"), "backlogData",
            [=](const RecordedRequest &request, const json::object &board) {
                // Only unresolved issues outside a sprint belong to the backlog; once an issue is
                // resolved it drops out of the next answer.
                const auto issues = issuesOf(*site, board, request,
                                             QStringLiteral("sprint is EMPTY AND resolution is EMPTY"));
                return RouteHelpers::answer(
                    *site, json::object{{"issues", boardDataIssues(issues)}, {"rankCustomFieldId", kRankField}});
            });
    jira.route("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/issue/transitions.json"),
               [=](const RecordedRequest &request, const RouteParams &) {
                   if (!boards->store)
                       return RouteHelpers::answer(*site, boards->data().at("boardTransitions"));
                   const json::object *issue = boards->store->issue(request.queryValue(QStringLiteral("issueId")));
                   if (!issue)
                       return FakeResponse::jiraError(404, QStringLiteral("Issue does not exist"));
                   json::array transitions;
                   // Each transition is a copy, so adding a member and moving it into the answer
                   // does not touch the list being walked.
                   for (auto transition : IssueView(*boards->store).transitions(*issue)) {
                       json::object &shown = transition.as_object();
                       // Finds the workflow's own entry with the same id; it is null when there is
                       // none, and then hasScreen alone decides.
                       const auto workflowEntry = [&]() -> const json::object * {
                           for (const auto &entry : boards->store->workflow.at("transitions").as_array())
                               if (entry.at("id") == shown.at("id"))
                                   return &entry.as_object();
                           return nullptr;
                       }();
                       // A transition that sets a resolution counts as having a view even without
                       // a screen.
                       const bool view = shown.at("hasScreen") == true
                                         || (workflowEntry && workflowEntry->contains("resolution"));
                       shown["hasTransitionView"] = view;
                       transitions.push_back(std::move(shown));
                   }
                   return RouteHelpers::answer(*site, json::object{{"transitions", std::move(transitions)}});
               });
    jira.route("POST", QStringLiteral("/rest/greenhopper/1.0/xboard/issue/flag/flag.json"),
               [=](const RecordedRequest &request, const RouteParams &) {
                   const auto body = RouteHelpers::body(request);
                   if (!body || !body->is_object() || !body->as_object().contains("issueKeys"))
                       return FakeResponse::jiraError(400, QStringLiteral("issueKeys is required"));
                   // Anything but a JSON true, including an absent flag, clears the flag on the
                   // issues.
                   const bool flag = body->as_object().contains("flag") && body->at("flag") == true;
                   if (boards->store)
                       for (const auto &key : body->at("issueKeys").as_array())
                           if (json::object *issue = boards->store->issue(stringOf(&key)))
                               issue->at("fields").as_object()["flagged"] = flag;
                   return FakeResponse::json("{}");
               });
    jira.route("PUT", QStringLiteral("/rest/agile/1.0/issue/rank"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        // The body is checked before the store, so a malformed call gets 400 on a site without a
        // store too; a well-formed one gets 204 there and changes nothing.
        if (!body || !body->is_object() || !body->as_object().contains("issues") || !body->at("issues").is_array())
            return FakeResponse::jiraError(400, QStringLiteral("issues is required"));
        if (!boards->store)
            return FakeResponse{204, {}, {}};
        return rank(*boards->store, body->as_object());
    });
}

} // namespace fake_jira

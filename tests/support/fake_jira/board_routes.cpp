/*
 * Registers the agile board routes, the older board routes and the board menu on a fake site, all
 * answering from one shared AgileBoards object. Routes with a board id in their path go through a
 * wrapper that looks the board up and answers 404 for an unknown id, so their handlers receive a
 * board that exists. Issue lists take one of two ways: a JQL search when the site has a store, or
 * generated issues counted by issueCount. Handlers hold the shared object and a plain pointer to
 * the site, so they read the data at request time, and the site has to outlive its routes.
 */
#include "support/fake_jira/board_routes.h"

#include "support/fake_jira/board_data_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/sprint_routes.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

#include <QRegularExpression>

#include <algorithm>

namespace fake_jira {

namespace {

namespace json = boost::json;

// Ids are compared as text, so an empty, non-numeric or padded id ("007" for board 7) matches
// nothing and gives null. The result points into the boards array and holds only while that array
// is neither grown nor replaced, so keep it within one request.
const json::object *boardOf(const AgileBoards &boards, const QString &id)
{
    for (const auto &board : boards.data().at("boards").as_array())
        if (QString::number(board.at("id").as_int64()) == id)
            return &board.as_object();
    return nullptr;
}

// The board's own quick filters when the seed names them, else the shared ones.
json::array quickFiltersOf(const AgileBoards &boards, const json::object &board)
{
    // JSON object keys are strings, hence the id as text. An entry that exists but is empty still
    // wins: that board then shows no quick filters instead of the shared ones. The result is a
    // copy, which lets config.json rename members in it.
    const std::string id = std::to_string(board.at("id").as_int64());
    if (const auto *own = boards.data().if_contains("boardQuickFilters"); own && own->as_object().contains(id))
        return own->as_object().at(id).as_array();
    return boards.data().at("quickFilters").as_array();
}

// An absent, empty or non-numeric parameter gives the fallback. A number is returned as it came,
// negative or huge, so a caller that needs a range has to clamp it.
qint64 intQuery(const RecordedRequest &request, const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = request.queryValue(QLatin1String(name)).toLongLong(&ok);
    return ok ? value : fallback;
}

// A page of the generated issues, as the agile REST answers it.
json::object issuePage(const AgileBoards &boards, const RecordedRequest &request)
{
    const qint64 startAt = intQuery(request, "startAt", 0);
    const qint64 maxResults = intQuery(request, "maxResults", 50);
    json::array issues;
    // Issue numbers start at 1 while startAt counts from 0, hence the + 1. With issueCount 3,
    // startAt 2 and maxResults 50, only n = 3 is made: "TRL-3" with id "20003", while "total"
    // stays 3.
    for (qint64 n = startAt + 1; n <= boards.issueCount && n <= startAt + maxResults; ++n)
        issues.push_back(json::object{{"id", std::to_string(20000 + n)},
                                      {"key", "TRL-" + std::to_string(n)},
                                      {"self", "{baseUrl}/rest/agile/1.0/issue/" + std::to_string(20000 + n)},
                                      {"fields", json::object{{"summary", "Board issue " + std::to_string(n)}}}});
    return json::object{{"expand", "schema,names"},
                        {"startAt", startAt},
                        {"maxResults", maxResults},
                        {"total", boards.issueCount},
                        {"issues", std::move(issues)}};
}

// A page of the store's issues on a board: its project's, narrowed by `scope` and by the asked
// query, in rank order unless the query orders them.
FakeResponse storeIssuePage(FakeJira &jira, const json::object &board, const QString &scope, const RecordedRequest &request)
{
    // The ordering has to be cut off before the asked condition is put in parentheses, because JQL
    // takes ORDER BY only at the end of the whole query. The match is case-insensitive and runs
    // over line breaks to the end of the text.
    static const QRegularExpression orderBy(QStringLiteral("\\s*\\border\\s+by\\b.*$"),
                                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString asked = request.queryValue(QStringLiteral("jql"));
    const QRegularExpressionMatch order = orderBy.match(asked);
    // For "status = Done order by created" the ordering is "order by created" and "status = Done"
    // is left as the condition. A query that is only an ordering leaves an empty condition, which
    // adds no clause below.
    const QString ordering = order.hasMatch() ? order.captured(0).trimmed() : QStringLiteral("ORDER BY Rank ASC");
    asked.truncate(order.hasMatch() ? order.capturedStart() : asked.size());
    // The parentheses keep an OR in the scope or the asked query inside its own clause. Since AND
    // binds tighter, "a = 1 OR b = 2" without them would let in issues of other projects. A
    // backlog request may end up as: project = "OPS" AND (sprint is EMPTY AND resolution is EMPTY)
    // AND (status = Done) ORDER BY Rank ASC.
    QStringList clauses{QStringLiteral("project = \"%1\"").arg(QString::fromUtf8(board.at("location").at("projectKey").as_string().c_str()))};
    for (const QString &part : {scope, asked.trimmed()}) {
        if (!part.isEmpty())
            clauses << u'(' + part + u')';
    }
    const QString caller = RouteHelpers::caller(jira, request);
    // Needs a site with a store. The caller checks boards->store first, which install() took from
    // this same seed().
    const SeedData &store = *jira.seed();
    auto result = StoreSearch::run(store, clauses.join(QStringLiteral(" AND ")) + u' ' + ordering,
                                   {caller, RouteHelpers::isCloud(jira), jira.now()});
    if (const auto *error = std::get_if<jql::Error>(&result))
        return FakeResponse::jiraError(400, error->message);
    const auto &found = std::get<std::vector<StoreSubject>>(result);
    const qint64 startAt = std::max<qint64>(0, intQuery(request, "startAt", 0));
    // Zero is allowed and gives an empty page that still carries the total, so a client can ask
    // for the count alone.
    const qint64 maxResults = std::clamp<qint64>(intQuery(request, "maxResults", 50), 0, 1000);
    const IssueQuery query = IssueQuery::fromRequest(request, nullptr, QStringLiteral("*navigable"), caller);
    const IssueView view(store);
    json::array issues;
    // A startAt at or past the number found gives an empty page, not an error. The casts keep the
    // comparison signed.
    for (qint64 i = startAt; i < qint64(found.size()) && qint64(issues.size()) < maxResults; ++i) {
        json::object shown = view.render(found[size_t(i)].issue(), query);
        shown.erase("names");
        shown.erase("schema");
        // The agile REST gives every issue its flag.
        const auto &storedFields = found[size_t(i)].issue().at("fields").as_object();
        // The flag is read from the stored issue, not the rendered one, so it is there even when
        // the asked fields leave it out. A missing flag, or any stored value other than true,
        // shows as false.
        if (auto *fields = shown.if_contains("fields"); fields && fields->is_object())
            fields->as_object()["flagged"] = storedFields.contains("flagged") && storedFields.at("flagged") == true;
        issues.push_back(std::move(shown));
    }
    json::object page{{"expand", "schema,names"}, {"startAt", startAt}, {"maxResults", maxResults},
                      {"total", found.size()}, {"issues", std::move(issues)}};
    return FakeResponse::json(jira.render(std::move(page), QStringLiteral("2")));
}

// Puts a complete list into a single page marked as the last; the request's own paging is not
// consulted. The size is taken before the values are moved out.
json::object agilePage(json::array values)
{
    const auto size = std::int64_t(values.size());
    return json::object{{"maxResults", 50}, {"startAt", 0}, {"total", size}, {"isLast", true},
                        {"values", std::move(values)}};
}

// One page of the boards, as Jira pages them: 50 by default, the last one marked.
json::object boardPage(json::array all, const RecordedRequest &request)
{
    // With 60 matching boards, startAt 0 gives 50 and isLast false (0 + 50 < 60); startAt 50 gives
    // the other 10 and isLast true (50 + 50 >= 60). The lower limit of 1 means a page that starts
    // before the end is never empty, so a client that pages always moves on.
    const qint64 startAt = std::max<qint64>(0, intQuery(request, "startAt", 0));
    const qint64 maxResults = std::clamp<qint64>(intQuery(request, "maxResults", 50), 1, 50);
    json::array values;
    for (qint64 i = startAt; i < qint64(all.size()) && i < startAt + maxResults; ++i)
        values.push_back(all[size_t(i)]);
    const bool last = startAt + maxResults >= qint64(all.size());
    return json::object{{"maxResults", maxResults}, {"startAt", startAt}, {"total", all.size()}, {"isLast", last},
                        {"values", std::move(values)}};
}

// OPS holds many boards: more than one page of them.
void addManyBoards(json::object &agile)
{
    // The data must already hold an OPS board, because the added ones take its location. That
    // location is copied out first, since push_back may move the array's elements.
    json::array &boards = agile.at("boards").as_array();
    json::value location;
    for (const auto &board : boards)
        if (board.at("location").at("projectKey").as_string() == "OPS")
            location = board.at("location");
    int count = 0;
    for (const auto &board : boards)
        count += board.at("location").at("projectKey").as_string() == "OPS" ? 1 : 0;
    // With 2 OPS boards in the data this adds 58, with ids 100 to 157. Once the count is reached,
    // calling it again on the same data adds none. Seeded ids have to stay clear of this range, as
    // boardOf() returns the first match.
    for (int id = 100; count < BoardRoutes::kManyBoards; ++id, ++count)
        boards.push_back(json::object{{"id", id},
                                      {"self", "{baseUrl}/rest/agile/1.0/board/" + std::to_string(id)},
                                      {"name", "Ops board " + std::to_string(id)},
                                      {"type", "kanban"},
                                      {"location", location}});
}

// A board lists its sprints when it is a scrum board or one of its sprints is known (a board
// of another kind with sprints switched on); any other board has none to list.
bool hasSprints(const AgileBoards &boards, const json::object &board)
{
    if (board.at("type").as_string() == "scrum")
        return true;
    const auto &sprints = boards.data().at("sprints").as_array();
    // Sprints of every state count, so a board whose sprints are all closed still has a sprint
    // list.
    return std::any_of(sprints.begin(), sprints.end(),
                       [&](const json::value &sprint) { return sprint.at("originBoardId") == board.at("id"); });
}

// An empty list of states means no filter. States are matched exactly, so an unknown one gives an
// empty list, not an error. Sprints keep the order of the data.
json::array sprintsIn(const AgileBoards &boards, const QString &boardId, const QStringList &states)
{
    json::array sprints;
    for (const auto &sprint : boards.data().at("sprints").as_array()) {
        const bool onBoard = QString::number(sprint.at("originBoardId").as_int64()) == boardId;
        const QString state = QString::fromStdString(std::string(sprint.at("state").as_string()));
        if (onBoard && (states.isEmpty() || states.contains(state)))
            sprints.push_back(sprint);
    }
    return sprints;
}

} // namespace

// Fills the data first and registers the routes after it. The returned pointer is the object the
// handlers hold, so a caller that changes issueCount or the data later changes the following
// answers.
std::shared_ptr<AgileBoards> BoardRoutes::install(FakeJira &jira)
{
    auto boards = std::make_shared<AgileBoards>();
    // The store is borrowed, not owned. When there is one, data() is the store's own agile object,
    // so the boards added next become part of the store; otherwise they go into the copy read from
    // the file.
    boards->store = jira.seed();
    if (!boards->store)
        boards->seed = RouteHelpers::seedFile("boards.json");
    addManyBoards(boards->data());
    // The handlers capture by value, and capturing the reference that way would try to copy the
    // whole site. A pointer keeps them all on the one site.
    FakeJira *site = &jira;
    // The member name is kept as a bare pointer for as long as the route lives, so pass string
    // literals only. The member is looked up on each request, not at registration.
    const auto serveSeed = [=](const QString &path, const char *member) {
        site->route("GET", path, [=](const RecordedRequest &, const RouteParams &) {
            return RouteHelpers::answer(*site, boards->data().at(member));
        });
    };
    // Routes of one board: 404 in Jira's shape for a board that does not exist.
    using BoardHandler = std::function<FakeResponse(const RecordedRequest &, const json::object &, const RouteParams &)>;
    // The path is what follows the board id, empty for the board itself. The handler's board
    // reference is meant for that one call and should not be stored.
    const auto onBoard = [=](const QByteArray &method, const QString &path, BoardHandler handler) {
        site->route(method, QStringLiteral("/rest/agile/1.0/board/{board}") + path,
                    [=](const RecordedRequest &request, const RouteParams &params) {
                        const json::object *board = boardOf(*boards, params.value(QStringLiteral("board")));
                        if (!board)
                            return FakeResponse::jiraError(404, QStringLiteral("The board does not exist"));
                        return handler(request, *board, params);
                    });
    };
    // The issues of a board, its backlog or one sprint: the store's, or numbered stand-ins without one.
    const auto issuesIn = [=](std::function<QString(const RouteParams &)> scope) {
        // The scope is worked out per request because a sprint's scope depends on the path.
        // Without a store it is not used: a board, its backlog and its sprints all answer with the
        // same generated issues.
        return [=](const RecordedRequest &request, const json::object &board, const RouteParams &params) {
            if (boards->store)
                return storeIssuePage(*site, board, scope(params), request);
            return RouteHelpers::answer(*site, issuePage(*boards, request));
        };
    };

    serveSeed(QStringLiteral("/rest/api/1.0/menus/greenhopper_menu"), "menu");
    serveSeed(QStringLiteral("/rest/greenhopper/1.0/rapidviews/viewsData"), "viewsData");
    jira.route("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/config.json"),
               [=](const RecordedRequest &request, const RouteParams &) {
                   // The board is named in the query here, not in the path, so this route can't
                   // use onBoard and does its own lookup and 404.
                   const json::object *board = boardOf(*boards, request.queryValue(QStringLiteral("rapidViewId")));
                   if (!board)
                       return FakeResponse::jiraError(404, QStringLiteral("The board does not exist"));
                   // Data Center names a quick filter's JQL "query".
                   json::array filters = quickFiltersOf(*boards, *board);
                   for (auto &filter : filters)
                       if (auto *jql = filter.as_object().if_contains("jql")) {
                           // The value is copied before the erase, because jql points into the
                           // object and would dangle afterwards.
                           json::value query = *jql;
                           filter.as_object().erase("jql");
                           filter.as_object()["query"] = std::move(query);
                       }
                   const json::object config{{"quickFilters", std::move(filters)}};
                   return RouteHelpers::answer(*site, json::object{{"currentViewConfig", config}});
               });
    jira.route("GET", QStringLiteral("/rest/agile/1.0/board"), [=](const RecordedRequest &request, const RouteParams &) {
        const QString project = request.queryValue(QStringLiteral("projectKeyOrId"));
        json::array matching;
        // A null project keeps every board. The filter runs before paging, so "total" and "isLast"
        // describe the matching boards only.
        for (const auto &board : boards->data().at("boards").as_array())
            if (project.isNull() || board.at("location").at("projectKey").as_string() == project.toStdString())
                matching.push_back(board);
        return RouteHelpers::answer(*site, boardPage(std::move(matching), request));
    });
    // The board itself, as both deployments answer it: 404 for an id that names no board.
    onBoard("GET", QString(), [=](const RecordedRequest &, const json::object &board, const RouteParams &) {
        return RouteHelpers::answer(*site, board);
    });
    onBoard("GET", QStringLiteral("/configuration"), [=](const RecordedRequest &, const json::object &board, const RouteParams &) {
        // Works on a copy of the shared configuration. Only the id, name, type, location and,
        // where the board has its own, the columns are replaced; the rest is the same for every
        // board.
        json::object configuration = boards->data().at("configuration").as_object();
        configuration["id"] = board.at("id");
        configuration["name"] = board.at("name");
        configuration["type"] = board.at("type");
        const json::object &location = board.at("location").as_object();
        const std::string projectId = std::to_string(location.at("projectId").as_int64());
        // Cloud names the project by key or id alone; Data Center gives its key, id, address and name.
        if (RouteHelpers::isCloud(*site))
            configuration["location"] = json::object{{"type", "project"}, {"projectKeyOrId", location.at("projectKey")}};
        else
            configuration["location"] = json::object{{"type", "project"}, {"key", location.at("projectKey")}, {"id", projectId},
                                                     {"self", "{baseUrl}/rest/api/2/project/" + projectId},
                                                     {"name", location.at("projectName")}};
        const std::string id = std::to_string(board.at("id").as_int64());
        // A board's own columns replace the shared list as a whole; the two are not merged.
        if (const auto *own = boards->data().if_contains("boardColumns"); own && own->as_object().contains(id))
            configuration["columnConfig"].as_object()["columns"] = own->as_object().at(id);
        return RouteHelpers::answer(*site, configuration);
    });
    onBoard("GET", QStringLiteral("/quickfilter"), [=](const RecordedRequest &, const json::object &board, const RouteParams &) {
        return RouteHelpers::answer(*site, agilePage(quickFiltersOf(*boards, board)));
    });
    onBoard("GET", QStringLiteral("/epic"), [=](const RecordedRequest &, const json::object &, const RouteParams &) {
        return RouteHelpers::answer(*site, agilePage(boards->data().at("epics").as_array()));
    });
    onBoard("GET", QStringLiteral("/reports"), [=](const RecordedRequest &, const json::object &, const RouteParams &) {
        return RouteHelpers::answer(*site, boards->data().at("reports"));
    });
    onBoard("GET", QStringLiteral("/sprint"), [=](const RecordedRequest &request, const json::object &board,
                                                  const RouteParams &params) {
        // This check comes before the state filter, so a board without sprints gets the 400
        // whatever state is asked. A scrum board that has no sprints yet passes it and gets an
        // empty list.
        if (!hasSprints(*boards, board))
            return FakeResponse::jiraError(400, QStringLiteral("The board does not support sprints"));
        const QString state = request.queryValue(QStringLiteral("state"));
        // Splitting an empty string would give a list with one empty state, which no sprint
        // matches; the empty list lets all sprints through instead.
        const QStringList states = state.isEmpty() ? QStringList() : state.split(QLatin1Char(','));
        return RouteHelpers::answer(*site, agilePage(sprintsIn(*boards, params.value(QStringLiteral("board")), states)));
    });
    // An empty scope adds no clause, so the whole project is searched.
    onBoard("GET", QStringLiteral("/issue"), issuesIn([](const RouteParams &) { return QString(); }));
    onBoard("GET", QStringLiteral("/backlog"), issuesIn([](const RouteParams &) {
                // Jira's backlog: the issues in no open or future sprint.
                return QStringLiteral("sprint is EMPTY AND resolution is EMPTY");
            }));
    // Converting to a number keeps other path text out of the JQL: "12" gives "sprint = 12", and
    // text that is no number gives "sprint = 0".
    onBoard("GET", QStringLiteral("/sprint/{sprint}/issue"), issuesIn([](const RouteParams &params) {
                return QStringLiteral("sprint = %1").arg(params.value(QStringLiteral("sprint")).toLongLong());
            }));
    // Both installers get this same object, so sprints and boards have one source across all the
    // routes.
    SprintRoutes::install(jira, boards);
    BoardDataRoutes::install(jira, boards);
    return boards;
}

} // namespace fake_jira

#include "support/fake_jira/sprint_routes.h"

#include "support/fake_jira/board_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

json::object *sprintOf(AgileBoards &boards, const QString &id)
{
    for (auto &sprint : boards.data().at("sprints").as_array())
        if (QString::number(sprint.at("id").as_int64()) == id)
            return &sprint.as_object();
    return nullptr;
}

bool hasBoard(const AgileBoards &boards, const QString &id)
{
    for (const auto &board : boards.data().at("boards").as_array())
        if (QString::number(board.at("id").as_int64()) == id)
            return true;
    return false;
}

FakeResponse noSprint()
{
    return FakeResponse::json(R"({"errorMessages":["The sprint does not exist","Check the sprint id"],"errors":{}})",
                              404);
}

// Jira's 400 for a body without the member every call of the resource needs.
std::optional<json::object> bodyWith(const RecordedRequest &request, const char *required)
{
    auto body = RouteHelpers::body(request);
    if (!body || !body->is_object() || !body->as_object().contains(required))
        return std::nullopt;
    return body->as_object();
}

void copyMembers(const json::object &from, json::object &to)
{
    for (const auto &member : from)
        to[member.key()] = member.value();
}

} // namespace

void SprintRoutes::install(FakeJira &jira, std::shared_ptr<AgileBoards> boards)
{
    FakeJira *site = &jira;
    auto nextId = std::make_shared<std::int64_t>(100);
    jira.route("POST", QStringLiteral("/rest/greenhopper/1.0/sprint/{board}"),
               [=](const RecordedRequest &request, const RouteParams &params) {
                   const QString board = params.value(QStringLiteral("board"));
                   if (!hasBoard(*boards, board))
                       return FakeResponse::jiraError(404, QStringLiteral("The board does not exist"));
                   auto body = bodyWith(request, "name");
                   if (!body)
                       return FakeResponse::jiraError(400, QStringLiteral("name is required"));
                   json::object sprint{{"id", (*nextId)++}, {"state", "future"}, {"originBoardId", board.toLongLong()}};
                   copyMembers(*body, sprint);
                   // Cloud keeps no dates given on creation.
                   if (RouteHelpers::isCloud(*site)) {
                       sprint.erase("startDate");
                       sprint.erase("endDate");
                   }
                   boards->data().at("sprints").as_array().push_back(sprint);
                   return RouteHelpers::answer(*site, sprint);
               });
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/{sprint}"),
               [=](const RecordedRequest &request, const RouteParams &params) {
                   json::object *sprint = sprintOf(*boards, params.value(QStringLiteral("sprint")));
                   if (!sprint)
                       return noSprint();
                   const auto body = bodyWith(request, "name");
                   if (!body)
                       return FakeResponse::jiraError(400, QStringLiteral("name is required"));
                   copyMembers(*body, *sprint);
                   return RouteHelpers::answer(*site, *sprint);
               });
    jira.route("DELETE", QStringLiteral("/rest/greenhopper/1.0/sprint/{sprint}"),
               [=](const RecordedRequest &, const RouteParams &params) {
                   auto &sprints = boards->data().at("sprints").as_array();
                   const json::object *sprint = sprintOf(*boards, params.value(QStringLiteral("sprint")));
                   if (!sprint)
                       return noSprint();
                   for (auto it = sprints.begin(); it != sprints.end(); ++it)
                       if (&it->as_object() == sprint) {
                           sprints.erase(it);
                           break;
                       }
                   return FakeResponse{204, {}, {}};
               });
    jira.route("POST", QStringLiteral("/rest/agile/1.0/sprint/{sprint}"),
               [=](const RecordedRequest &request, const RouteParams &params) {
                   json::object *sprint = sprintOf(*boards, params.value(QStringLiteral("sprint")));
                   if (!sprint)
                       return noSprint();
                   const auto body = bodyWith(request, "state");
                   if (!body)
                       return FakeResponse::jiraError(400, QStringLiteral("state is required"));
                   copyMembers(*body, *sprint);
                   return RouteHelpers::answer(*site, *sprint);
               });
    // Moves the issues into the sprint, or to the backlog: written to the store's issues.
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/rank"), [boards](const RecordedRequest &request, const RouteParams &) {
        const auto body = bodyWith(request, "idOrKeys");
        if (!body)
            return FakeResponse::jiraError(400, QStringLiteral("idOrKeys is required"));
        const bool toBacklog = body->contains("addToBacklog") && body->at("addToBacklog") == true;
        const json::value *sprintId = body->if_contains("sprintId");
        if (!toBacklog && (!sprintId || !sprintId->is_int64()
                           || !sprintOf(*boards, QString::number(sprintId->as_int64()))))
            return FakeResponse::jiraError(400, QStringLiteral("The sprint does not exist"));
        if (boards->store) {
            for (const auto &key : body->at("idOrKeys").as_array()) {
                json::object *issue = key.is_string() ? boards->store->issue(QString::fromUtf8(key.as_string().c_str())) : nullptr;
                if (!issue)
                    return FakeResponse::jiraError(400, QStringLiteral("The issue does not exist"));
                issue->at("fields").as_object()["customfield_10020"] =
                    toBacklog ? json::value(nullptr) : json::value(json::array{IssueJson::sprint(int(sprintId->as_int64()))});
            }
        }
        return FakeResponse::json(R"({"issuesWereTransitioned":false})");
    });
    const auto epicChange = [](const RecordedRequest &request, const RouteParams &) {
        if (!bodyWith(request, "issueKeys"))
            return FakeResponse::jiraError(400, QStringLiteral("issueKeys is required"));
        return FakeResponse::json("{}");
    };
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/epics/remove"), epicChange);
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/epics/{epic}/add"), epicChange);
}

} // namespace fake_jira

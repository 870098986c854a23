/*
 * Creates, edits, starts and deletes sprints and moves issues between them, all on one AgileBoards
 * object shared by the handlers. A sprint lives in the boards' "sprints" array, and issues in the
 * store carry their own copy of it in customfield_10020. Starting, deleting and moving therefore
 * write to the issues as well when there is a store. Creating, editing and starting prepare a
 * separate object and store it only after the checks pass, so a refused request leaves the sprint
 * data unchanged.
 */
#include "support/fake_jira/sprint_routes.h"

#include "support/fake_jira/board_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace fake_jira {

namespace {

namespace json = boost::json;

// Compares ids as text, so "7" finds sprint 7 while "07" or "abc" finds none. The pointer leads
// into the sprints array and must not be used after a sprint is added or erased.
json::object *sprintOf(AgileBoards &boards, const QString &id)
{
    for (auto &sprint : boards.data().at("sprints").as_array())
        if (QString::number(sprint.at("id").as_int64()) == id)
            return &sprint.as_object();
    return nullptr;
}

// Uses the same text comparison as sprintOf(), so an id that passes is known to be a plain number.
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
    // Only the member's presence is tested; one that is there with a null value passes.
    if (!body || !body->is_object() || !body->as_object().contains(required))
        return std::nullopt;
    return body->as_object();
}

// Anything but a string reads as empty, so a number sent as a date fails to parse instead of
// throwing.
QString textOf(const json::value &value)
{
    return value.is_string() ? QString::fromUtf8(value.as_string().c_str()) : QString();
}

// The older board resource takes dates in the site's own form ("d/MMM/yy h:mm a" on Cloud,
// "yyyy-MM-dd HH:mm" on Data Center) and keeps them in ISO-8601, as the agile resource sends
// them back; the fake reads the form in UTC. False for a date in any other form.
bool keepFormDates(const json::object &body, json::object &sprint, bool cloud)
{
    for (const char *member : {"startDate", "endDate"}) {
        const json::value *date = body.if_contains(member);
        // An absent or null date leaves the one the sprint already has.
        if (!date || date->is_null())
            continue;
        // The C locale keeps month names English on every machine, whatever its own language.
        QDateTime read = QLocale::c().toDateTime(textOf(*date), cloud ? QStringLiteral("d/MMM/yy h:mm A")
                                                                      : QStringLiteral("yyyy-MM-dd HH:mm"));
        // The start date may already be written to `sprint` when the end date fails, so callers
        // pass an object that is not stored yet and drop it on false.
        if (!read.isValid())
            return false;
        // Qt reads a two-digit year as 19xx: "5/Mar/24" arrives as 1924 and becomes 2024. Data
        // Center's form has four digits and needs no shift.
        if (cloud && read.date().year() < 2000)
            read = read.addYears(100);
        // The parsed value is in the machine's local time. Rebuilding it keeps the clock reading
        // and only changes the zone, so "5/Mar/24 9:30 AM" is stored as 2024-03-05T09:30:00.000Z
        // everywhere; a conversion would move the hour.
        read = QDateTime(read.date(), read.time(), QTimeZone::utc());
        sprint[member] = read.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
    }
    return true;
}

FakeResponse refusedStart(const char *message)
{
    json::object answer{{"errorMessages", json::array{message}}, {"errors", json::object{}}};
    return FakeResponse::json(QByteArray::fromStdString(json::serialize(answer)), 400);
}

// Accepts a null pointer, so the result of if_contains() can be passed directly; ISO dates pass
// with or without milliseconds.
bool isSprintDate(const json::value *date)
{
    return date && date->is_string() && QDateTime::fromString(textOf(*date), Qt::ISODateWithMs).isValid();
}

// Whether the issue's sprint field names this sprint.
bool isInSprint(const json::object &issue, std::int64_t sprintId)
{
    // The field is null for an issue in the backlog, which the array test turns into false.
    const json::value *field = issue.at("fields").as_object().if_contains("customfield_10020");
    if (!field || !field->is_array())
        return false;
    for (const auto &sprint : field->as_array())
        if (sprint.is_object() && sprint.as_object().contains("id") && sprint.at("id") == sprintId)
            return true;
    return false;
}

// The sprint as an issue's sprint field shows it.
json::object issueSprint(const json::object &sprint)
{
    // The result is a copy, so later changes to the sprint do not reach issues by themselves.
    // "originBoardId" is shown as "boardId"; both it and the id must exist, while the members
    // below are left out when absent.
    json::object shown{{"id", sprint.at("id")}, {"boardId", sprint.at("originBoardId")}};
    for (const char *member : {"name", "state", "goal", "startDate", "endDate"})
        if (const json::value *value = sprint.if_contains(member))
            shown[member] = *value;
    return shown;
}

} // namespace

void SprintRoutes::install(FakeJira &jira, std::shared_ptr<AgileBoards> boards)
{
    // A by-value capture of the reference would copy the site, so the handlers take this pointer.
    FakeJira *site = &jira;
    // Shared by all copies of the create handler. It only counts up, so the id of a deleted sprint
    // is not handed out again.
    auto nextId = std::make_shared<std::int64_t>(100);
    jira.route("POST", QStringLiteral("/rest/greenhopper/1.0/sprint/{board}"),
               [=](const RecordedRequest &request, const RouteParams &params) {
                   const QString board = params.value(QStringLiteral("board"));
                   if (!hasBoard(*boards, board))
                       return FakeResponse::jiraError(404, QStringLiteral("The board does not exist"));
                   auto body = bodyWith(request, "name");
                   if (!body)
                       return FakeResponse::jiraError(400, QStringLiteral("name is required"));
                   // hasBoard() has matched the text to a numeric id, so toLongLong() cannot fail
                   // here. The state is set to "future" whatever the body says.
                   json::object sprint{{"id", *nextId}, {"state", "future"}, {"originBoardId", board.toLongLong()}};
                   sprint["self"] = "{baseUrl}/rest/agile/1.0/sprint/" + std::to_string(*nextId);
                   for (const char *member : {"name", "goal"})
                       if (const json::value *value = body->if_contains(member))
                           sprint[member] = *value;
                   // Cloud keeps no dates given on creation; Data Center reads them in its form.
                   if (!RouteHelpers::isCloud(*site) && !keepFormDates(*body, sprint, false))
                       return FakeResponse::jiraError(400, QStringLiteral("Invalid date format"));
                   // Advanced only once every check has passed, so a refused request uses up no
                   // id: the first sprint created is 100 and the next 101.
                   ++*nextId;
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
                   // Edits go to a copy, because a bad end date is noticed only after the name,
                   // goal and perhaps the start date have changed.
                   json::object changed = *sprint;
                   for (const char *member : {"name", "goal"})
                       if (const json::value *value = body->if_contains(member))
                           changed[member] = *value;
                   if (!keepFormDates(*body, changed, RouteHelpers::isCloud(*site)))
                       return FakeResponse::jiraError(400, QStringLiteral("Invalid date format"));
                   *sprint = std::move(changed);
                   return RouteHelpers::answer(*site, *sprint);
               });
    jira.route("DELETE", QStringLiteral("/rest/greenhopper/1.0/sprint/{sprint}"),
               [=](const RecordedRequest &, const RouteParams &params) {
                   auto &sprints = boards->data().at("sprints").as_array();
                   const json::object *sprint = sprintOf(*boards, params.value(QStringLiteral("sprint")));
                   if (!sprint)
                       return noSprint();
                   // Read before the erase, after which `sprint` no longer points to this sprint;
                   // the id is still needed to find its issues.
                   const std::int64_t id = sprint->at("id").as_int64();
                   // sprintOf() returned an address inside this same array, so comparing addresses
                   // finds the exact element.
                   for (auto it = sprints.begin(); it != sprints.end(); ++it)
                       if (&it->as_object() == sprint) {
                           sprints.erase(it);
                           // Erasing invalidates the iterator, so the loop must end here.
                           break;
                       }
                   // Its issues go back to the backlog.
                   if (boards->store)
                       for (auto &issue : boards->store->issues)
                           if (isInSprint(issue.as_object(), id))
                               issue.at("fields").as_object()["customfield_10020"] = nullptr;
                   // Success is a 204 with neither headers nor body.
                   return FakeResponse{204, {}, {}};
               });
    // Starts a sprint: Jira refuses one without both dates, a closed one and one while
    // another sprint of its board runs.
    jira.route("POST", QStringLiteral("/rest/agile/1.0/sprint/{sprint}"),
               [=](const RecordedRequest &request, const RouteParams &params) {
                   json::object *sprint = sprintOf(*boards, params.value(QStringLiteral("sprint")));
                   if (!sprint)
                       return noSprint();
                   const auto body = bodyWith(request, "state");
                   if (!body)
                       return FakeResponse::jiraError(400, QStringLiteral("state is required"));
                   json::object started = *sprint;
                   // Null members are skipped, so sending "goal" as null keeps the present goal.
                   for (const char *member : {"state", "name", "goal", "startDate", "endDate"})
                       if (const json::value *value = body->if_contains(member); value && !value->is_null())
                           started[member] = *value;
                   // The checks apply only to a sprint that is about to become active. Sending
                   // "active" to one already running skips them and just takes over the other
                   // members.
                   if (body->at("state") == "active" && sprint->at("state") != "active") {
                       if (sprint->at("state") == "closed")
                           return refusedStart("A closed sprint cannot be started.");
                       // The merged copy is tested, so a date saved by an earlier edit counts as
                       // well as one sent with this request.
                       if (!isSprintDate(started.if_contains("startDate")) || !isSprintDate(started.if_contains("endDate")))
                           return refusedStart("The sprint must have a start date and an end date.");
                       // Only sprints of the same board compete: with one running on board 1, a
                       // second there is refused, while a sprint of board 2 can still start.
                       for (const auto &other : boards->data().at("sprints").as_array())
                           if (&other.as_object() != sprint && other.at("originBoardId") == sprint->at("originBoardId")
                               && other.at("state") == "active")
                               return refusedStart("Another sprint of the board is active.");
                   }
                   *sprint = std::move(started);
                   // The issues' sprint fields show the sprint's new state.
                   if (boards->store)
                       for (auto &issue : boards->store->issues)
                           if (isInSprint(issue.as_object(), sprint->at("id").as_int64()))
                               issue.at("fields").as_object()["customfield_10020"] = json::array{issueSprint(*sprint)};
                   return RouteHelpers::answer(*site, *sprint);
               });
    // Moves the issues into the sprint, or to the backlog: written to the store's issues.
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/rank"), [boards](const RecordedRequest &request, const RouteParams &) {
        // This path also fits the PUT route for "sprint/{sprint}" above. Registered later, it
        // wins; otherwise "rank" would be looked up as a sprint id.
        const auto body = bodyWith(request, "idOrKeys");
        if (!body)
            return FakeResponse::jiraError(400, QStringLiteral("idOrKeys is required"));
        // Only a JSON true counts; a false or a string "true" leaves the request needing a sprint.
        const bool toBacklog = body->contains("addToBacklog") && body->at("addToBacklog") == true;
        const json::value *sprintId = body->if_contains("sprintId");
        // For the backlog the sprint id is not looked at. Otherwise it must be an integer naming
        // an existing sprint, which the write below relies on when it dereferences both pointers.
        if (!toBacklog && (!sprintId || !sprintId->is_int64()
                           || !sprintOf(*boards, QString::number(sprintId->as_int64()))))
            return FakeResponse::jiraError(400, QStringLiteral("The sprint does not exist"));
        // Without a store there are no issues to write, and a valid request just gets the fixed
        // answer.
        if (boards->store) {
            for (const auto &key : body->at("idOrKeys").as_array()) {
                json::object *issue = key.is_string() ? boards->store->issue(QString::fromUtf8(key.as_string().c_str())) : nullptr;
                if (!issue)
                    return FakeResponse::jiraError(400, QStringLiteral("The issue does not exist"));
                // The field is overwritten, not extended, so an issue moved from sprint 100 to 101
                // lists only 101 afterwards.
                issue->at("fields").as_object()["customfield_10020"] =
                    toBacklog ? json::value(nullptr)
                              : json::value(json::array{issueSprint(*sprintOf(*boards, QString::number(sprintId->as_int64())))});
            }
        }
        return FakeResponse::json(R"({"issuesWereTransitioned":false})");
    });
    // Adding to and removing from an epic share this handler, which checks the body and answers
    // with an empty object; no issue is changed and the epic in the path is not read.
    const auto epicChange = [](const RecordedRequest &request, const RouteParams &) {
        if (!bodyWith(request, "issueKeys"))
            return FakeResponse::jiraError(400, QStringLiteral("issueKeys is required"));
        return FakeResponse::json("{}");
    };
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/epics/remove"), epicChange);
    jira.route("PUT", QStringLiteral("/rest/greenhopper/1.0/epics/{epic}/add"), epicChange);
}

} // namespace fake_jira

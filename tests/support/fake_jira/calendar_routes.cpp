/*
 * Answers the calendar's requests and prepares store issues for it to show. install() registers
 * the project statuses, the calendar's field query and a bulk date edit, which submitBulkEdit()
 * queues and bulkProgress() carries out on the third poll. The two bulk handlers share one
 * BulkTasks; the issues and fields live in the site's SeedData, where the registered date fields
 * decide what the query answers. Call seedIssues() before endOnCustomField() if the new issues
 * should end on the custom field, since the latter moves only due dates already present.
 */
#include "support/fake_jira/calendar_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/recorded_request.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QHash>

#include <memory>

namespace fake_jira {

namespace json = boost::json;

// Named, not anonymous: the unity build joins this file with others that have helpers of these names.
namespace calendar_detail {

// Each id ends in the number that is passed to dateField() for the clause and customId, so the two
// have to change together.
const char *const startFieldId = "customfield_10015";
const char *const customEndFieldId = "customfield_10017";

QString textOf(const json::value *value)
{
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string())) : QString();
}

json::object *projectNamed(SeedData &seed, const QString &key)
{
    for (json::value &project : seed.projects)
        if (textOf(project.as_object().if_contains("key")) == key)
            return &project.as_object();
    return nullptr;
}

// Case does not matter here, so "bp-3" finds BP-3, whereas projectNamed() needs the exact key. The
// result points into the store, which lets bulkProgress() write an edit through it.
json::object *issueNamed(SeedData &seed, const QString &key)
{
    for (json::value &issue : seed.issues)
        if (textOf(issue.as_object().if_contains("key")).compare(key, Qt::CaseInsensitive) == 0)
            return &issue.as_object();
    return nullptr;
}

// Looks at the site's registered fields, not at what issues hold, so a field counts as present
// even if no issue has a value for it.
bool hasField(const SeedData &seed, const char *id)
{
    for (const json::value &field : seed.fields)
        if (textOf(field.as_object().if_contains("id")) == QLatin1String(id))
            return true;
    return false;
}

bool hasStartField(const SeedData &seed)
{
    return hasField(seed, startFieldId);
}

// The number gives both the clause and customId: 10015 becomes cf[10015]. The display name is
// listed as a second clause name.
json::object dateField(const char *id, const char *name, int number)
{
    const std::string clause = "cf[" + std::to_string(number) + "]";
    return json::object{{"id", id},
                        {"key", id},
                        {"name", name},
                        {"custom", true},
                        {"orderable", true},
                        {"navigable", true},
                        {"searchable", true},
                        {"clauseNames", json::array{json::value(clause), json::value(name)}},
                        {"schema", json::object{{"type", "date"},
                                                {"custom", "com.atlassian.jira.plugin.system.customfieldtypes:datepicker"},
                                                {"customId", number}}}};
}

json::value graphqlError(const char *message)
{
    return json::object{{"errors", json::array{json::object{{"message", message}}}}, {"data", nullptr}};
}

// One bulk edit: the date and field it writes, and how often its progress was asked.
struct BulkTask
{
    QStringList keys;
    QString fieldId;
    // Kept as the text the client sent and written to the issues unchanged.
    QString date;
    // Settled at submit: true if the site has no store or a key names no issue in it.
    bool fails = false;
    // Moves the task on in place of a clock, so progress depends on the number of requests and not
    // on time.
    int polls = 0;
};

// Nothing here removes a task, so a finished one can still be polled.
struct BulkTasks
{
    QHash<QString, BulkTask> tasks;
    // The first task is 10641, the second 10642; a refused request uses up no id.
    int next = 10641;
};

// A site without a store gives the same 404 as an unknown project key.
FakeResponse statuses(FakeJira &jira, const QString &key)
{
    SeedData *seed = jira.seed();
    json::object *project = seed ? projectNamed(*seed, key) : nullptr;
    if (!project)
        return FakeResponse::jiraError(404, QStringLiteral("No project could be found with key '%1'.").arg(key));
    json::array types;
    for (const json::value &type : project->at("issueTypes").as_array()) {
        const json::object &object = type.as_object();
        // Members the seeded type lacks are filled in, so each entry has the same shape. Each type
        // gets the store's full status list, with no narrowing by type.
        json::object one{{"self", object.contains("self") ? object.at("self") : json::value(nullptr)},
                         {"id", object.contains("id") ? object.at("id") : json::value(nullptr)},
                         {"name", object.contains("name") ? object.at("name") : json::value(nullptr)},
                         {"subtask", object.contains("subtask") ? object.at("subtask") : json::value(false)},
                         {"statuses", seed->statuses}};
        types.push_back(std::move(one));
    }
    return RouteHelpers::answer(jira, std::move(types));
}

FakeResponse calendarQuery(FakeJira &jira, const RecordedRequest &request, const QString &cloudId)
{
    const auto body = RouteHelpers::body(request);
    const json::object *object = body ? body->if_object() : nullptr;
    const json::value *variables = object ? object->if_contains("variables") : nullptr;
    if (!variables || !variables->is_object())
        return RouteHelpers::answer(jira, graphqlError("Variable 'cloudId' has an invalid value."));
    if (textOf(variables->as_object().if_contains("cloudId")) != cloudId)
        return RouteHelpers::answer(jira, graphqlError("The cloud id does not belong to this site"));
    // The start is null until its field is registered, while the end always names a field:
    // duedate, unless the custom end field is registered.
    const bool start = jira.seed() && hasStartField(*jira.seed());
    json::value startField = start ? json::value(json::object{{"fieldId", startFieldId}, {"name", "Start date"}})
                                   : json::value(nullptr);
    const bool customEnd = jira.seed() && hasField(*jira.seed(), customEndFieldId);
    json::object endField = customEnd ? json::object{{"fieldId", customEndFieldId}, {"name", "Target end"}}
                                      : json::object{{"fieldId", "duedate"}, {"name", "Due date"}};
    json::object calendar{{"startDateField", std::move(startField)}, {"endDateField", std::move(endField)}};
    return RouteHelpers::answer(
        jira, json::object{{"data", json::object{{"jira", json::object{{"jiraCalendar", std::move(calendar)}}}}}});
}

// Only checks and queues the edit; no issue changes yet. An unknown key is still answered with 201
// and shows later as a FAILED task.
FakeResponse submitBulkEdit(FakeJira &jira, BulkTasks &tasks, const RecordedRequest &request)
{
    const auto body = RouteHelpers::body(request);
    const json::object *object = body ? body->if_object() : nullptr;
    const json::value *keys = object ? object->if_contains("selectedIssueIdsOrKeys") : nullptr;
    const json::value *edited = object ? object->if_contains("editedFieldsInput") : nullptr;
    const json::value *dates = edited && edited->is_object() ? edited->as_object().if_contains("datePickerFields") : nullptr;
    // The null and type checks stand before the calls that rely on them. Exactly one date field is
    // accepted, as a BulkTask holds only one.
    if (!keys || !keys->is_array() || keys->as_array().empty() || !dates || !dates->is_array()
        || dates->as_array().size() != 1 || !dates->as_array().front().is_object())
        return FakeResponse::jiraError(400, QStringLiteral("The bulk edit needs issues and one date field."));
    const json::object &date = dates->as_array().front().as_object();
    BulkTask task;
    task.fieldId = textOf(date.if_contains("fieldId"));
    const json::value *value = date.if_contains("date");
    task.date = value && value->is_object() ? textOf(value->as_object().if_contains("formattedDate")) : QString();
    if (task.fieldId.isEmpty() || task.date.isEmpty())
        return FakeResponse::jiraError(400, QStringLiteral("The date field needs its id and a formatted date."));
    for (const json::value &key : keys->as_array()) {
        task.keys << textOf(&key);
        // One key without an issue fails the whole task: given BP-1 and an unknown BP-999, BP-1 is
        // not changed either.
        task.fails = task.fails || !jira.seed() || !issueNamed(*jira.seed(), task.keys.last());
    }
    const QString id = QString::number(tasks.next++);
    tasks.tasks.insert(id, task);
    return RouteHelpers::answer(jira, json::object{{"taskId", id.toStdString()}}, 201);
}

// Each request moves the task on: the first poll gives ENQUEUED at 0 percent, the second RUNNING
// at 50, the third and later ones COMPLETE or FAILED at 100.
FakeResponse bulkProgress(FakeJira &jira, BulkTasks &tasks, const QString &id)
{
    auto found = tasks.tasks.find(id);
    if (found == tasks.tasks.end())
        return FakeResponse::jiraError(404, QStringLiteral("The task %1 does not exist.").arg(id));
    // A reference, because the raised count has to stay in the shared map for the next request.
    BulkTask &task = *found;
    ++task.polls;
    QString status = task.polls == 1 ? QStringLiteral("ENQUEUED") : QStringLiteral("RUNNING");
    if (task.polls >= 3) {
        status = task.fails ? QStringLiteral("FAILED") : QStringLiteral("COMPLETE");
        // Only the third poll writes, so asking again about a finished task does not overwrite a
        // later edit of the same field.
        if (task.polls == 3 && !task.fails) {
            // A task that does not fail had each key found at submit, so the lookup is used
            // directly; its issues have to stay in the store until this poll.
            for (const QString &key : task.keys)
                issueNamed(*jira.seed(), key)->at("fields").as_object()[task.fieldId.toStdString()] = task.date.toStdString();
        }
    }
    const int percent = status == u"COMPLETE" || status == u"FAILED" ? 100 : task.polls == 1 ? 0 : 50;
    return RouteHelpers::answer(jira, json::object{{"taskId", id.toStdString()},
                                                   {"status", status.toStdString()},
                                                   {"progressPercent", percent},
                                                   {"totalIssueCount", qint64(task.keys.size())}});
}

} // namespace calendar_detail

using namespace calendar_detail;

void CalendarRoutes::install(FakeJira &jira)
{
    const json::object business = RouteHelpers::seedFile("business_project.json");
    // The business project routes read the same file, so the cloud id "/_edge/tenant_info" sends
    // is the one the calendar query accepts.
    const QString cloudId = QString::fromStdString(std::string(business.at("cloudId").as_string()));
    // The submit and progress handlers both hold this, which keeps it alive after install()
    // returns.
    auto tasks = std::make_shared<BulkTasks>();
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/rest/api/3/project/{key}/statuses"),
               [site](const RecordedRequest &, const RouteParams &params) { return statuses(*site, params.value("key")); });
    // The hash in the path is not looked at; the "operation" query value alone decides.
    jira.route("POST", QStringLiteral("/gateway/api/graphql/pq/{hash}"),
               [site, cloudId](const RecordedRequest &request, const RouteParams &) {
                   if (request.queryValue(QStringLiteral("operation")) != u"ui_jiraCalendarQuery")
                       return RouteHelpers::answer(*site, graphqlError("Unknown persisted query"));
                   return calendarQuery(*site, request, cloudId);
               });
    jira.route("POST", QStringLiteral("/rest/api/3/bulk/issues/fields"),
               [site, tasks](const RecordedRequest &request, const RouteParams &) {
                   return submitBulkEdit(*site, *tasks, request);
               });
    jira.route("GET", QStringLiteral("/rest/api/3/bulk/queue/{taskId}"),
               [site, tasks](const RecordedRequest &, const RouteParams &params) {
                   return bulkProgress(*site, *tasks, params.value("taskId"));
               });
}

// Needs an issue of project BP to copy. Without one no issue is added, though the start field,
// registered first, stays. A further call carries on from the highest key.
void CalendarRoutes::seedIssues(FakeJira &jira, int count)
{
    SeedData *seed = jira.seed();
    if (!seed || count <= 0)
        return;
    // Keeps a second call from registering the field twice.
    if (!hasStartField(*seed))
        seed->fields.push_back(dateField(startFieldId, "Start date", 10015));
    const json::object *pattern = nullptr;
    int last = 0;
    for (const json::value &issue : seed->issues) {
        const json::object &object = issue.as_object();
        if (calendar_detail::textOf(object.at("fields").at("project").as_object().if_contains("key")) != u"BP")
            continue;
        // The first BP issue becomes the pattern, but the loop runs on to find the highest key
        // number.
        pattern = pattern ? pattern : &object;
        const QString key = calendar_detail::textOf(object.if_contains("key"));
        // BP-12 gives 12; a key whose tail is no number gives 0 and cannot raise the maximum.
        last = std::max(last, key.mid(key.indexOf(u'-') + 1).toInt());
    }
    if (!pattern)
        return;
    // Copied ahead of the loop, because push_back on the store's issues can move the element the
    // pointer refers to.
    const json::object copyOf = *pattern;
    const QDate today = jira.now().date();
    // Start days step by 7 and wrap at 61, giving offsets from -30 to 30: n = 0 is 30 days before
    // today, n = 8 is 56 - 30 = 26 days after, n = 9 wraps to 2 - 30 = -28. As 7 and 61 share no
    // factor, 61 issues in a row cover each day once.
    for (int n = 0; n < count; ++n) {
        json::object issue = copyOf;
        const QString id = seed->nextId();
        issue["id"] = id.toStdString();
        issue["self"] = "{baseUrl}/rest/api/{api}/issue/" + id.toStdString();
        issue["key"] = QStringLiteral("BP-%1").arg(last + 1 + n).toStdString();
        json::object &fields = issue.at("fields").as_object();
        fields["summary"] = QStringLiteral("Calendar item %1").arg(n + 1).toStdString();
        // The pattern may be a child issue, and its copies would otherwise all sit under the same
        // parent.
        fields.erase("parent");
        // Spread over the weeks before and after today, so the month and its neighbours hold some.
        const QDate start = today.addDays((n * 7) % 61 - 30);
        // Four kinds take turns: 0 has both dates, 1 only a start, 2 only a due date, 3 neither.
        // The missing ones are set to null so that no date of the pattern remains.
        const int kind = n % 4;
        fields[startFieldId] = kind <= 1 ? json::value(start.toString(Qt::ISODate).toStdString()) : json::value(nullptr);
        // The due date lies n % 5 days after the start day, even where the start itself is not
        // stored. For n = 4 the issue runs from two days before today to two days after; for n = 0
        // it lasts a single day.
        fields["duedate"] = kind == 0 || kind == 2 ? json::value(start.addDays(n % 5).toString(Qt::ISODate).toStdString())
                                                   : json::value(nullptr);
        seed->issues.push_back(std::move(issue));
    }
}

// Works once per store: when the field is already registered it returns at once, so a second call
// cannot replace the moved dates with the nulls left in duedate.
void CalendarRoutes::endOnCustomField(FakeJira &jira)
{
    SeedData *seed = jira.seed();
    if (!seed || calendar_detail::hasField(*seed, customEndFieldId))
        return;
    // From here on hasField() finds the field, and calendarQuery() names it as the end in place of
    // duedate.
    seed->fields.push_back(calendar_detail::dateField(customEndFieldId, "Target end", 10017));
    for (json::value &issue : seed->issues) {
        json::object &fields = issue.at("fields").as_object();
        if (calendar_detail::textOf(fields.at("project").as_object().if_contains("key")) != u"BP")
            continue;
        // Has to run before duedate is cleared, since it reads the date from there; an issue
        // without a due date gets null in both fields.
        fields[customEndFieldId] = fields.contains("duedate") ? fields.at("duedate") : json::value(nullptr);
        fields["duedate"] = nullptr;
    }
}

} // namespace fake_jira

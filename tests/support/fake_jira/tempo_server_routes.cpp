/*
 * Answers Data Center timesheet, planning and Jira preference requests from one in-memory store
 * that belongs to the fake site. installTimesheets registers the Jira reads first, then the Tempo
 * paths through a local wrapper that tests the `installed` flag at request time. A handler takes
 * dates and ids from the query, path or JSON body, has the store filter or build entries, and
 * writes the result in the server shape. Handlers keep plain pointers to the site, the
 * installation and its store; the installation is a child of the site, so these live equally long.
 * Worklogs and plans changed by one request show in the next read.
 */
#include "support/fake_jira/tempo_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

using Params = const RouteParams &;

// A missing or malformed parameter gives an invalid QDate, which sorts before every valid date. As
// a lower bound it therefore lets everything through, and as an upper bound nothing.
QDate queryDate(const RecordedRequest &request, const char *name)
{
    return QDate::fromString(request.queryValue(QString::fromLatin1(name)), Qt::ISODate);
}

QDate bodyDate(const json::value &body, const char *name)
{
    // A body that is no object, an absent member and a member that is not text all end in the same
    // invalid date, so callers need no checks of their own.
    const json::value *value = body.is_object() ? body.as_object().if_contains(name) : nullptr;
    return value && value->is_string() ? QDate::fromString(QString::fromUtf8(value->get_string().c_str()), Qt::ISODate)
                                       : QDate();
}

// The demo user's key; a site without the seed has the same user.
QString seedKey(FakeJira &jira)
{
    const SeedData *seed = jira.seed();
    return seed ? QString::fromUtf8(seed->myself.at("key").as_string().c_str()) : QStringLiteral("JIRAUSER10000");
}

// The Jira permission names a caller may ask for by "permissions".
json::object permission(const std::string &name)
{
    // Just the key follows the request; the other members are the same for any permission, and
    // each one asked for counts as granted.
    return {{"id", "41"}, {"key", name}, {"name", "Log work for others"}, {"type", "PROJECT"},
            {"description", "Log work on behalf of other users"}, {"havePermission", true}};
}

void installJiraReads(FakeJira &jira)
{
    // The handlers run long after this function returns, so they capture pointers by value and not
    // the reference parameter.
    FakeJira *site = &jira;
    TempoInstallation *tempo = &TempoRoutes::installation(jira);
    jira.route("GET", QStringLiteral("/rest/api/2/mypreferences"), [site, tempo](const RecordedRequest &request, Params) {
        // An unset preference differs from an empty one: without a value the answer is 404, while
        // an empty list is answered as {"sections":[]}.
        if (request.queryValue(QStringLiteral("key")) != QLatin1String("issuePickerSections") || !tempo->pickerSections)
            return FakeResponse::jiraError(404, QStringLiteral("No such preference"));
        json::array sections;
        for (const QString &entry : *tempo->pickerSections)
            sections.push_back(json::string(entry.toStdString()));
        // Jira keeps the preference as text.
        return RouteHelpers::answer(*site, json::object{{"key", "issuePickerSections"},
                                                        {"value", json::serialize(json::object{{"sections", sections}})}});
    });
    jira.route("GET", QStringLiteral("/rest/api/2/mypermissions"), [site](const RecordedRequest &request, Params) {
        // SkipEmptyParts makes an absent or empty parameter an empty list, which the next test
        // relies on; a plain split would yield one empty name.
        const QStringList asked = request.queryValue(QStringLiteral("permissions")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Cloud names the permissions it is asked for; Data Center answers them all without.
        if (asked.isEmpty() && RouteHelpers::isCloud(*site))
            return FakeResponse::jiraError(400, QStringLiteral("The 'permissions' query parameter is required."));
        json::object permissions;
        for (const QString &name : asked.isEmpty() ? QStringList{QStringLiteral("PROJECT_LOG_WORK_FOR_OTHERS")} : asked)
            permissions[name.toStdString()] = permission(name.toStdString());
        return RouteHelpers::answer(*site, json::object{{"permissions", permissions}});
    });
    // The options of the work attribute "Ticket", as text in a JSONP wrapper.
    jira.route("GET", QStringLiteral("/rest/fake-lists/1/options"), [](const RecordedRequest &request, Params) {
        // The issue key comes back in the first option, so a test can tell that the key was filled
        // into the attribute's externalUrl: issue=TEMPO-1 offers "TEMPO-1 support" and "Review".
        const QString issue = request.queryValue(QStringLiteral("issue"));
        FakeResponse answer{200, {}, "fn({\"values\":[{\"value\":\"" + issue.toUtf8() + " support\"},{\"value\":\"Review\"}]});"};
        return answer.withHeader("Content-Type", "text/plain");
    });
}

} // namespace

TempoInstallation &TempoRoutes::installation(FakeJira &jira)
{
    // The installation is found again among the site's children, so repeated calls share one
    // store. TempoInstallation has no Q_OBJECT macro, hence dynamic_cast; qobject_cast needs that
    // macro.
    for (QObject *child : jira.children()) {
        if (auto *found = dynamic_cast<TempoInstallation *>(child))
            return *found;
    }
    // The first call fixes the seed week from the site's clock; a later change of that clock does
    // not move it. dayOfWeek runs from 1 (Monday) to 7, so a Wednesday goes back 1 - 3 = -2 days
    // and a Sunday 1 - 7 = -6, both to the Monday of their week.
    const QDate today = jira.now().date();
    // The site becomes the parent and deletes the installation with itself, so the returned
    // reference is valid as long as the site.
    return *new TempoInstallation(today.addDays(1 - today.dayOfWeek()), seedKey(jira), &jira);
}

void TempoRoutes::installTimesheets(FakeJira &jira)
{
    // These go to the site directly and not through the wrapper below, so they still answer when
    // `installed` is false.
    installJiraReads(jira);
    FakeJira *site = &jira;
    TempoInstallation *tempo = &TempoRoutes::installation(jira);
    TempoStore *store = &tempo->store;
    // Only while the add-on is installed (a Cloud site never serves these paths).
    const auto route = [site, tempo](const QByteArray &method, const char *pattern, auto handler) {
        // The flag is read inside the handler, not at registration, so a test can switch the
        // add-on off and on after the routes are set up. The wrapped handler is copied into the
        // closure because the argument is gone by the time a request comes.
        site->route(method, QString::fromLatin1(pattern), [tempo, handler](const RecordedRequest &request, Params params) {
            if (!tempo->installed)
                return FakeResponse::jiraError(404, QStringLiteral("Not found"));
            return handler(request, params);
        });
    };
    // Requests name the user by login name, but worklogs carry the user key. seedKey also supplied
    // the store's worker, so the two compare equal; another name becomes an empty key.
    const auto keyOf = [site](const QString &username) {
        return username == site->login().username ? seedKey(*site) : QString();
    };
    route("GET", "/rest/tempo-timesheets/3/worklogs", [site, store, keyOf](const RecordedRequest &request, Params) {
        json::array found;
        for (const auto &worklog : store->worklogsOf(keyOf(request.queryValue(QStringLiteral("username"))),
                                                     queryDate(request, "dateFrom"), queryDate(request, "dateTo")))
            found.push_back(TempoStore::serverWorklog(worklog));
        return RouteHelpers::answer(*site, found);
    });
    route("POST", "/rest/tempo-timesheets/4/worklogs", [site, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        // The body is tested before an id is drawn, so a refused request leaves both the list and
        // the id counter as they were.
        if (!body || !body->is_object() || !body->as_object().contains("originTaskId"))
            return FakeResponse::jiraError(400, QStringLiteral("Issue is required"));
        // The new entry goes to the end of the list, which is why last() below is the one just
        // made. The answer wraps it in an array of one.
        store->worklogs().append(store->worklogFrom(body->as_object(), store->nextId()));
        return RouteHelpers::answer(*site, json::array{TempoStore::serverWorklog(store->worklogs().last())});
    });
    // Tempo Server names a worklog by its Jira worklog id (its "originId"), as its answers' readers do.
    const auto named = [](const TempoStore::Worklog &worklog, const QString &id) {
        // Either number is accepted: worklog 1001 answers to "1001" and to "21001". The 20000 must
        // match the offset serverWorklog adds for originId and jiraWorklogId.
        return QString::number(worklog.id) == id || QString::number(worklog.id + 20000) == id;
    };
    // Returns a pointer into the store's list, or null if no entry matches. Appending or removing
    // worklogs can invalidate it, so use it within the one request and before any such change.
    const auto worklogAt = [store, named](Params params) -> TempoStore::Worklog * {
        for (auto &worklog : store->worklogs())
            if (named(worklog, params.value(QStringLiteral("id"))))
                return &worklog;
        return nullptr;
    };
    route("GET", "/rest/tempo-timesheets/4/worklogs/{id}", [site, worklogAt](const RecordedRequest &, Params params) {
        const auto *worklog = worklogAt(params);
        return worklog ? RouteHelpers::answer(*site, TempoStore::serverWorklog(*worklog))
                       : FakeResponse::jiraError(404, QStringLiteral("Worklog not found"));
    });
    // One handler is registered for both spellings, with and without the trailing slash.
    for (const char *pattern : {"/rest/tempo-timesheets/4/worklogs/{id}", "/rest/tempo-timesheets/4/worklogs/{id}/"}) {
        route("PUT", pattern, [site, store, worklogAt](const RecordedRequest &request, Params params) {
            auto *worklog = worklogAt(params);
            const auto body = RouteHelpers::body(request);
            // A missing worklog takes precedence: it gives 404 whatever the body holds, and 400 is
            // left for an existing worklog with an unusable body.
            if (!worklog || !body || !body->is_object())
                return FakeResponse::jiraError(worklog ? 400 : 404, QStringLiteral("Worklog not saved"));
            // Copied now because the assignment below overwrites the whole entry.
            const QString worker = worklog->worker;
            // What the body leaves out stays as it was (a move sends only the new start).
            json::object merged = TempoStore::serverWorklog(*worklog);
            // Members of the body replace those of the same name in the stored entry's server
            // form. A move that sends just `started` as "2024-03-12T10:00:00.000" thus keeps, say,
            // 5400 seconds and the issue, as worklogFrom reads these back under the names
            // serverWorklog wrote.
            for (const auto &member : body->as_object())
                merged[member.key()] = member.value();
            *worklog = store->worklogFrom(merged, worklog->id);
            // A body that sends an empty or non-text author would leave the entry without an
            // owner, and worklogsOf would no longer find it for the user. The former author is put
            // back.
            if (worklog->worker.isEmpty())
                worklog->worker = worker;
            return RouteHelpers::answer(*site, json::array{TempoStore::serverWorklog(*worklog)});
        });
    }
    route("DELETE", "/rest/tempo-timesheets/4/worklogs/{id}", [store, named](const RecordedRequest &, Params params) {
        // removeIf returns how many entries went; zero means that no worklog had this id and
        // becomes the 404 below.
        const auto removed = store->worklogs().removeIf([&](const TempoStore::Worklog &worklog) {
            return named(worklog, params.value(QStringLiteral("id")));
        });
        return removed ? FakeResponse{204, {}, {}} : FakeResponse::jiraError(404, QStringLiteral("Worklog not found"));
    });
    route("PUT", "/rest/tempo-timesheets/4/worklogs/{id}/issue/{issueId}",
          [site, worklogAt](const RecordedRequest &, Params params) {
              auto *worklog = worklogAt(params);
              if (!worklog)
                  return FakeResponse::jiraError(404, QStringLiteral("Worklog not found"));
              worklog->issueId = params.value(QStringLiteral("issueId")).toLongLong();
              // Issue ids and keys differ by 10000 here as in the store, so issue 10003 becomes
              // "TEMPO-3".
              worklog->issueKey = QStringLiteral("TEMPO-%1").arg(worklog->issueId - 10000);
              return RouteHelpers::answer(*site, TempoStore::serverWorklog(*worklog));
          });
    route("POST", "/rest/tempo-timesheets/4/private/days/search", [site, store](const RecordedRequest &request, Params) {
        // Without a readable body this is a JSON null, which fails the is_object tests below and
        // leads to an empty list, not an error.
        const auto body = RouteHelpers::body(request).value_or(json::value());
        json::array users;
        // The keys are echoed without a lookup, and each gets the same schedule, since the store
        // keeps one calendar for everybody.
        if (const auto *keys = body.is_object() ? body.as_object().if_contains("userKeys") : nullptr; keys && keys->is_array())
            for (const auto &key : keys->as_array())
                users.push_back(json::object{{"user", key}, {"days", store->schedule(bodyDate(body, "from"), bodyDate(body, "to"))}});
        return RouteHelpers::answer(*site, users);
    });
    route("POST", "/rest/tempo-planning/1/plan/search", [site, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request).value_or(json::value());
        const QDate from = bodyDate(body, "from");
        json::array found;
        // A plan appears once per search, not once per day. Its `day` is the first planned day
        // inside the range: a plan for Tuesday to Wednesday searched from Wednesday reports
        // Wednesday, and searched from Monday reports Tuesday.
        if (const auto *workers = body.is_object() ? body.as_object().if_contains("worker") : nullptr; workers && workers->is_array())
            for (const auto &worker : workers->as_array())
                for (const auto &plan : store->plansOf(QString::fromUtf8(worker.is_string() ? worker.get_string().c_str() : ""),
                                                       from, bodyDate(body, "to")))
                    found.push_back(TempoStore::serverPlan(plan, qMax(plan.start, from)));
        return RouteHelpers::answer(*site, found);
    });
    route("POST", "/rest/tempo-planning/1/plan", [site, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        if (!body || !body->is_object())
            return FakeResponse::jiraError(400, QStringLiteral("No plan"));
        store->plans().append(store->planFrom(body->as_object(), store->nextId()));
        // Outside a search there is no range to clip to, so the plan's own start serves as its
        // `day`.
        return RouteHelpers::answer(*site, TempoStore::serverPlan(store->plans().last(), store->plans().last().start));
    });
    route("PUT", "/rest/tempo-planning/1/plan", [site, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        // The plan's id travels in the body, as "allocationId" (or "id").
        qint64 id = 0;
        // The loop does not stop at the first hit, so a numeric "id" prevails over "allocationId"
        // if both are sent. With neither, id stays 0, which nextId never hands out because it
        // starts at 1001.
        for (const char *key : {"allocationId", "id"})
            if (const auto *value = body && body->is_object() ? body->as_object().if_contains(key) : nullptr; value && value->is_number())
                id = value->to_number<qint64>();
        for (auto &plan : store->plans()) {
            if (plan.id == id) {
                // The plan is replaced as a whole, with no merge as for worklogs: a field missing
                // from the body becomes empty or 0. The body can be dereferenced here because a
                // match needs an id that was read from it.
                plan = store->planFrom(body->as_object(), id);
                return RouteHelpers::answer(*site, TempoStore::serverPlan(plan, plan.start));
            }
        }
        return FakeResponse::jiraError(404, QStringLiteral("Plan not found"));
    });
    route("DELETE", "/rest/tempo-planning/1/allocation/{id}", [store](const RecordedRequest &, Params params) {
        // The allocation id in the path is the plan's own id, compared as text.
        const auto removed = store->plans().removeIf([&params](const TempoStore::Plan &plan) {
            return QString::number(plan.id) == params.value(QStringLiteral("id"));
        });
        return removed ? FakeResponse{204, {}, {}} : FakeResponse::jiraError(404, QStringLiteral("Plan not found"));
    });
    route("GET", "/rest/tempo-core/1/work-attribute", [site](const RecordedRequest &, Params) {
        return RouteHelpers::answer(*site, TempoStore::workAttributes(false));
    });
    for (const char *pattern : {"/rest/tempo-core/1/globalconfiguration", "/rest/tempo-core/1/globalconfiguration/"})
        route("GET", pattern, [site](const RecordedRequest &, Params) {
            return RouteHelpers::answer(*site, TempoStore::globalConfiguration());
        });
    route("POST", "/rest/tempo-timesheets/4/timesheet-approval", [site](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        if (!body || !body->is_object())
            return FakeResponse::jiraError(400, QStringLiteral("No approval"));
        // The store has no approvals, so nothing is kept; the request comes back under "action".
        return RouteHelpers::answer(*site, json::object{{"status", "waiting_for_approval"}, {"action", body->as_object()}});
    });
    route("GET", "/rest/tempo-rest/2.0/planning/supervisors", [site](const RecordedRequest &, Params) {
        // Tempo Server lists the supervisors under "simple-user"; the preselected one is marked.
        const json::array supervisors{json::object{{"userName", "mia"}, {"userKey", "JIRAUSER10100"},
                                                   {"displayName", "Mia Reviewer"}, {"selectedSupervisor", true}},
                                      json::object{{"userName", "noah"}, {"userKey", "JIRAUSER10101"},
                                                   {"displayName", "Noah Lead"}, {"selectedSupervisor", false}}};
        return RouteHelpers::answer(*site, json::object{{"simple-user", supervisors}});
    });
    route("GET", "/rest/tempo-core/1/favorites/issue/", [site, tempo](const RecordedRequest &, Params) {
        json::array favourites;
        // Ids count up by position, as the size is read before the entry is added: the first
        // favourite gets 10001, the second 10002.
        for (const QString &key : tempo->favoriteKeys)
            favourites.push_back(json::object{{"id", 10001 + favourites.size()}, {"key", key.toStdString()}});
        return RouteHelpers::answer(*site, favourites);
    });
    // Tempo's internal issues (meetings, absence) that everyone may log on.
    route("GET", "/rest/tempo-rest/2.0/issues/picker/internal", [site](const RecordedRequest &, Params) {
        const json::array items{json::object{{"id", 10090}, {"key", "TEMPO-9"}, {"name", "Internal meeting"},
                                             {"icon", "/images/icons/issuetypes/task.svg"}}};
        return RouteHelpers::answer(*site, json::object{{"group", json::array{json::object{{"item", items}}}}});
    });
    for (const char *method : {"PUT", "DELETE"})
        route(method, "/rest/tempo-core/1/favorites/issue/{id}", [](const RecordedRequest &, Params) {
            return FakeResponse{204, {}, {}};
        });
}

} // namespace fake_jira

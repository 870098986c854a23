/*
 * Answers HTTP requests from an in-memory Tempo store on two hosts, one for the versioned REST API
 * and one for a favourites list. The constructor builds both hosts and the store and then
 * registers the routes; start() opens the hosts afterwards. An API request passes the token check
 * first, then its handler reads or changes the shared TempoStore, and the result goes out as
 * Cloud-shaped JSON, either alone or cut into a page. The handlers and store() work on one
 * TempoStore, so a change made by a test shows in the next answer and the other way round.
 */
#include "support/fake_jira/fake_tempo_cloud.h"

#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The routes below compare the Authorization header themselves, so requireLogin stays off, and
// their data comes from TempoStore, so no Jira seed is asked for.
FakeJira::Options tempoHostOptions()
{
    FakeJira::Options options;
    options.https = true;
    options.seed = false;
    options.requireLogin = false;
    return options;
}

// Sends the value as it stands: no address placeholder is filled in here, which is why the callers
// pass host->baseUrl() to cloudWorklog() and cloudPlan().
FakeResponse tempoJson(const json::value &value, int status = 200)
{
    return FakeResponse::json(QByteArray::fromStdString(json::serialize(value)), status);
}

FakeResponse unauthorized()
{
    return tempoJson(json::object{{"errors", json::array{json::object{{"message", "Unauthorized"}}}}}, 401);
}

// A missing or malformed date gives an invalid QDate, not an error, and the store receives it like
// that.
QDate dateOf(const RecordedRequest &request, const char *name)
{
    return QDate::fromString(request.queryValue(QString::fromLatin1(name)), Qt::ISODate);
}

/// One page of a list, as Tempo Cloud pages: "offset", "limit" (50) and a "next" address.
FakeResponse page(const FakeJira &host, const RecordedRequest &request, const json::array &all)
{
    // A missing or non-numeric offset becomes 0 through toInt() and a negative one is raised to 0,
    // so the index below never starts under zero.
    const int offset = qMax(0, request.queryValue(QStringLiteral("offset")).toInt());
    const QString asked = request.queryValue(QStringLiteral("limit"));
    // Only an absent or empty limit means 50. Anything else is forced into 1 to 5000, so "0" and
    // "abc" both give pages of one entry.
    const int limit = asked.isEmpty() ? 50 : qBound(1, asked.toInt(), 5000);
    json::array results;
    for (int i = offset; i < int(all.size()) && i < offset + limit; ++i)
        results.push_back(all[std::size_t(i)]);
    // The count is the number of entries on this page, not the length of the whole list.
    json::object metadata{{"count", results.size()}, {"offset", offset}, {"limit", limit}};
    // With 120 entries and no limit asked, offset 0 leads to 50 and offset 50 to 100. At offset
    // 100 the sum 150 is not below 120, so "next" is left out, which marks the last page.
    if (offset + limit < int(all.size())) {
        // The list is built anew for each request, so the address repeats "from" and "to"; without
        // them the next page would be cut from a different range.
        QString next = host.baseUrl().toString() + request.path + QStringLiteral("?from=")
            + request.queryValue(QStringLiteral("from")) + QStringLiteral("&to=") + request.queryValue(QStringLiteral("to"))
            + QStringLiteral("&offset=%1&limit=%2").arg(offset + limit).arg(limit);
        metadata["next"] = next.toStdString();
    }
    return tempoJson(json::object{{"self", (host.baseUrl().toString() + request.path).toStdString()},
                                  {"metadata", metadata},
                                  {"results", results}});
}

} // namespace

FakeTempoCloud::FakeTempoCloud(QDate weekStart)
    : m_api(std::make_unique<FakeJira>(tempoHostOptions()))
    , m_app(std::make_unique<FakeJira>(tempoHostOptions()))
    , m_store(std::make_shared<TempoStore>(weekStart, demoAccountId))
{
    // Runs in the body, once the initializer list has built m_api and m_store, because
    // installApi() captures both.
    installApi();
    m_app->route("GET", QStringLiteral("/rest/tempo-core/1/favorites/issue/"),
                 [](const RecordedRequest &request, const RouteParams &) {
                     // The check is repeated here because the guarding lambda is local to
                     // installApi() and registers on the API host only.
                     if (request.header("Authorization") != "Bearer " + demoToken.toUtf8())
                         return unauthorized();
                     return tempoJson(json::array{json::object{{"id", 10001}, {"key", "TEMPO-1"}}});
                 });
}

void FakeTempoCloud::installApi()
{
    // The handlers hold this host as a raw pointer, so it must live as long as they can be called.
    // The store is captured as a shared_ptr and is kept alive by the handlers themselves.
    FakeJira *host = m_api.get();
    const auto store = m_store;
    using Params = const RouteParams &;
    // Every route first asks for the token; Jira's own credentials are no token here.
    const auto guarded = [host](const QByteArray &method, const char *pattern, auto handler) {
        // The handler is captured by value, since the lambdas passed in are gone once installApi()
        // returns. Both returns below must have the type FakeResponse, as the lambda's return type
        // is deduced from them.
        host->route(method, QString::fromLatin1(pattern), [handler](const RecordedRequest &request, Params params) {
            // The whole header is compared, so another scheme or token gets 401 before the handler
            // can touch the store.
            if (request.header("Authorization") != "Bearer " + demoToken.toUtf8())
                return unauthorized();
            return handler(request, params);
        });
    };
    guarded("GET", "/4/worklogs/user/{accountId}", [host, store](const RecordedRequest &request, Params params) {
        json::array all;
        // The account and the dates narrow the list before page() cuts it, so an offset counts
        // entries of this user and range, not of the whole store.
        for (const auto &worklog : store->worklogsOf(params.value(QStringLiteral("accountId")), dateOf(request, "from"),
                                                    dateOf(request, "to")))
            all.push_back(TempoStore::cloudWorklog(worklog, host->baseUrl().toString()));
        return page(*host, request, all);
    });
    guarded("POST", "/4/worklogs", [host, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        // Both members must be present; their values are not looked at here. A refused body
        // changes nothing and uses up no id, as nextId() is called only afterwards.
        if (!body || !body->is_object() || !body->as_object().contains("issueId")
            || !body->as_object().contains("authorAccountId"))
            return tempoJson(json::object{{"errors", json::array{json::object{{"message", "issueId is required"}}}}},
                             400);
        store->worklogs().append(store->worklogFrom(body->as_object(), store->nextId()));
        // Built from the stored entry, so the client sees what worklogFrom() made of its body and
        // the new id.
        return tempoJson(TempoStore::cloudWorklog(store->worklogs().last(), host->baseUrl().toString()));
    });
    // Points into the store's own list, so writing through the result changes the store, and the
    // pointer holds only until the list next grows or shrinks. Ids are compared as text: "7" finds
    // worklog 7, "07" gives null.
    const auto worklogAt = [store](Params params) -> TempoStore::Worklog * {
        for (auto &worklog : store->worklogs())
            if (QString::number(worklog.id) == params.value(QStringLiteral("id")))
                return &worklog;
        return nullptr;
    };
    guarded("GET", "/4/worklogs/{id}", [host, worklogAt](const RecordedRequest &, Params params) {
        const auto *worklog = worklogAt(params);
        return worklog ? tempoJson(TempoStore::cloudWorklog(*worklog, host->baseUrl().toString()))
                       : tempoJson(json::object{{"errors", json::array()}}, 404);
    });
    guarded("PUT", "/4/worklogs/{id}", [host, store, worklogAt](const RecordedRequest &request, Params params) {
        auto *worklog = worklogAt(params);
        const auto body = RouteHelpers::body(request);
        // An unknown id wins over a bad body: 404 when there is no worklog, 400 when only the body
        // is unusable.
        if (!worklog || !body || !body->is_object())
            return tempoJson(json::object{{"errors", json::array()}}, worklog ? 400 : 404);
        // What the body leaves out stays as it was (a move names no issue).
        json::object merged{{"issueId", worklog->issueId}, {"issueKey", worklog->issueKey.toStdString()}};
        // The two issue members are put in first so that body members of the same name replace
        // them; the reverse order would undo a change of issue.
        for (const auto &member : body->as_object())
            merged[member.key()] = member.value();
        *worklog = store->worklogFrom(merged, worklog->id);
        return tempoJson(TempoStore::cloudWorklog(*worklog, host->baseUrl().toString()));
    });
    guarded("DELETE", "/4/worklogs/{id}", [store](const RecordedRequest &, Params params) {
        // removeIf() returns how many entries went. Zero means the id was unknown, so a repeated
        // DELETE gets 204 first and 404 after that.
        const auto removed = store->worklogs().removeIf([&params](const TempoStore::Worklog &worklog) {
            return QString::number(worklog.id) == params.value(QStringLiteral("id"));
        });
        return removed ? FakeResponse{204, {}, {}} : tempoJson(json::object{{"errors", json::array()}}, 404);
    });
    guarded("GET", "/4/plans/user/{accountId}", [host, store](const RecordedRequest &request, Params params) {
        json::array all;
        for (const auto &plan : store->plansOf(params.value(QStringLiteral("accountId")), dateOf(request, "from"),
                                               dateOf(request, "to")))
            all.push_back(TempoStore::cloudPlan(plan, host->baseUrl().toString()));
        return page(*host, request, all);
    });
    guarded("POST", "/4/plans", [host, store](const RecordedRequest &request, Params) {
        const auto body = RouteHelpers::body(request);
        // No particular member is required of a plan; any JSON object reaches planFrom().
        if (!body || !body->is_object())
            return tempoJson(json::object{{"errors", json::array()}}, 400);
        // Plans draw their ids from the same nextId() as worklogs.
        store->plans().append(store->planFrom(body->as_object(), store->nextId()));
        return tempoJson(TempoStore::cloudPlan(store->plans().last(), host->baseUrl().toString()));
    });
    guarded("PUT", "/4/plans/{id}", [host, store](const RecordedRequest &request, Params params) {
        const auto body = RouteHelpers::body(request);
        for (auto &plan : store->plans()) {
            if (QString::number(plan.id) == params.value(QStringLiteral("id")) && body && body->is_object()) {
                // Assigns through a reference into the list, so the plan keeps its place and its
                // id while its content is built from the body alone.
                plan = store->planFrom(body->as_object(), plan.id);
                return tempoJson(TempoStore::cloudPlan(plan, host->baseUrl().toString()));
            }
        }
        return tempoJson(json::object{{"errors", json::array()}}, 404);
    });
    guarded("DELETE", "/4/plans/{id}", [store](const RecordedRequest &, Params params) {
        const auto removed = store->plans().removeIf([&params](const TempoStore::Plan &plan) {
            return QString::number(plan.id) == params.value(QStringLiteral("id"));
        });
        return removed ? FakeResponse{204, {}, {}} : tempoJson(json::object{{"errors", json::array()}}, 404);
    });
    guarded("GET", "/4/user-schedule/{accountId}", [host, store](const RecordedRequest &request, Params) {
        // The account id in the path is not read; the schedule depends on the dates and the store.
        return page(*host, request, store->schedule(dateOf(request, "from"), dateOf(request, "to")));
    });
    guarded("GET", "/4/work-attributes", [host](const RecordedRequest &request, Params) {
        return page(*host, request, TempoStore::workAttributes(true));
    });
    guarded("GET", "/4/globalconfiguration", [](const RecordedRequest &, Params) {
        return tempoJson(TempoStore::globalConfiguration());
    });
    // Stores nothing: the answer repeats the dates of the query with a fixed status, so submitting
    // twice gives the same result.
    guarded("POST", "/4/timesheet-approvals/user/{accountId}/submit", [](const RecordedRequest &request, Params) {
        return tempoJson(json::object{{"status", json::object{{"key", "WAITING_FOR_APPROVAL"}}},
                                      {"period", json::object{{"from", request.queryValue(QStringLiteral("from")).toStdString()},
                                                              {"to", request.queryValue(QStringLiteral("to")).toStdString()}}}});
    });
    // The second reviewer has no "displayName", so a client also meets an entry with nothing but
    // an id.
    guarded("GET", "/4/timesheet-approvals/user/{accountId}/reviewers", [host](const RecordedRequest &request, Params) {
        return page(*host, request,
                    json::array{json::object{{"accountId", "5b10a2844c20165700ede21g"}, {"displayName", "Mia Reviewer"}},
                                json::object{{"accountId", "5b10a2844c20165700ede21h"}}});
    });
}

} // namespace fake_jira

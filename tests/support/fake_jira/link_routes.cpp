/*
 * Serves the issue picker and, when asked to, a link route that refuses one chosen issue. Both go
 * through onLinkRoute, which lets IssueRoutes::begin refuse a request before the handler sees it.
 * The picker answers with two sections, the store's first issues and the result of a JQL search,
 * with no issue in both. The refusing route passes every other link on to IssueWrites.
 */
#include "support/fake_jira/link_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <QSet>

#include <algorithm>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using Call = IssueRoutes::Call;
using CallHandler = std::function<FakeResponse(Call &)>;

void onLinkRoute(FakeJira &jira, const QByteArray &method, const QString &path, CallHandler handler)
{
    // The version is a route parameter, so one registration serves the path under each REST
    // version. The handler is copied into the route, while `jira` is held by reference and must
    // outlive it.
    jira.route(method, QStringLiteral("/rest/api/{version}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
                   // begin fills `call` when it refuses nothing; the dereference below relies on
                   // that.
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   return handler(*call);
               });
}

QString pickerField(const boost::json::object &issue, const char *name)
{
    return IssueJson::string(issue.at("fields").as_object().if_contains(name));
}

// The picker names the type icon by its path below the site.
QString iconPath(const boost::json::object &issue)
{
    const auto *type = issue.at("fields").as_object().if_contains("issuetype");
    const QString url = type && type->is_object() ? IssueJson::string(type->as_object().if_contains("iconUrl")) : QString();
    // "{baseUrl}" is nine characters long, so "{baseUrl}/images/bug.svg" becomes
    // "/images/bug.svg". A URL without the placeholder is passed on unchanged.
    return url.startsWith(u"{baseUrl}") ? url.mid(9) : url;
}

boost::json::object pickerTicket(const boost::json::object &issue)
{
    const std::string key = IssueJson::string(issue.if_contains("key")).toStdString();
    const std::string summary = pickerField(issue, "summary").toStdString();
    return {{"key", key}, {"keyHtml", key}, {"img", iconPath(issue).toStdString()},
            {"summary", summary}, {"summaryText", summary}};
}

boost::json::object pickerSection(const char *label, const char *id, boost::json::array issues, int matching)
{
    // The size has to be read before `issues` is moved into the result. Three listed issues out of
    // eight matches read "Showing 3 of 8 matching issues".
    const std::string sub = QStringLiteral("Showing %1 of %2 matching issues").arg(issues.size()).arg(matching).toStdString();
    return {{"label", label}, {"sub", sub}, {"id", id}, {"issues", std::move(issues)}};
}

/// Whether the picker may list an issue: it matches the typed text and is not the one being linked.
bool pickable(const boost::json::object &issue, const QString &query, const QString &current)
{
    const QString key = IssueJson::string(issue.if_contains("key"));
    // The issue being linked is ruled out first, even when nothing was typed; an empty query then
    // accepts every other issue.
    return key != current
        && (query.isEmpty() || key.contains(query, Qt::CaseInsensitive)
            || pickerField(issue, "summary").contains(query, Qt::CaseInsensitive));
}

// The history is the store's first issues; the current search is what the request's
// `currentJQL` finds (every other issue the caller may browse without one), in its order.
FakeResponse picker(Call &call)
{
    const QString query = call.request.queryValue(QStringLiteral("query")).trimmed();
    const QString current = call.request.queryValue(QStringLiteral("currentIssueKey"));
    const SeedData &seed = *call.jira.seed();
    const bool cloud = call.jira.options().deployment == FakeJira::Deployment::Cloud;
    auto result = StoreSearch::run(seed, call.request.queryValue(QStringLiteral("currentJQL")), {call.caller, cloud, call.jira.now()});
    // The error is answered before anything is built, since std::get on the subjects below would
    // throw if the result held an error.
    if (const auto *error = std::get_if<jql::Error>(&result))
        return FakeResponse::jiraError(400, error->message);

    QSet<QString> inHistory;
    boost::json::array history;
    // A store with fewer issues than the history holds is read only to its end.
    const qsizetype historySize = std::min<qsizetype>(IssueLinkRoutes::historySize, seed.issues.size());
    for (qsizetype place = 0; place < historySize; ++place) {
        const auto &issue = seed.issues.at(place).as_object();
        // Recorded before the checks below, so an issue among the first ones stays out of the
        // current search even if it is not listed in the history.
        inHistory.insert(IssueJson::string(issue.if_contains("key")));
        const QString project = IssueJson::string(issue.at("fields").at("project").as_object().if_contains("key"));
        // The history is read straight from the store, not through the search that was given the
        // caller, so the right to browse is tested here.
        if (seed.canBrowse(call.caller, project) && pickable(issue, query, current))
            history.push_back(pickerTicket(issue));
    }
    boost::json::array found;
    int foundMatches = 0;
    for (const StoreSubject &subject : std::get<std::vector<StoreSubject>>(result)) {
        const boost::json::object &issue = subject.issue();
        if (inHistory.contains(IssueJson::string(issue.if_contains("key"))) || !pickable(issue, query, current))
            continue;
        // Counting goes on past the limit, so that the section can state how many issues matched
        // in all, not just how many it lists.
        if (++foundMatches <= IssueLinkRoutes::currentSearchSize)
            found.push_back(pickerTicket(issue));
    }
    // Taken in a statement of its own because `history` is moved in the call below, where the
    // order in which arguments are evaluated is not fixed.
    const int historyMatches = int(history.size());
    const boost::json::array sections{pickerSection("History Search", "hs", std::move(history), historyMatches),
                                      pickerSection("Current Search", "cs", std::move(found), foundMatches)};
    return IssueRoutes::answer(call, boost::json::object{{"sections", sections}});
}

// Looks at both ends of the link. A body that is no object, or a side that is missing or
// malformed, names nothing and gives false.
bool namesIssue(const boost::json::value &body, const QString &issueKey)
{
    const auto *object = body.if_object();
    for (const char *side : {"inwardIssue", "outwardIssue"}) {
        const auto *reference = object ? object->if_contains(side) : nullptr;
        const auto *issue = reference ? reference->if_object() : nullptr;
        if (issue && IssueJson::string(issue->if_contains("key")) == issueKey)
            return true;
    }
    return false;
}

} // namespace

void IssueLinkRoutes::install(FakeJira &jira)
{
    onLinkRoute(jira, "GET", QStringLiteral("/issue/picker"), &picker);
}

void IssueLinkRoutes::refuseLinksWith(FakeJira &jira, const QString &issueKey)
{
    onLinkRoute(jira, "POST", QStringLiteral("/issueLink"), [issueKey](Call &call) {
        // A request without a body is handled as JSON null, which names no issue and so goes on to
        // writes.link.
        const boost::json::value body = call.body ? *call.body : boost::json::value();
        // Tested before IssueWrites is used, so a refused link leaves the store as it was.
        if (namesIssue(body, issueKey))
            return FakeResponse::jiraError(400, QStringLiteral("Issue %1 cannot be linked: it is archived.").arg(issueKey));
        IssueWrites writes(*call.jira.seed(), *call.actor, call.jira.now());
        return IssueRoutes::answer(call, writes.link(body));
    });
}

} // namespace fake_jira

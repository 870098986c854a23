/*
 * Answers Tempo's account and team lookups from small fixed lists that are built anew for each
 * request, so no request can change what the next one sees. TempoRoutes::install() first adds the
 * timesheet routes and then its own handlers, which filter the lists and wrap the result as JSON.
 * The handlers keep a pointer to the FakeJira they are installed on, so it must outlive them.
 */
#include "support/fake_jira/tempo_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

namespace json = boost::json;

json::object tempoAccount(int id, const char *key, const char *name, const char *status, const char *project)
{
    json::object account{{"id", id}, {"key", key}, {"name", name}, {"status", status}};
    // An account without a project is global and has no "projectId" at all, so readers must check
    // "global" before they ask for it.
    account["global"] = project == nullptr;
    if (project)
        account["projectId"] = project;
    return account;
}

// Project 10000 is the seed's first project.
json::array tempoAccounts()
{
    // The entries differ in status and scope to exercise the search. For project 10000 and the
    // query "ab" only ABLE is found: OLD is closed, ELSE belongs to another project, and the names
    // of ACME and INT do not contain "ab".
    return {tempoAccount(11, "ACME", "Acme Support", "OPEN", "10000"),
            tempoAccount(12, "ABLE", "Able Consulting", "OPEN", nullptr),
            tempoAccount(13, "OLD", "Abandoned Work", "CLOSED", "10000"),
            tempoAccount(14, "ELSE", "Abacus Elsewhere", "OPEN", "10099"),
            tempoAccount(15, "INT", "Internal", "OPEN", nullptr)};
}

json::array tempoTeams()
{
    return {json::object{{"id", 21}, {"name", "Platform"}, {"summary", "Core services"}},
            json::object{{"id", 22}, {"name", "Apps"}, {"summary", "Phone and desktop"}},
            json::object{{"id", 23}, {"name", "Applied Research"}, {"summary", ""}}};
}

// An empty query matches all names; otherwise the text may stand anywhere in the name, so "app"
// finds both "Apps" and "Applied Research".
bool nameMatches(const json::value &entry, const QString &query)
{
    const QString name = QString::fromUtf8(entry.at("name").as_string().c_str());
    return query.isEmpty() || name.contains(query, Qt::CaseInsensitive);
}

} // namespace

void TempoRoutes::install(FakeJira &jira)
{
    installTimesheets(jira);
    FakeJira *site = &jira;
    // The newest route wins: the search is added after the one-account pattern it also fits.
    jira.route("GET", QStringLiteral("/rest/tempo-accounts/1/account/{id}"),
               [site](const RecordedRequest &, const RouteParams &params) {
                   // Ids are compared as text, so a path value that is no number just finds
                   // nothing and gets the 404.
                   for (const json::value &account : tempoAccounts())
                       if (QString::number(account.at("id").as_int64()) == params.value(QStringLiteral("id")))
                           return RouteHelpers::answer(*site, account);
                   return FakeResponse::jiraError(404, QStringLiteral("Account not found"));
               });
    jira.route("GET", QStringLiteral("/rest/tempo-accounts/1/account/search"),
               [site](const RecordedRequest &request, const RouteParams &) {
                   static const QRegularExpression projectTerm(QStringLiteral("project=(\\w+)"));
                   // A query containing "project=10000" yields "10000". Without such a term the
                   // capture is empty and only global accounts are in scope.
                   const QString project = projectTerm.match(request.queryValue(QStringLiteral("tqlQuery"))).captured(1);
                   const QString query = request.queryValue(QStringLiteral("query"));
                   // A missing or unreadable limit becomes 0, which the test below takes as no
                   // limit.
                   const int limit = request.queryValue(QStringLiteral("limit")).toInt();
                   json::array found;
                   for (const json::value &account : tempoAccounts()) {
                       const json::object &a = account.as_object();
                       // The order matters: for a global account the right side is not evaluated,
                       // where at("projectId") would throw.
                       const bool inScope = a.at("global").as_bool()
                           || QString::fromUtf8(a.at("projectId").as_string().c_str()) == project;
                       if (a.at("status") == "OPEN" && inScope && nameMatches(account, query)
                           && (limit <= 0 || int(found.size()) < limit))
                           found.push_back(account);
                   }
                   return RouteHelpers::answer(*site, json::object{{"accounts", found}, {"total", found.size()}});
               });
    jira.route("GET", QStringLiteral("/rest/tempo-teams/2/picker/team"),
               [site](const RecordedRequest &request, const RouteParams &) {
                   const QString query = request.queryValue(QStringLiteral("query"));
                   json::array found;
                   for (const json::value &team : tempoTeams())
                       if (nameMatches(team, query))
                           found.push_back(team);
                   return RouteHelpers::answer(*site, json::object{{"objects", found}});
               });
}

} // namespace fake_jira

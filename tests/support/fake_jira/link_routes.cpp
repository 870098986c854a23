#include "support/fake_jira/link_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using Call = IssueRoutes::Call;
using CallHandler = std::function<FakeResponse(Call &)>;

void onLinkRoute(FakeJira &jira, const QByteArray &method, const QString &path, CallHandler handler)
{
    jira.route(method, QStringLiteral("/rest/api/{version}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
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
    const std::string sub = QStringLiteral("Showing %1 of %2 matching issues").arg(issues.size()).arg(matching).toStdString();
    return {{"label", label}, {"sub", sub}, {"id", id}, {"issues", std::move(issues)}};
}

FakeResponse picker(Call &call)
{
    const QString query = call.request.queryValue(QStringLiteral("query")).trimmed();
    const QString current = call.request.queryValue(QStringLiteral("currentIssueKey"));
    boost::json::array history;
    boost::json::array found;
    int historyMatches = 0;
    int foundMatches = 0;
    int place = 0;
    for (const auto &entry : call.jira.seed()->issues) {
        const bool inHistory = place++ < IssueLinkRoutes::historySize;
        const auto &issue = entry.as_object();
        const QString key = IssueJson::string(issue.if_contains("key"));
        const QString project = IssueJson::string(issue.at("fields").at("project").as_object().if_contains("key"));
        if (key == current || !call.jira.seed()->canBrowse(call.caller, project))
            continue;
        if (!query.isEmpty() && !key.contains(query, Qt::CaseInsensitive)
            && !pickerField(issue, "summary").contains(query, Qt::CaseInsensitive))
            continue;
        if (inHistory) {
            ++historyMatches;
            history.push_back(pickerTicket(issue));
        } else if (++foundMatches <= IssueLinkRoutes::currentSearchSize) {
            found.push_back(pickerTicket(issue));
        }
    }
    const boost::json::array sections{pickerSection("History Search", "hs", std::move(history), historyMatches),
                                      pickerSection("Current Search", "cs", std::move(found), foundMatches)};
    return IssueRoutes::answer(call, boost::json::object{{"sections", sections}});
}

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
        const boost::json::value body = call.body ? *call.body : boost::json::value();
        if (namesIssue(body, issueKey))
            return FakeResponse::jiraError(400, QStringLiteral("Issue %1 cannot be linked: it is archived.").arg(issueKey));
        IssueWrites writes(*call.jira.seed(), *call.actor, call.jira.now());
        return IssueRoutes::answer(call, writes.link(body));
    });
}

} // namespace fake_jira

/*
 * Answers browse links with an HTML page built from a seed issue, and short links with a redirect
 * to the browse link. Both routes are registered as anonymous, so the browse handler checks for
 * itself, in this order: is there a caller, does the issue exist, may the caller see its project.
 * Only then is the page built, with the issue's plain text escaped on the way in.
 */
#include "support/fake_jira/short_link_routes.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QUrl>

namespace fake_jira {

namespace {

// Qt's escaping covers angle brackets, ampersands and double quotes but not single quotes, so
// attributes holding such text must stay in double quotes.
QByteArray escapedBytes(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A field that is absent, null or not an object gives an empty string, which issuePage() shows as
// "None"; an issue without an assignee takes this path.
QString nameIn(const boost::json::object &fields, const char *field, const char *member = "name")
{
    const auto *value = fields.if_contains(field);
    return value && value->is_object() ? IssueJson::string(value->as_object().if_contains(member)) : QString();
}

QByteArray issuePage(const boost::json::object &issue)
{
    const auto &fields = issue.at("fields").as_object();
    const QString key = IssueJson::string(issue.if_contains("key"));
    const QString summary = IssueJson::string(fields.if_contains("summary"));
    QByteArray rows;
    struct Fact {
        const char *id;
        const char *label;
        QString value;
    };
    // The order here is the order on the page. Each id gets "-val" appended, so "status" becomes
    // the element id "status-val".
    const Fact facts[] = {
        {"type", "Type", nameIn(fields, "issuetype")},
        {"status", "Status", nameIn(fields, "status")},
        {"priority", "Priority", nameIn(fields, "priority")},
        {"assignee", "Assignee", nameIn(fields, "assignee", "displayName")},
        {"reporter", "Reporter", nameIn(fields, "reporter", "displayName")},
    };
    // Only the value is escaped, since ids and labels are literals from the table above.
    for (const Fact &fact : facts) {
        rows += "<dt>" + QByteArray(fact.label) + "</dt><dd id=\"" + QByteArray(fact.id) + "-val\">"
            + (fact.value.isEmpty() ? QByteArray("None") : escapedBytes(fact.value)) + "</dd>";
    }
    // An absent or null description leaves the block empty, a stored document is converted, and
    // anything else is treated as plain text in one escaped paragraph.
    const auto *description = fields.if_contains("description");
    // Stored documents become Jira-style HTML; the builder escapes their text.
    const QByteArray body = !description || description->is_null() ? QByteArray()
        : DocumentText::isDocument(*description)                    ? DocumentText::toHtml(*description).toUtf8()
                                                                    : "<p>" + escapedBytes(IssueJson::string(description)) + "</p>";
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>[" + escapedBytes(key) + "] " + escapedBytes(summary)
        + " - Jira</title></head><body>"
        // Jira's frame around the issue, which the app's desktop view hides.
        + "<header id=\"header\" role=\"banner\"><nav class=\"aui-header\"><a href=\"/secure/Dashboard.jspa\">Jira</a>"
        + "</nav></header>"
        + "<main id=\"issue-content\" data-issue-key=\"" + escapedBytes(key) + "\">"
        + "<a id=\"key-val\" href=\"/browse/" + escapedBytes(key) + "\">" + escapedBytes(key) + "</a>"
        + "<h1 id=\"summary-val\">" + escapedBytes(summary) + "</h1><dl>" + rows + "</dl>"
        + "<div id=\"description-val\">" + body + "</div></main>"
        + "<footer id=\"footer\" role=\"contentinfo\">Atlassian Jira Project Management Software</footer></body></html>";
}

} // namespace

void ShortLinkRoutes::install(FakeJira &jira)
{
    jira.route("GET", QStringLiteral("/browse/{key}"),
               [&jira](const RecordedRequest &request, const RouteParams &params) {
                   const QString key = params.value(QStringLiteral("key"));
                   const QString caller = jira.callerName(request);
                   // Anonymous access lets a request without a login reach this handler, where an
                   // empty caller name marks it.
                   if (caller.isEmpty()) {
                       // Encoding the slashes too keeps the path one query value: "/browse/SD-1"
                       // becomes "%2Fbrowse%2FSD-1".
                       const QByteArray back = QUrl::toPercentEncoding(QStringLiteral("/browse/") + key);
                       return FakeResponse::html("", 302).withHeader("Location", "/login.jsp?os_destination=" + back);
                   }
                   const boost::json::object *issue = jira.seed()->issue(key);
                   // The project key is needed for the permission test and stays empty when there
                   // is no issue to read it from.
                   const QString project = issue ? IssueJson::string(issue->at("fields").at("project").as_object().if_contains("key"))
                                                 : QString();
                   // Both cases get the same page, so the answer does not reveal that a hidden
                   // issue exists.
                   if (!issue || !jira.seed()->canBrowse(caller, project))
                       return FakeResponse::html("<!DOCTYPE html><html><head><title>Issue Does Not Exist - Jira</title></head>"
                                                 "<body><h1>Issue does not exist</h1></body></html>",
                                                 404);
                   return FakeResponse::html(issuePage(*issue));
               },
               FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/s/{key}"),
               [](const RecordedRequest &, const RouteParams &params) {
                   // The key is passed on without a lookup: "/s/SD-1" leads to "/browse/SD-1" even
                   // for an unknown issue, and the browse route decides what the visitor sees.
                   return FakeResponse::html("", 302).withHeader("Location", "/browse/" + params.value("key").toUtf8());
               },
               FakeJira::Access::Anonymous);
}

} // namespace fake_jira

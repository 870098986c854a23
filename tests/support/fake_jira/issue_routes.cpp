/*
 * Answers Jira's REST calls about issues out of the seed store, so that a test sees its own writes
 * in later reads. A request under /rest/api passes begin(), which settles version, caller and body
 * or refuses; onSite() then builds an IssueWrites for that caller, and onIssue() also finds the
 * issue and checks that the caller may browse it. Reads shape stored JSON through IssueView or
 * page(), while writes hand the parsed body to IssueWrites and get a WriteOutcome back. Both leave
 * through the answer() overloads. The handlers dereference the seed unchecked, so these routes
 * need a FakeJira that has one.
 */
#include "support/fake_jira/issue_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {
using Call = IssueRoutes::Call;
using IssueHandler = std::function<FakeResponse(Call &, boost::json::object &issue, IssueWrites &writes)>;
using SiteHandler = std::function<FakeResponse(Call &, IssueWrites &writes, const RouteParams &params)>;

// Gives the key that canBrowse() is asked about. The issue must hold fields.project as an object,
// since at() and as_object() throw otherwise; only the key inside it may be missing.
QString projectKeyOf(const boost::json::object &issue)
{
    return IssueJson::string(issue.at("fields").at("project").as_object().if_contains("key"));
}

// Jira answers a body it cannot read with the parser's complaint.
FakeResponse unreadable(const QString &detail)
{
    return FakeResponse::jiraError(400, QStringLiteral("Unexpected character in the request body: %1").arg(detail));
}

// Registers a handler that needs a known caller but no particular issue. The path is appended to
// /rest/api/{version}, so it starts with a slash and must not use the name {version} again.
void onSite(FakeJira &jira, const QByteArray &method, const QString &path, SiteHandler handler)
{
    // The FakeJira is captured by reference and its seed and options are read on each request, so
    // changes made after install() show up in the next answer.
    jira.route(method, QStringLiteral("/rest/api/{version}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
                   // A refusal ends the request here. Past this point call is filled and its actor
                   // is not null, which the next line relies on.
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   // Built anew for each request, so a write carries this caller and the clock of
                   // this moment.
                   IssueWrites writes(*jira.seed(), *call->actor, jira.now());
                   return handler(*call, writes, params);
               });
}

// Registers a handler for one existing issue that the caller may see. The handler gets no route
// parameters, so a route with a further {id} in its path uses onSite() and repeats the lookup
// itself.
void onIssue(FakeJira &jira, const QByteArray &method, const QString &path, IssueHandler handler)
{
    onSite(jira, method, QStringLiteral("/issue/{key}") + path,
           [&jira, handler](Call &call, IssueWrites &writes, const RouteParams &params) {
               boost::json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
               // A missing issue and a hidden one get the same 404, so the answer does not tell
               // the caller that a hidden issue exists. The null test must come first because
               // projectKeyOf() takes a reference.
               if (!issue || !jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
                   return IssueRoutes::issueNotFound();
               return handler(call, *issue, writes);
           });
}

// Uses the same hoursPerDay that the configuration resource reports as workingHoursPerDay, so a
// client that converts days by that setting agrees with the worklog writes.
WorklogEstimates estimatesOf(const Call &call)
{
    return WorklogEstimates(call.jira.options().hoursPerDay);
}

// Lets the write handlers pass a body on without testing for one. An empty request, a multipart
// upload that is not JSON and a literal JSON null all look alike here: a null value.
const boost::json::value &bodyOrNull(const Call &call)
{
    // Static because a reference to it is returned; a local value would be gone before the caller
    // reads it.
    static const boost::json::value none;
    return call.body ? *call.body : none;
}

// GET .../watchers and .../votes: the list with the caller's own flag.
FakeResponse listWith(const Call &call, const boost::json::object &issue, const char *field)
{
    // The view supplies the part that depends on who asks; the list of people is then copied in
    // from the stored field under its own name, watchers for watches and voters for votes.
    IssueView view(*call.jira.seed());
    boost::json::object shown = view.fieldValue(issue, QString::fromLatin1(field), call.caller).as_object();
    // The string_view makes this a comparison of text; comparing the bare pointers would not be
    // reliable. Anything other than watches is taken as votes.
    const char *list = std::string_view(field) == "watches" ? "watchers" : "voters";
    shown[list] = issue.at("fields").at(field).at(list);
    return IssueRoutes::answer(call, shown);
}

// Cuts one page out of a stored list and reports the numbers it really used. With 12 comments,
// startAt=10 and maxResults=5, the page holds the items at 10 and 11 and total stays 12. A cap of
// 0 means no limit from the site.
FakeResponse page(const Call &call, const boost::json::value &stored, const char *items, int cap = 0)
{
    boost::json::object all = stored.as_object();
    const auto &list = all.at(items).as_array();
    // A missing or unreadable startAt becomes 0 through toInt(), and a negative one is raised to
    // 0, which keeps the later conversion to size_t from wrapping to a huge index.
    const int startAt = std::max(0, call.request.queryValue(QStringLiteral("startAt")).toInt());
    bool ok = false;
    // The flag tells a missing or unreadable value from a real 0. An explicit 0 is kept and gives
    // an empty page that still carries the total.
    int maxResults = call.request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
    if (!ok || maxResults < 0)
        maxResults = 5000;
    // The lowered number is also what the answer reports: asked for 50 with a cap of 20, it says
    // maxResults 20, and a client that steps by 50 would skip entries.
    if (cap > 0)
        maxResults = std::min(maxResults, cap);
    // A startAt at or beyond the end never enters the loop, so the answer is an empty list and not
    // an error.
    boost::json::array part;
    for (size_t i = size_t(startAt); i < list.size() && part.size() < size_t(maxResults); ++i)
        part.push_back(list[i]);
    return IssueRoutes::answer(call, boost::json::object{{"startAt", startAt}, {"maxResults", maxResults},
                                                         {"total", list.size()}, {items, std::move(part)}});
}

void installReads(FakeJira &jira)
{
    // Only the exact text true records a view; the read itself changes nothing else in this
    // handler.
    onIssue(jira, "GET", QString(), [](Call &call, boost::json::object &issue, IssueWrites &) {
        // As in Jira, a read asking for it counts as a view for issueHistory().
        if (call.request.queryValue(QStringLiteral("updateHistory")) == u"true")
            call.jira.seed()->recordView(call.caller, IssueJson::string(issue.if_contains("key")), call.jira.now());
        IssueView view(*call.jira.seed());
        const IssueQuery query = IssueQuery::fromRequest(call.request, nullptr, QStringLiteral("*all"), call.caller);
        return IssueRoutes::answer(call, view.render(issue, query));
    });
    onIssue(jira, "GET", QStringLiteral("/transitions"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        IssueView view(*call.jira.seed());
        return IssueRoutes::answer(call, boost::json::object{{"expand", "transitions"}, {"transitions", view.transitions(issue)}});
    });
    onIssue(jira, "GET", QStringLiteral("/editmeta"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        return IssueRoutes::answer(call, IssueView(*call.jira.seed()).editMeta(issue));
    });
    onIssue(jira, "GET", QStringLiteral("/comment"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        return page(call, issue.at("fields").at("comment"), "comments");
    });
    onIssue(jira, "GET", QStringLiteral("/worklog"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        // A site configured below the asked page size answers fewer per page.
        return page(call, issue.at("fields").at("worklog"), "worklogs", call.jira.options().pageCap);
    });
    // The site's settings as the time tracking reads them.
    onSite(jira, "GET", QStringLiteral("/configuration"), [](Call &call, IssueWrites &, const RouteParams &) {
        const boost::json::object tracking{{"workingHoursPerDay", call.jira.options().hoursPerDay},
                                           {"workingDaysPerWeek", 5.0},
                                           {"timeFormat", "pretty"},
                                           {"defaultUnit", "minute"}};
        return IssueRoutes::answer(call, boost::json::object{{"votingEnabled", true},
                                                             {"watchingEnabled", true},
                                                             {"unassignedIssuesAllowed", true},
                                                             {"subTasksEnabled", true},
                                                             {"issueLinkingEnabled", true},
                                                             {"timeTrackingEnabled", true},
                                                             {"attachmentsEnabled", true},
                                                             {"timeTrackingConfiguration", tracking}});
    });
    onIssue(jira, "GET", QStringLiteral("/watchers"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        return listWith(call, issue, "watches");
    });
    onIssue(jira, "GET", QStringLiteral("/votes"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        return listWith(call, issue, "votes");
    });
    // Cloud pages an issue's history on its own; Data Center has only expand=changelog.
    onIssue(jira, "GET", QStringLiteral("/changelog"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        // The issue lookup has already run, so on Data Center an unknown issue gets the issue's
        // own 404, and a known one gets the same message that begin() gives for an unsupported
        // version.
        if (call.jira.options().deployment != FakeJira::Deployment::Cloud)
            return FakeResponse::jiraError(404, QStringLiteral("No resource at %1").arg(call.request.path));
        // An issue without a stored changelog is answered as one with an empty history.
        const auto *stored = issue.if_contains("changelog");
        const boost::json::array histories = stored ? stored->at("histories").as_array() : boost::json::array();
        const int startAt = std::max(0, call.request.queryValue(QStringLiteral("startAt")).toInt());
        bool ok = false;
        // Same reading of maxResults as in page(), but with 100 as the fallback and no site cap.
        int maxResults = call.request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
        if (!ok || maxResults < 0)
            maxResults = 100;
        // This resource leaves out an empty side of a change rather than naming it null.
        boost::json::array values;
        for (size_t i = size_t(startAt); i < histories.size() && values.size() < size_t(maxResults); ++i) {
            // A copy, since the loop below erases members and the stored history has to keep its
            // nulls.
            boost::json::object history = histories[i].as_object();
            for (auto &item : history["items"].as_array()) {
                for (const char *side : {"from", "fromString", "to", "toString"}) {
                    // at() throws for an absent member, so each stored item must carry all four
                    // sides, with null marking an empty one.
                    if (item.as_object().at(side).is_null())
                        item.as_object().erase(side);
                }
            }
            values.push_back(std::move(history));
        }
        // The parts in braces are not filled in here; the text passes through FakeJira::render()
        // together with the request's version on its way out.
        const std::string self = "{baseUrl}/rest/api/{api}/issue/" + std::string(issue.at("key").as_string()) + "/changelog";
        // isLast compares the end of this page with the whole history: with 5 entries, startAt=3
        // and maxResults=2, 3 + 2 reaches 5 and it is true. A startAt beyond the end also counts
        // as last, while maxResults=0 at the start of a non-empty history does not.
        return IssueRoutes::answer(call, boost::json::object{
            {"self", self + "?maxResults=" + std::to_string(maxResults) + "&startAt=" + std::to_string(startAt)},
            {"maxResults", maxResults}, {"startAt", startAt}, {"total", histories.size()},
            {"isLast", size_t(startAt) + values.size() >= histories.size()}, {"values", std::move(values)}});
    });
    onIssue(jira, "GET", QStringLiteral("/remotelink"), [](Call &call, boost::json::object &issue, IssueWrites &) {
        // Web links are kept beside fields on the issue, not inside it, and may be absent; the
        // answer is then an empty array, not null.
        const auto *links = issue.if_contains("remotelinks");
        return IssueRoutes::answer(call, links ? *links : boost::json::value(boost::json::array()));
    });
    onSite(jira, "GET", QStringLiteral("/field"), [](Call &call, IssueWrites &, const RouteParams &) {
        return IssueRoutes::answer(call, call.jira.seed()->fields);
    });
    onSite(jira, "GET", QStringLiteral("/issueLinkType"), [](Call &call, IssueWrites &, const RouteParams &) {
        return IssueRoutes::answer(call, boost::json::object{{"issueLinkTypes", call.jira.seed()->linkTypes}});
    });
    // The download address lies outside /rest/api and has no version, so it is registered directly
    // and works without a Call. The id alone selects the content; the name in the path only labels
    // the download.
    jira.route("GET", QStringLiteral("/secure/attachment/{id}/{name}"), [&jira](const RecordedRequest &, const RouteParams &params) {
        const auto content = jira.seed()->attachmentContent.constFind(params.value(QStringLiteral("id")));
        if (content == jira.seed()->attachmentContent.cend())
            return FakeResponse::jiraError(404, QStringLiteral("The attachment does not exist"));
        FakeResponse response{200, {}, content->bytes};
        // The name is sent in the extended UTF-8 form, which needs percent encoding: my file.txt
        // goes out as my%20file.txt.
        response.withHeader("Content-Disposition",
                            "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(params.value(QStringLiteral("name"))));
        return response.withHeader("Content-Type", content->type);
    });
}

void installWrites(FakeJira &jira)
{
    // Creation has no issue to check yet, so the project named in the body is checked instead.
    // Only a project that exists but is hidden from the caller is refused here; a missing,
    // malformed or unknown one goes on to create(), which judges the body.
    onSite(jira, "POST", QStringLiteral("/issue"), [](Call &call, IssueWrites &writes, const RouteParams &) {
        const boost::json::value &body = bodyOrNull(call);
        const auto *fields = body.is_object() ? body.as_object().if_contains("fields") : nullptr;
        const auto *project = fields && fields->is_object() ? fields->as_object().if_contains("project") : nullptr;
        if (project && project->is_object()) {
            const auto &reference = project->as_object();
            // The key wins when a reference carries both key and id.
            const QString key = IssueJson::string(reference.if_contains(reference.contains("key") ? "key" : "id"));
            const boost::json::object *found = call.jira.seed()->project(key);
            if (found && !call.jira.seed()->canBrowse(call.caller, IssueJson::string(found->if_contains("key"))))
                return IssueRoutes::answer(call, WriteOutcome::fieldErrors({{"project", "Specify a valid project ID or key"}}));
        }
        return IssueRoutes::answer(call, writes.create(body));
    });
    onIssue(jira, "PUT", QString(), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.edit(issue, bodyOrNull(call)));
    });
    // Subtasks are included only when the query says exactly true; any other value, or none,
    // passes false and leaves the decision to remove().
    onIssue(jira, "DELETE", QString(), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        const bool subtasks = call.request.queryValue(QStringLiteral("deleteSubtasks")) == u"true";
        return IssueRoutes::answer(call, writes.remove(IssueJson::string(issue.if_contains("id")), subtasks));
    });
    onIssue(jira, "POST", QStringLiteral("/transitions"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.transition(issue, bodyOrNull(call)));
    });
    onIssue(jira, "PUT", QStringLiteral("/assignee"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.assign(issue, bodyOrNull(call)));
    });
    onIssue(jira, "POST", QStringLiteral("/comment"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.addComment(issue, bodyOrNull(call)));
    });
    // Registered through onSite() because the handler needs the comment id from the path, so the
    // browse check of onIssue() is repeated by hand. The same holds for the other comment and
    // worklog routes that end in {id}.
    onSite(jira, "PUT", QStringLiteral("/issue/{key}/comment/{id}"), [](Call &call, IssueWrites &writes, const RouteParams &params) {
        boost::json::object *issue = call.jira.seed()->issue(params.value(QStringLiteral("key")));
        if (!issue || !call.jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
            return IssueRoutes::issueNotFound();
        return IssueRoutes::answer(call, writes.editComment(*issue, params.value(QStringLiteral("id")), bodyOrNull(call)));
    });
    onSite(jira, "DELETE", QStringLiteral("/issue/{key}/comment/{id}"), [](Call &call, IssueWrites &writes, const RouteParams &params) {
        boost::json::object *issue = call.jira.seed()->issue(params.value(QStringLiteral("key")));
        if (!issue || !call.jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
            return IssueRoutes::issueNotFound();
        return IssueRoutes::answer(call, writes.deleteComment(*issue, params.value(QStringLiteral("id"))));
    });
    // How the remaining estimate changes comes from the request's EstimateChange, apart from the
    // body. The last argument tells the store whether version 3 of the API was called; the update
    // route passes it too, while the delete route has no body and leaves it out.
    onIssue(jira, "POST", QStringLiteral("/worklog"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.addWorklog(issue, bodyOrNull(call), estimatesOf(call),
                                                           EstimateChange::fromRequest(call.request), call.version == u"3"));
    });
    onSite(jira, "PUT", QStringLiteral("/issue/{key}/worklog/{id}"), [&jira](Call &call, IssueWrites &writes, const RouteParams &params) {
        boost::json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
        if (!issue || !jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
            return IssueRoutes::issueNotFound();
        return IssueRoutes::answer(call, writes.updateWorklog(*issue, params.value(QStringLiteral("id")), bodyOrNull(call), estimatesOf(call),
                                                              EstimateChange::fromRequest(call.request), call.version == u"3"));
    });
    onSite(jira, "DELETE", QStringLiteral("/issue/{key}/worklog/{id}"), [&jira](Call &call, IssueWrites &writes, const RouteParams &params) {
        boost::json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
        if (!issue || !jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
            return IssueRoutes::issueNotFound();
        return IssueRoutes::answer(call, writes.deleteWorklog(*issue, params.value(QStringLiteral("id")), estimatesOf(call),
                                                              EstimateChange::fromRequest(call.request)));
    });
    // The body names the watcher as a bare JSON string; an empty body means the caller.
    onIssue(jira, "POST", QStringLiteral("/watchers"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        const boost::json::value &body = bodyOrNull(call);
        // Null has to pass, as it is how a request without a body arrives here; an object, array,
        // number or boolean is refused.
        if (!body.is_null() && !body.is_string())
            return FakeResponse::jiraError(400, QStringLiteral("The watcher must be a user given as a JSON string."));
        return IssueRoutes::answer(call, writes.watch(issue, IssueJson::string(&body), true));
    });
    onIssue(jira, "DELETE", QStringLiteral("/watchers"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        // accountId is tried first and username is the fallback. Unlike the POST, naming nobody
        // does not mean the caller but is an error.
        QString user = call.request.queryValue(QStringLiteral("accountId"));
        if (user.isEmpty())
            user = call.request.queryValue(QStringLiteral("username"));
        if (user.isEmpty())
            return FakeResponse::jiraError(400, QStringLiteral("Either username or accountId must be given."));
        return IssueRoutes::answer(call, writes.watch(issue, user, false));
    });
    onIssue(jira, "POST", QStringLiteral("/votes"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.vote(issue, true));
    });
    onIssue(jira, "DELETE", QStringLiteral("/votes"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        return IssueRoutes::answer(call, writes.vote(issue, false));
    });
    onIssue(jira, "POST", QStringLiteral("/attachments"), [](Call &call, boost::json::object &issue, IssueWrites &writes) {
        // Checked before the body is parsed, so an upload without the header, or with any other
        // value in it, stores nothing.
        if (call.request.header("X-Atlassian-Token") != "nocheck")
            return FakeResponse::jiraError(403, QStringLiteral("XSRF check failed"));
        QList<UploadedFile> files;
        // Works on the raw request body because begin() leaves call.body empty for multipart
        // content that is not JSON. Parts under other field names are dropped, and attach() is
        // called even if no file is left.
        for (const UploadedFile &part : AttachmentRoutes::parseMultipart(call.request.header("Content-Type"), call.request.body)) {
            if (part.fieldName == u"file")
                files << part;
        }
        return IssueRoutes::answer(call, writes.attach(issue, files));
    });
    onSite(jira, "POST", QStringLiteral("/issueLink"), [](Call &call, IssueWrites &writes, const RouteParams &) {
        const boost::json::value &body = bodyOrNull(call);
        // Both ends must be visible to the caller before anything is linked. An end that is
        // missing, malformed or unknown is passed over here, so that link() can answer for it.
        for (const char *side : {"inwardIssue", "outwardIssue"}) {
            const auto *reference = body.is_object() ? body.as_object().if_contains(side) : nullptr;
            const auto *object = reference ? reference->if_object() : nullptr;
            const boost::json::object *issue =
                object ? call.jira.seed()->issue(IssueJson::string(object->if_contains(object->contains("key") ? "key" : "id"))) : nullptr;
            if (issue && !call.jira.seed()->canBrowse(call.caller, projectKeyOf(*issue)))
                return IssueRoutes::issueNotFound();
        }
        return IssueRoutes::answer(call, writes.link(body));
    });
    onSite(jira, "DELETE", QStringLiteral("/attachment/{id}"), [](Call &call, IssueWrites &writes, const RouteParams &params) {
        return IssueRoutes::answer(call, writes.detach(params.value(QStringLiteral("id"))));
    });
    onSite(jira, "DELETE", QStringLiteral("/issueLink/{id}"), [](Call &call, IssueWrites &writes, const RouteParams &params) {
        return IssueRoutes::answer(call, writes.unlink(params.value(QStringLiteral("id"))));
    });
}
} // namespace

// The gate for the versioned routes. It returns the refusal to send, or nothing after filling
// call; call stays untouched on a refusal. The order decides which error wins: version first, then
// caller, then body, so an unknown user with a broken body gets 401 and not 400.
std::optional<FakeResponse> IssueRoutes::begin(FakeJira &jira, const RecordedRequest &request, const RouteParams &params,
                                               std::optional<Call> &call)
{
    const QString version = params.value(QStringLiteral("version"));
    const bool cloud = jira.options().deployment == FakeJira::Deployment::Cloud;
    // Version 2 is served on both deployments and 3 only on Cloud, so /rest/api/3 on Data Center
    // is a 404, as is any other version text.
    if (version != u"2" && !(cloud && version == u"3"))
        return FakeResponse::jiraError(404, QStringLiteral("No resource at %1").arg(request.path));
    const QString caller = RouteHelpers::caller(jira, request);
    // Points into the seed, so it is valid only while that user stays in place there.
    const boost::json::object *actor = jira.seed()->user(caller);
    if (!actor)
        return FakeResponse::jiraError(401, QStringLiteral("You are not authenticated."));
    std::optional<boost::json::value> body;
    // A body of nothing but whitespace counts as no body and is not a parse error.
    if (!request.body.trimmed().isEmpty()) {
        boost::system::error_code error;
        // With an error code passed in, the parser reports bad JSON there instead of throwing. The
        // view carries an explicit length and so needs no terminating zero.
        boost::json::value parsed = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
        const bool multipart = request.header("Content-Type").startsWith("multipart/");
        // A multipart upload is not JSON and is expected to fail the parse; it goes on without a
        // body and its handler reads the raw bytes. Other content must parse, whatever its
        // Content-Type says.
        if (error && !multipart)
            return unreadable(QString::fromStdString(error.message()));
        if (!error)
            body = std::move(parsed);
    }
    call.emplace(Call{jira, request, version, caller, actor, std::move(body)});
    return std::nullopt;
}

// Turns the result of a write into a response. A failure becomes Jira's error object, general
// messages in errorMessages and the rest in errors, under the status the write chose.
FakeResponse IssueRoutes::answer(const Call &call, const WriteOutcome &outcome)
{
    if (!outcome.ok()) {
        boost::json::array messages;
        for (const QString &message : outcome.errorMessages)
            messages.push_back(boost::json::string(message.toStdString()));
        return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(
                                      boost::json::object{{"errorMessages", std::move(messages)}, {"errors", outcome.errors}})),
                                  outcome.status);
    }
    // A write with nothing to show sends its status alone with an empty body, not the word null.
    if (outcome.body.is_null())
        return FakeResponse{outcome.status, {}, {}};
    return answer(call, outcome.body, outcome.status);
}

// Successful JSON answers from the versioned routes pass through here, so that render() can suit
// the stored value to the version asked for.
FakeResponse IssueRoutes::answer(const Call &call, const boost::json::value &value, int status)
{
    return FakeResponse::json(call.jira.render(value, call.version), status);
}

// Shared by the lookups above so that a missing issue and a hidden one cannot drift apart in
// status or wording.
FakeResponse IssueRoutes::issueNotFound()
{
    return FakeResponse::jiraError(404, QStringLiteral("Issue does not exist or you do not have permission to see it."));
}

void IssueRoutes::install(FakeJira &jira)
{
    installReads(jira);
    installWrites(jira);
}

} // namespace fake_jira

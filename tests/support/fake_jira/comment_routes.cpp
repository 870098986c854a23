/*
 * Answers the comment resources of an issue and the lookups of the comment composer from the issue
 * store and from comments.json. The comment routes pass through onCommentIssue, which settles the
 * caller and the issue before the handler sees either. Add and edit then keep one order: check the
 * visibility, let IssueWrites change the text, put the restriction and the properties on the
 * stored comment, and answer with that comment. The content of comments.json is read once in
 * install() and shared, unchanged, by the handlers that need it.
 */
#include "support/fake_jira/comment_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/wiki_renderer.h"

#include <boost/json.hpp>

#include <memory>

namespace fake_jira {

namespace {
using Call = IssueRoutes::Call;
using CommentSeed = std::shared_ptr<const boost::json::object>;

QString commentText(const boost::json::value *value)
{
    return IssueJson::string(value);
}

// Takes "fields" and "project" with at(), so an issue without them throws; only a missing key
// reaches commentText, as null.
QString commentProject(const boost::json::object &issue)
{
    return commentText(issue.at("fields").at("project").as_object().if_contains("key"));
}

// Gives a reference into the seed, or to one shared empty array when the project has no entry, so
// that callers can loop without a check. The member itself has to stand in comments.json, since
// at() throws without it.
const boost::json::array &commentSeedList(const boost::json::object &seed, const char *member, const QString &project)
{
    static const boost::json::array none;
    const auto *entry = seed.at(member).as_object().if_contains(project.toStdString());
    return entry && entry->is_array() ? entry->get_array() : none;
}

// Builds Jira's error body: "errors" maps a field to its complaint, "errorMessages" holds those
// that belong to no field. Both members are present even when empty.
FakeResponse commentRefusal(int status, const boost::json::object &errors, const QStringList &messages = {})
{
    boost::json::array list;
    for (const QString &message : messages)
        list.push_back(boost::json::string(message.toStdString()));
    return FakeResponse::json(QByteArray::fromStdString(
                                  boost::json::serialize(boost::json::object{{"errorMessages", list}, {"errors", errors}})),
                              status);
}

// Takes a list in either of two shapes: objects, compared by the given member, or plain strings,
// compared as they are. With the member "name", both [{"name":"ann"}] and ["ann"] hold "ann". A
// null pointer or a value that is no array holds nothing, which lets callers pass the result of
// if_contains straight in.
bool commentListHolds(const boost::json::value *list, const char *member, const QString &wanted)
{
    if (!list || !list->is_array())
        return false;
    for (const auto &entry : list->get_array()) {
        const auto *object = entry.if_object();
        if ((object && commentText(object->if_contains(member)) == wanted) || (entry.is_string() && commentText(&entry) == wanted))
            return true;
    }
    return false;
}

// Jira takes {"type":"role"|"group","value":name}; a role the caller plays or a group the caller is in.
std::optional<FakeResponse> commentVisibilityRefusal(const CommentSeed &seed, const Call &call, const QString &project)
{
    const auto *body = call.body ? call.body->if_object() : nullptr;
    const auto *visibility = body ? body->if_contains("visibility") : nullptr;
    // No result means no objection. A comment without a visibility, or with null for it, restricts
    // nothing, so there is nothing to check.
    if (!visibility || visibility->is_null())
        return std::nullopt;
    const auto *object = visibility->if_object();
    const QString type = object ? commentText(object->if_contains("type")) : QString();
    const QString value = object ? commentText(object->if_contains("value")) : QString();
    if (type == u"role") {
        // Passes only when a role of this name in this project lists the caller. An unknown role
        // and a role the caller doesn't play both fall through to the same refusal.
        for (const auto &role : commentSeedList(*seed, "roles", project)) {
            const auto &entry = role.as_object();
            if (commentText(entry.if_contains("name")) == value && commentListHolds(entry.if_contains("users"), "name", call.caller))
                return std::nullopt;
        }
        return commentRefusal(400, {{"commentLevel",
                             QStringLiteral("You are currently not a member of the project role: %1.").arg(value).toStdString()}});
    }
    if (type == u"group") {
        // Groups are looked up by name for the whole site, not by project. An unknown group gives
        // a null list, which holds nobody, and so the same refusal as a group the caller is not
        // in.
        if (commentListHolds(seed->at("groupMembers").as_object().if_contains(value.toStdString()), "name", call.caller))
            return std::nullopt;
        return commentRefusal(400, {{"commentLevel", QStringLiteral("You are currently not a member of the group: %1.").arg(value).toStdString()}});
    }
    // Also reached by a visibility that is no object, for its type was read as empty above.
    return commentRefusal(400, {}, {QStringLiteral("Can not deserialize the visibility: its type must be role or group.")});
}

// What add and edit keep beside the text: the restriction (none when absent) and the entity properties.
void keepCommentExtras(boost::json::object &comment, const Call &call)
{
    const auto *body = call.body ? call.body->if_object() : nullptr;
    const auto *visibility = body ? body->if_contains("visibility") : nullptr;
    if (visibility && visibility->is_object())
        comment["visibility"] = *visibility;
    else
        comment.erase("visibility");
    // Absence means different things for the two extras: without a visibility the old restriction
    // is dropped, without properties the stored ones stay. Editing a comment restricted to a role
    // with just {"body":"x"} thus lifts the restriction and keeps the properties.
    if (const auto *properties = body ? body->if_contains("properties") : nullptr; properties && properties->is_array())
        comment["properties"] = *properties;
}

// Points into the issue's own array, so that what the caller changes is changed in the store. The
// pointer holds only until comments are added to or removed from that array; an unknown id gives
// null.
boost::json::object *storedCommentOf(boost::json::object &issue, const QString &id)
{
    for (auto &comment : issue["fields"].as_object()["comment"].as_object()["comments"].as_array()) {
        if (commentText(comment.as_object().if_contains("id")) == id)
            return &comment.as_object();
    }
    return nullptr;
}

boost::json::object shownCommentOf(const boost::json::object &stored, const QStringList &expand,
                                   const WikiRenderer::Site &site)
{
    // Works on a copy, so that neither the rendered text nor the removal of properties reaches the
    // store.
    boost::json::object comment = stored;
    // A comment seeded with Jira's own HTML keeps it; others show what Jira draws from their markup.
    if (expand.contains(u"renderedBody") && !stored.contains("renderedBody"))
        comment["renderedBody"] = WikiRenderer::render(stored.at("body"), site).toStdString();
    const bool properties = std::any_of(expand.cbegin(), expand.cend(),
                                        [](const QString &item) { return item.startsWith(u"properties"); });
    // Properties are shown only on request, and then as an empty list when the comment has none,
    // so that a client that asked for them always finds the member. The prefix test above also
    // accepts an item with more text after the word.
    if (!properties)
        comment.erase("properties");
    else if (!comment.contains("properties"))
        comment["properties"] = boost::json::array();
    return comment;
}

// A store route of one issue the caller may browse.
using CommentIssueHandler = std::function<FakeResponse(Call &, boost::json::object &issue, const RouteParams &)>;
void onCommentIssue(FakeJira &jira, const QByteArray &method, const QString &path, CommentIssueHandler handler)
{
    // The version is a route parameter, so one handler serves the resource under each API version.
    jira.route(method, QStringLiteral("/rest/api/{version}/issue/{key}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
                   // begin() gives either a refusal or a filled call, so call may be dereferenced
                   // only after this return has been passed.
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   boost::json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
                   // An unknown issue and one the caller may not browse get the same answer, so
                   // that the answer doesn't tell a caller that a hidden issue exists.
                   if (!issue || !jira.seed()->canBrowse(call->caller, commentProject(*issue)))
                       return IssueRoutes::issueNotFound();
                   return handler(*call, *issue, params);
               });
}

void installCommentResources(FakeJira &jira, const CommentSeed &seed)
{
    onCommentIssue(jira, "GET", QStringLiteral("/comment"), [](Call &call, boost::json::object &issue, const RouteParams &) {
        const QStringList expand = call.request.queryValue(QStringLiteral("expand")).split(u',');
        boost::json::array comments;
        const WikiRenderer::Site site = WikiRenderer::siteOf(*call.jira.seed(), issue);
        for (const auto &stored : issue.at("fields").at("comment").at("comments").as_array())
            comments.push_back(shownCommentOf(stored.as_object(), expand, site));
        // Counted before the array is moved into the answer. The list is not paged: with three
        // comments the answer says startAt 0, maxResults 3 and total 3, whatever the request asked
        // for.
        const auto total = comments.size();
        return IssueRoutes::answer(call, boost::json::object{{"startAt", 0}, {"maxResults", total}, {"total", total},
                                                             {"comments", std::move(comments)}});
    });
    onCommentIssue(jira, "POST", QStringLiteral("/comment"), [seed](Call &call, boost::json::object &issue, const RouteParams &) {
        // Checked before anything is written, so that a refused comment leaves the issue as it
        // was.
        if (auto refused = commentVisibilityRefusal(seed, call, commentProject(issue)))
            return *refused;
        IssueWrites writes(*call.jira.seed(), *call.actor, call.jira.now());
        // A request without a JSON body is passed on as JSON null, which leaves the verdict to
        // IssueWrites.
        WriteOutcome outcome = writes.addComment(issue, call.body ? *call.body : boost::json::value());
        if (outcome.ok()) {
            // Relies on addComment putting the new comment at the end of the array. The outcome's
            // body is then set again from the store, because the extras are added only after the
            // write and the answer has to show them.
            auto &stored = issue["fields"].as_object()["comment"].as_object()["comments"].as_array().back().as_object();
            keepCommentExtras(stored, call);
            outcome.body = stored;
        }
        return IssueRoutes::answer(call, outcome);
    });
    onCommentIssue(jira, "PUT", QStringLiteral("/comment/{id}"), [seed](Call &call, boost::json::object &issue, const RouteParams &params) {
        if (auto refused = commentVisibilityRefusal(seed, call, commentProject(issue)))
            return *refused;
        const QString id = params.value(QStringLiteral("id"));
        IssueWrites writes(*call.jira.seed(), *call.actor, call.jira.now());
        WriteOutcome outcome = writes.editComment(issue, id, call.body ? *call.body : boost::json::value());
        if (outcome.ok()) {
            // Relies on a successful edit having found the id, for storedCommentOf gives null for
            // an unknown one.
            boost::json::object *stored = storedCommentOf(issue, id);
            // A new body is rendered anew.
            stored->erase("renderedBody");
            keepCommentExtras(*stored, call);
            outcome.body = *stored;
        }
        return IssueRoutes::answer(call, outcome);
    });
}

// The seed users who may browse the project and whose name, display name or e-mail holds the query.
boost::json::array commentUsersMatching(FakeJira &jira, const QString &project, const QString &query, int limit)
{
    boost::json::array found;
    for (const auto &user : jira.seed()->users) {
        const auto &object = user.as_object();
        // Tests each found user's own right to browse, not the caller's: someone who can't see the
        // project is not offered.
        if (!jira.seed()->canBrowse(commentText(object.if_contains("name")), project))
            continue;
        static const char *const searched[] = {"name", "displayName", "emailAddress"};
        const bool matches = query.isEmpty() || std::any_of(std::begin(searched), std::end(searched), [&](const char *member) {
                                 return commentText(object.if_contains(member)).contains(query, Qt::CaseInsensitive);
                             });
        // A negative limit means none. With limit 2 and three matching users, the first two in
        // seed order are kept; limit 0 keeps nobody.
        if (matches && (limit < 0 || int(found.size()) < limit))
            found.push_back(object);
    }
    return found;
}

void installComposerResources(FakeJira &jira, const CommentSeed &seed)
{
    // The handlers keep this pointer and run after this function has returned, so the FakeJira has
    // to stay at its address as long as they can be called.
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/rest/projectconfig/latest/roles/{project}"),
               [site, seed](const RecordedRequest &request, const RouteParams &params) {
                   const QString project = params.value(QStringLiteral("project"));
                   if (!site->seed()->project(project) || !site->seed()->canBrowse(RouteHelpers::caller(*site, request), project))
                       return FakeResponse::jiraError(404, QStringLiteral("No project could be found with key '%1'.").arg(project));
                   // The seed's role entries go out as they stand; a project without any gives an
                   // empty list.
                   return RouteHelpers::answer(*site, boost::json::object{{"roles", commentSeedList(*seed, "roles", project)}});
               });
    jira.route("GET", QStringLiteral("/rest/servicedesk/canned-responses/1/search/{project}"),
               [site, seed](const RecordedRequest &request, const RouteParams &params) {
                   const QString project = params.value(QStringLiteral("project"));
                   const boost::json::object *found = site->seed()->project(project);
                   if (!found || !site->seed()->canBrowse(RouteHelpers::caller(*site, request), project))
                       // The service-desk resources list their complaints as {"errors":[{"errorMessage":...}]}.
                       return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(boost::json::object{
                                                     {"errors", boost::json::array{boost::json::object{
                                                                    {"errorMessage", "The project does not exist."}}}}})),
                                                 404);
                   // Comes after the check for a browsable project, so that 403 is only seen by
                   // callers who may know of the project.
                   if (commentText(found->if_contains("projectTypeKey")) != u"service_desk")
                       return FakeResponse::jiraError(403, QStringLiteral("This project has no service desk."));
                   const QString query = request.queryValue(QStringLiteral("query"));
                   boost::json::array matching;
                   for (const auto &response : commentSeedList(*seed, "cannedResponses", project)) {
                       // Only the title is searched, and an empty query matches every title.
                       if (commentText(response.as_object().if_contains("title")).contains(query, Qt::CaseInsensitive))
                           matching.push_back(response);
                   }
                   const auto total = matching.size();
                   return RouteHelpers::answer(*site, boost::json::object{{"cannedResponses", std::move(matching)},
                                                                          {"total", total}});
               });
    jira.route("GET", QStringLiteral("/rest/internal/2/user/mention/search"), [site](const RecordedRequest &request, const RouteParams &) {
        boost::json::object *issue = site->seed()->issue(request.queryValue(QStringLiteral("issueKey")));
        if (!issue || !site->seed()->canBrowse(RouteHelpers::caller(*site, request), commentProject(*issue)))
            return IssueRoutes::issueNotFound();
        bool ok = false;
        const int limit = request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
        // A maxResults that is missing or no number leaves ok false and lifts the limit: "5" gives
        // at most five users, "x" gives all that match.
        return RouteHelpers::answer(*site, commentUsersMatching(*site, commentProject(*issue), request.queryValue(QStringLiteral("query")),
                                                         ok ? limit : -1));
    });
    // Data Center names the typed text "username"; Cloud, without user names, "query". The
    // users are those who may see the issue, or else the project.
    jira.route("GET", QStringLiteral("/rest/api/2/user/viewissue/search"), [site](const RecordedRequest &request, const RouteParams &) {
        QString project = request.queryValue(QStringLiteral("projectKey"));
        if (request.hasQueryItem(QStringLiteral("issueKey"))) {
            const boost::json::object *issue = site->seed()->issue(request.queryValue(QStringLiteral("issueKey")));
            if (!issue || !site->seed()->canBrowse(RouteHelpers::caller(*site, request), commentProject(*issue)))
                return IssueRoutes::issueNotFound();
            // The issue wins over "projectKey": when both are sent, the users are those of the
            // issue's project.
            project = commentProject(*issue);
        } else if (!site->seed()->project(project)) {
            return FakeResponse::jiraError(404, QStringLiteral("No project could be found with key '%1'.").arg(project));
        }
        const bool cloud = RouteHelpers::isCloud(*site);
        // Tested before the parameter proper, so that on Cloud "username" is refused even when
        // "query" is sent along with it.
        if (cloud && request.hasQueryItem(QStringLiteral("username")))
            return FakeResponse::jiraError(400, QStringLiteral("The query parameter 'username' is not supported in GDPR strict mode."));
        const QString parameter = cloud ? QStringLiteral("query") : QStringLiteral("username");
        // Asks for the parameter's presence, not for text in it: an empty one passes and matches
        // every user who may browse the project.
        if (!request.hasQueryItem(parameter))
            return FakeResponse::jiraError(400, QStringLiteral("The %1 query parameter was not provided").arg(parameter));
        bool limited = false;
        const int limit = request.queryValue(QStringLiteral("maxResults")).toInt(&limited);
        return RouteHelpers::answer(*site, commentUsersMatching(*site, project, request.queryValue(parameter), limited ? limit : -1));
    });
}
} // namespace

void CommentRoutes::install(FakeJira &jira)
{
    // Shared ownership keeps the seed alive in the handlers after install() returns, and const
    // keeps one request from changing what the next one reads.
    const auto seed = std::make_shared<const boost::json::object>(RouteHelpers::seedFile("comments.json"));
    installCommentResources(jira, seed);
    installComposerResources(jira, seed);
}

} // namespace fake_jira

/*
 * Serves create, read, replace and delete of the remote links kept in an issue's own "remotelinks"
 * array in the store. onLinks() wraps each handler: it runs the common request checks, finds the
 * issue, hides it from callers who may not browse its project, and hands over a reference to the
 * stored array, so a handler's change is a change to the store. Bodies pass through checked()
 * before stored() turns them into a link, and the site, not the client, decides the id and
 * address.
 */
#include "support/fake_jira/remote_link_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {
namespace json = boost::json;
using Call = IssueRoutes::Call;
using LinkHandler = std::function<FakeResponse(Call &, json::object &issue, json::array &links, const RouteParams &)>;

// The route keeps its own copy of the handler but only a reference to jira, which must outlive the
// route.
void onLinks(FakeJira &jira, const QByteArray &method, const QString &path, LinkHandler handler)
{
    jira.route(method, QStringLiteral("/rest/api/{version}/issue/{key}/remotelink") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
                   // begin() either gives back a refusal or leaves call filled, so call is read
                   // only after this test.
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   json::object *issue = jira.seed()->issue(params.value(QStringLiteral("key")));
                   // An issue the caller may not browse gets the same answer as one that does not
                   // exist, so the reply does not give it away. The null test must come first
                   // because the second test reads the issue.
                   if (!issue
                       || !jira.seed()->canBrowse(call->caller,
                                                  IssueJson::string(issue->at("fields").at("project").as_object().if_contains("key"))))
                       return IssueRoutes::issueNotFound();
                   // Creates the array on first use, even for a read, so that as_array() below has
                   // one to return.
                   if (!issue->contains("remotelinks"))
                       (*issue)["remotelinks"] = json::array();
                   return handler(*call, *issue, (*issue)["remotelinks"].as_array(), params);
               });
}

// Jira's 400 for a link without the object's address or title; the checked body otherwise.
std::variant<json::object, FakeResponse> checked(const Call &call)
{
    const json::object *body = call.body ? call.body->if_object() : nullptr;
    if (!body)
        return FakeResponse::jiraError(400, QStringLiteral("The remote link must be a JSON object."));
    const auto *object = body->if_contains("object");
    json::object errors;
    // Both names are tested before answering, so one reply can report both: an object with only a
    // url gets a 400 with an error for "title" alone.
    for (const char *name : {"url", "title"}) {
        const auto *value = object && object->is_object() ? object->as_object().if_contains(name) : nullptr;
        if (!value || !value->is_string() || value->as_string().empty())
            errors[name] = "'" + std::string(name) + "' is required.";
    }
    if (!errors.empty()) {
        const json::object answer{{"errorMessages", json::array()}, {"errors", std::move(errors)}};
        return FakeResponse::json(QByteArray::fromStdString(json::serialize(answer)), 400);
    }
    return *body;
}

// Returns the first link whose member equals the text from the request, or links.end(). Integer
// ids are compared as decimal text, so a stored 10001 matches "10001"; a link without the member
// is passed over.
json::array::iterator findLink(json::array &links, const char *member, const QString &wanted)
{
    return std::find_if(links.begin(), links.end(), [&](const json::value &link) {
        const auto *value = link.as_object().if_contains(member);
        if (!value)
            return false;
        return value->is_int64() ? QString::number(value->as_int64()) == wanted : IssueJson::string(value) == wanted;
    });
}

std::string selfOf(const json::object &issue, std::int64_t id)
{
    return "{baseUrl}/rest/api/{api}/issue/" + std::string(issue.at("key").as_string()) + "/remotelink/" + std::to_string(id);
}

// The stored link: the body's members with the site's id and address.
json::object stored(const json::object &issue, const json::object &body, std::int64_t id)
{
    // The id and address are set after the copy, so values the client sent for them are
    // overwritten.
    json::object link = body;
    link["id"] = id;
    link["self"] = selfOf(issue, id);
    return link;
}

FakeResponse noLink()
{
    return FakeResponse::jiraError(404, QStringLiteral("No remote link with the given id exists for this issue."));
}
} // namespace

void RemoteLinkRoutes::install(FakeJira &jira)
{
    onLinks(jira, "POST", QString(), [](Call &call, json::object &issue, json::array &links, const RouteParams &) {
        auto body = checked(call);
        if (auto *refused = std::get_if<FakeResponse>(&body))
            return *refused;
        const json::object &link = std::get<json::object>(body);
        // A link with a known global id replaces that link, as Jira does.
        const QString globalId = IssueJson::string(link.if_contains("globalId"));
        // Without a global id the link counts as new, whatever the list holds.
        const auto known = globalId.isEmpty() ? links.end() : findLink(links, "globalId", globalId);
        const bool replacing = known != links.end();
        // A replaced link keeps its id; the store's next id is drawn only for a new link.
        const std::int64_t id = replacing ? known->at("id").as_int64() : call.jira.seed()->nextId().toLongLong();
        if (replacing)
            *known = stored(issue, link, id);
        else
            links.push_back(stored(issue, link, id));
        return IssueRoutes::answer(call, json::object{{"id", id}, {"self", selfOf(issue, id)}}, replacing ? 200 : 201);
    });
    onLinks(jira, "GET", QStringLiteral("/{id}"), [](Call &call, json::object &, json::array &links, const RouteParams &params) {
        const auto found = findLink(links, "id", params.value(QStringLiteral("id")));
        return found == links.end() ? noLink() : IssueRoutes::answer(call, *found);
    });
    onLinks(jira, "PUT", QStringLiteral("/{id}"), [](Call &call, json::object &issue, json::array &links, const RouteParams &params) {
        const auto found = findLink(links, "id", params.value(QStringLiteral("id")));
        if (found == links.end())
            return noLink();
        // The link is looked up before the body is checked, so an unknown id gets 404 even with a
        // bad body. The new link is built from the body plus the old id alone: members the body
        // leaves out are gone afterwards.
        auto body = checked(call);
        if (auto *refused = std::get_if<FakeResponse>(&body))
            return *refused;
        *found = stored(issue, std::get<json::object>(body), found->at("id").as_int64());
        return FakeResponse{204, {}, {}};
    });
    onLinks(jira, "DELETE", QStringLiteral("/{id}"), [](Call &, json::object &, json::array &links, const RouteParams &params) {
        const auto found = findLink(links, "id", params.value(QStringLiteral("id")));
        if (found == links.end())
            return noLink();
        links.erase(found);
        return FakeResponse{204, {}, {}};
    });
    onLinks(jira, "DELETE", QString(), [](Call &call, json::object &, json::array &links, const RouteParams &) {
        const QString globalId = call.request.queryValue(QStringLiteral("globalId"));
        // A request without a globalId gets the 404 as well and deletes nothing.
        const auto found = globalId.isEmpty() ? links.end() : findLink(links, "globalId", globalId);
        if (found == links.end())
            return FakeResponse::jiraError(404, QStringLiteral("No remote link with the given global id exists for this issue."));
        links.erase(found);
        return FakeResponse{204, {}, {}};
    });
}

} // namespace fake_jira

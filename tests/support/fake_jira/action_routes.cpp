/*
 * Serves the user searches and the transition check from the site's seed, without storing anything
 * itself. Each user route goes through one wrapper, which settles the version and lets
 * IssueRoutes::begin refuse the request before a handler sees it. The handlers reduce the request
 * to a query text and share one function that filters and pages the seeded users. The transition
 * check reads the seeded workflow directly and is added last, for Data Center alone.
 */
#include "support/fake_jira/action_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

QString userText(const boost::json::object &user, const char *field)
{
    // A missing field and one that is not a string both give an empty text, which no non-empty
    // query can match.
    const auto *value = user.if_contains(field);
    return value && value->is_string() ? QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()))
                                       : QString();
}

// Jira matches the start of a name, a display name or an address; contains is
// close enough for tests and keeps "ann" finding "Joanne".
bool matchesUser(const boost::json::object &user, const QString &query)
{
    // With no query there is no filter, so a user lacking all three fields is listed too.
    if (query.isEmpty())
        return true;
    for (const char *field : {"displayName", "name", "emailAddress"}) {
        if (userText(user, field).contains(query, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString queryOf(const RecordedRequest &request)
{
    // "query" wins when both parameters are sent; "username" is read only when "query" is absent
    // or empty.
    QString query = request.queryValue(QStringLiteral("query"));
    if (query.isEmpty())
        query = request.queryValue(QStringLiteral("username"));
    // The app sends two quotes for "no text".
    return query == u"''" ? QString() : query;
}

FakeResponse usersPage(const IssueRoutes::Call &call, const QString &query)
{
    // Text that is not a number and negative offsets both start the page at the first match.
    const int startAt = std::max(0, call.request.queryValue(QStringLiteral("startAt")).toInt());
    bool ok = false;
    int maxResults = call.request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
    if (!ok || maxResults <= 0)
        maxResults = 50;
    boost::json::array page;
    int skipped = 0;
    for (const auto &user : call.jira.seed()->users) {
        if (!matchesUser(user.as_object(), query))
            continue;
        // Only matching users count towards the offset. With startAt=1, maxResults=2 and matches
        // A, B, C, D, A is skipped, B and C are added, and the loop ends on reaching D.
        if (skipped++ < startAt)
            continue;
        if (int(page.size()) == maxResults)
            break;
        page.push_back(user);
    }
    return IssueRoutes::answer(call, page);
}

using Handler = std::function<FakeResponse(const IssueRoutes::Call &)>;

void onUsers(FakeJira &jira, const QString &path, Handler handler)
{
    jira.route("GET", QStringLiteral("/rest/api/{version}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   // The parameters arrive const, so the version is replaced in a copy before
                   // begin() reads it.
                   RouteParams versioned = params;
                   // Data Center serves its newest version under "latest".
                   if (params.value(QStringLiteral("version")) == u"latest")
                       versioned.insert(QStringLiteral("version"), QStringLiteral("2"));
                   std::optional<IssueRoutes::Call> call;
                   // The call is read only after begin() gave no refusal, so a handler can count
                   // on a filled one.
                   if (auto refused = IssueRoutes::begin(jira, request, versioned, call))
                       return *refused;
                   return handler(*call);
               });
}

} // namespace

void ActionRoutes::install(FakeJira &jira)
{
    onUsers(jira, QStringLiteral("/user/search"),
            [](const IssueRoutes::Call &call) { return usersPage(call, queryOf(call.request)); });
    onUsers(jira, QStringLiteral("/user/assignable/search"), [](const IssueRoutes::Call &call) {
        const QString key = call.request.queryValue(QStringLiteral("issueKey"));
        const boost::json::object *issue = key.isEmpty() ? nullptr : call.jira.seed()->issue(key);
        // Only a key that was sent and is not in the seed is refused; without a key the whole user
        // list is searched.
        if (!key.isEmpty() && !issue)
            return IssueRoutes::issueNotFound();
        return usersPage(call, queryOf(call.request));
    });
    if (jira.options().deployment != FakeJira::Deployment::DataCenter)
        return;
    jira.route("GET", QStringLiteral("/rest/jsu/1/workflow/fieldsrequired/transition/{issue}/{transition}"),
               [&jira](const RecordedRequest &, const RouteParams &params) {
                   if (!jira.seed()->issue(params.value(QStringLiteral("issue"))))
                       return IssueRoutes::issueNotFound();
                   // Stays empty, and is answered as [], when the transition is unknown or lists
                   // no required fields.
                   boost::json::array required;
                   for (const auto &transition : jira.seed()->workflow.at("transitions").as_array()) {
                       const auto &object = transition.as_object();
                       if (IssueJson::string(object.if_contains("id")) != params.value(QStringLiteral("transition")))
                           continue;
                       if (const auto *fields = object.if_contains("requiredFields"))
                           required = fields->as_array();
                   }
                   return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(required)));
               });
}

} // namespace fake_jira

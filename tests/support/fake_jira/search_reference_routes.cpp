/*
 * Answers three GET routes from the store: JQL autocomplete data, value suggestions and the user
 * picker. onReference() puts the common request checks before each handler, so a handler runs only
 * with a filled Call. The picker walks the store's users, lets pickedUser() test and mark up each
 * active one, and goes on counting once the page is full, so its total covers matches beyond the
 * page.
 */
#include "support/fake_jira/search_reference_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/jql_reference.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using Call = IssueRoutes::Call;

void onReference(FakeJira &jira, const QString &path, std::function<FakeResponse(const Call &)> handler)
{
    jira.route("GET", QStringLiteral("/rest/api/{version}") + path,
               [&jira, handler](const RecordedRequest &request, const RouteParams &params) {
                   std::optional<Call> call;
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   return handler(*call);
               });
}

// A user whose display name, e-mail address or (on Data Center) user name has a word that
// begins with the query, marked up as Jira's picker marks it.
std::optional<boost::json::object> pickedUser(const boost::json::object &user, const QString &query, bool cloud)
{
    // The order matters: the html below reads display name, address and user name back by index,
    // and index 2 exists only off Cloud.
    QStringList parts{IssueJson::string(user.if_contains("displayName")), IssueJson::string(user.if_contains("emailAddress"))};
    if (!cloud)
        parts << IssueJson::string(user.if_contains("name"));
    bool found = false;
    QStringList marked;
    for (const QString &part : std::as_const(parts)) {
        // A null result means no match. The loop goes on after a hit because the html shows all
        // the parts, each either marked or escaped.
        const QString strong = JqlReference::highlight(part, query, "strong");
        found = found || !strong.isNull();
        marked << (strong.isNull() ? part.toHtmlEscaped() : strong);
    }
    if (!found)
        return std::nullopt;
    QString html = marked.at(0) + QStringLiteral(" - ") + marked.at(1);
    if (!cloud)
        html += QStringLiteral(" (") + marked.at(2) + u')';
    const auto *avatars = user.if_contains("avatarUrls");
    // A user without an avatarUrls object gets an empty address; with one, "16x16" must be in it.
    const boost::json::value avatar = avatars && avatars->is_object() ? avatars->as_object().at("16x16") : boost::json::value("");
    boost::json::object picked;
    if (cloud) {
        picked = {{"accountId", user.at("accountId")}, {"accountType", user.at("accountType")}};
    } else {
        picked = {{"name", user.at("name")}, {"key", user.at("key")}};
    }
    picked["html"] = html.toStdString();
    picked["displayName"] = user.at("displayName");
    picked["avatarUrl"] = avatar;
    return picked;
}

FakeResponse userPicker(const Call &call)
{
    const SeedData &seed = *call.jira.seed();
    const QString query = call.request.queryValue(QStringLiteral("query"));
    bool limited = false;
    const int asked = call.request.queryValue(QStringLiteral("maxResults")).toInt(&limited);
    // maxResults can only shrink the page: 10 gives 10, 200 gives 50, and a missing, non-numeric
    // or negative value gives 50. Zero gives no users but still the total.
    const int page = limited && asked >= 0 ? std::min(asked, SearchReferenceRoutes::kPickerPage) : SearchReferenceRoutes::kPickerPage;
    boost::json::array users;
    int total = 0;
    for (const auto &entry : seed.users) {
        const auto &user = entry.as_object();
        // Only an explicit false leaves a user out; one without the member counts as active.
        const auto *active = user.if_contains("active");
        if (active && active->is_bool() && !active->as_bool())
            continue;
        std::optional<boost::json::object> picked = pickedUser(user, query, seed.cloud);
        if (!picked)
            continue;
        ++total;
        if (int(users.size()) < page)
            users.push_back(std::move(*picked));
    }
    // Built before users is moved into the answer, as it needs the size. With 73 matches and a
    // full page it reads "Showing 50 of 73 matching users".
    const std::string header = QStringLiteral("Showing %1 of %2 matching users").arg(users.size()).arg(total).toStdString();
    return IssueRoutes::answer(call, boost::json::object{{"users", std::move(users)}, {"total", total}, {"header", header}});
}

} // namespace

void SearchReferenceRoutes::install(FakeJira &jira)
{
    // A JqlReference is made for each request, because it depends on who is calling.
    onReference(jira, QStringLiteral("/jql/autocompletedata"), [](const Call &call) {
        return IssueRoutes::answer(call, JqlReference(*call.jira.seed(), call.caller).autocompleteData());
    });
    onReference(jira, QStringLiteral("/jql/autocompletedata/suggestions"), [](const Call &call) {
        const JqlReference reference(*call.jira.seed(), call.caller);
        return IssueRoutes::answer(call, reference.suggestions(call.request.queryValue(QStringLiteral("fieldName")),
                                                               call.request.queryValue(QStringLiteral("fieldValue"))));
    });
    onReference(jira, QStringLiteral("/user/picker"), &userPicker);
}

} // namespace fake_jira

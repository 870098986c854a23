/*
 * Answers issue searches over the store in two styles: by offset with a total, and by token with a
 * last-page flag. search() runs the JQL, works out the start and size of the page, renders those
 * issues and then adds what its style needs; serve() registers it behind the deployment check and
 * the common request checks. Parameters come from the JSON body when there is one and from the
 * query otherwise, so GET and POST share one path.
 */
#include "support/fake_jira/search_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/issue_routes.h"
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {
using Call = IssueRoutes::Call;

// Decides the start parameter, the page limit, the default fields and the members of the answer.
enum class Paging { ByOffset, ByToken };

constexpr int offsetPageLimit = 1000;
constexpr int tokenPageLimit = 100;

// A body takes over completely: a name missing from it, or a value that is not a JSON integer,
// such as "20" in quotes, gives none without a look at the query.
std::optional<int> intParameter(const Call &call, const char *name)
{
    if (call.body) {
        const auto *value = call.body->is_object() ? call.body->as_object().if_contains(name) : nullptr;
        if (value && value->is_int64())
            return int(value->as_int64());
        return std::nullopt;
    }
    bool ok = false;
    const int value = call.request.queryValue(QLatin1String(name)).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString textParameter(const Call &call, const char *name)
{
    if (call.body)
        return IssueJson::string(call.body->is_object() ? call.body->as_object().if_contains(name) : nullptr);
    return call.request.queryValue(QLatin1String(name));
}

// A page token is opaque to the client; this one carries the offset of the next page.
QString tokenFor(int offset)
{
    return QString::fromLatin1(QByteArray("offset:" + QByteArray::number(offset)).toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<int> offsetOf(const QString &token)
{
    const QByteArray decoded = QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding);
    bool ok = false;
    // ok stays false without the prefix, so other text is refused rather than read as offset 0; a
    // negative number is refused as well.
    const int offset = decoded.startsWith("offset:") ? decoded.mid(7).toInt(&ok) : 0;
    return ok && offset >= 0 ? std::optional<int>(offset) : std::nullopt;
}

FakeResponse search(Call &call, Paging paging)
{
    if (call.body && !call.body->is_object())
        return FakeResponse::jiraError(400, QStringLiteral("The search request must be a JSON object."));
    SeedData &seed = *call.jira.seed();
    const bool cloud = call.jira.options().deployment == FakeJira::Deployment::Cloud;
    auto result = StoreSearch::run(seed, textParameter(call, "jql"), {call.caller, cloud, call.jira.now()});
    if (const auto *error = std::get_if<jql::Error>(&result))
        return FakeResponse::jiraError(400, error->message);
    // This refers into result, which has to stay alive and unchanged while the page is built.
    const std::vector<StoreSubject> &found = std::get<std::vector<StoreSubject>>(result);

    int startAt = 0;
    if (paging == Paging::ByOffset) {
        startAt = std::max(0, intParameter(call, "startAt").value_or(0));
    } else if (const QString token = textParameter(call, "nextPageToken"); !token.isEmpty()) {
        const auto offset = offsetOf(token);
        if (!offset)
            return FakeResponse::jiraError(400, QStringLiteral("The provided next page token is invalid or expired."));
        startAt = *offset;
    }
    const int siteLimit = paging == Paging::ByOffset ? offsetPageLimit : tokenPageLimit;
    const int cap = call.jira.options().pageCap;
    // A pageCap of 0 or less means no extra cap. With a cap of 20 a token search is limited to 20,
    // so the default of 50 becomes 20, and a negative maxResults becomes 0.
    const int limit = cap > 0 ? std::min(cap, siteLimit) : siteLimit;
    const int maxResults = std::clamp(intParameter(call, "maxResults").value_or(50), 0, limit);

    // The new Cloud search sends only ids unless fields are asked for.
    const QString defaultFields = paging == Paging::ByOffset ? QStringLiteral("*navigable") : QString();
    const IssueQuery issueQuery = IssueQuery::fromRequest(call.request, call.body ? &call.body->as_object() : nullptr,
                                                          defaultFields, call.caller);
    IssueView view(seed);
    boost::json::array issues;
    QStringList shownFields;
    // A start beyond the last match leaves the page empty instead of failing.
    for (int i = startAt; i < int(found.size()) && int(issues.size()) < maxResults; ++i) {
        const boost::json::object &issue = found[size_t(i)].issue();
        boost::json::object shown = view.render(issue, issueQuery);
        // Collects each field id once across the page, for the names and schema that the answer
        // gives once instead of per issue. This has to come before the cut to a bare id below,
        // which drops "fields".
        for (const auto &member : shown.at("fields").as_object()) {
            const QString id = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
            if (!shownFields.contains(id))
                shownFields << id;
        }
        if (paging == Paging::ByToken && issueQuery.fields.isEmpty())
            shown = boost::json::object{{"id", issue.at("id")}};
        else
            shown.erase("names");
        shown.erase("schema");
        issues.push_back(std::move(shown));
    }
    // With 120 matches and pages of 50, a page starting at 50 ends at 100, which goes into the
    // next token; one starting at 100 ends at 120, so isLast is true and no token is sent.
    const int end = startAt + int(issues.size());
    boost::json::object answer;
    if (paging == Paging::ByOffset) {
        answer = {{"expand", "schema,names"}, {"startAt", startAt}, {"maxResults", maxResults}, {"total", found.size()}};
    }
    answer["issues"] = std::move(issues);
    if (paging == Paging::ByToken) {
        const bool last = end >= int(found.size());
        if (!last)
            answer["nextPageToken"] = tokenFor(end).toStdString();
        answer["isLast"] = last;
    }
    if (issueQuery.expands(QStringLiteral("names")))
        answer["names"] = view.names(shownFields);
    if (issueQuery.expands(QStringLiteral("schema")))
        answer["schema"] = view.schema(shownFields);
    return IssueRoutes::answer(call, answer);
}

void serve(FakeJira &jira, const QByteArray &method, const QString &path, Paging paging, bool cloudOnly)
{
    jira.route(method, QStringLiteral("/rest/api/{version}") + path,
               [&jira, paging, cloudOnly](const RecordedRequest &request, const RouteParams &params) {
                   // Tested before begin(), so off Cloud the route answers 404 whatever login the
                   // request carries.
                   if (cloudOnly && jira.options().deployment != FakeJira::Deployment::Cloud)
                       return FakeResponse::jiraError(404, QStringLiteral("No resource at %1").arg(request.path));
                   std::optional<Call> call;
                   if (auto refused = IssueRoutes::begin(jira, request, params, call))
                       return *refused;
                   return search(*call, paging);
               });
}
} // namespace

void SearchRoutes::install(FakeJira &jira)
{
    for (const QByteArray &method : {QByteArray("GET"), QByteArray("POST")}) {
        serve(jira, method, QStringLiteral("/search"), Paging::ByOffset, false);
        serve(jira, method, QStringLiteral("/search/jql"), Paging::ByToken, true);
    }
}

} // namespace fake_jira

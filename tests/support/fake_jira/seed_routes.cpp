/*
 * Registers lookups that answer from the fake site's seed. Most go through serve(), which checks
 * the API version, lets a pick function read the seed, and turns an empty result into a 404 and a
 * value into rendered JSON. The seed is read anew on each request, but the deployment is read
 * once, at install. The handlers keep a reference to the site, so it has to outlive its routes.
 * Where two paths overlap the later registration wins, so the order of the calls matters.
 */
#include "support/fake_jira/seed_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <functional>
#include <optional>

namespace fake_jira {

namespace {
using Deployment = FakeJira::Deployment;

// The answer for an API version the deployment does not speak; a known version whose lookup finds
// nothing gets a different message from serve().
FakeResponse notFound(const RecordedRequest &request)
{
    return FakeResponse::jiraError(404, QStringLiteral("No resource at %1").arg(request.path));
}

// Returns a copy of the first user, in seed order, that fits one of the four field and parameter
// pairs. A request that names two different users therefore gets whichever comes first in the
// seed.
std::optional<boost::json::value> findUser(const SeedData &seed, const RecordedRequest &request)
{
    for (const auto &user : seed.users) {
        const auto &object = user.as_object();
        const auto matches = [&](const char *field, const char *parameter) {
            // A null parameter never matches. Converted to a std::string it would be empty, and
            // would then equal a field stored as an empty string.
            const QString wanted = request.queryValue(QLatin1String(parameter));
            const auto *value = object.if_contains(field);
            return !wanted.isNull() && value && value->is_string() && value->get_string() == wanted.toStdString();
        };
        // A loopback site never carries the Cloud domain, so a Cloud client
        // asks it for an account id under "username".
        if (matches("accountId", "accountId") || matches("name", "username") || matches("key", "key")
            || matches("accountId", "username"))
            return user;
    }
    return std::nullopt;
}

// Data Center's cookie login: the answer names the session cookie the client then sends.
void installSessionLogin(FakeJira &jira)
{
    jira.route("POST", QStringLiteral("/rest/auth/1/session"),
               [&jira](const RecordedRequest &request, const RouteParams &) {
                   // Parsing with an error code keeps a malformed body from throwing; it ends in
                   // the same 401 as a wrong password.
                   boost::system::error_code error;
                   const boost::json::value body =
                       boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
                   const auto text = [&](const char *name) {
                       // A body that is not an object, or a member that is missing or not a
                       // string, reads as a null string here instead of throwing.
                       const auto *object = body.if_object();
                       const auto *value = object ? object->if_contains(name) : nullptr;
                       return value && value->is_string() ? QString::fromStdString(std::string(value->get_string())) : QString();
                   };
                   const FakeJira::Login *signedIn = nullptr;
                   // The loop has no early exit, so if both logins had the same name and password
                   // the restricted one would be taken.
                   for (const FakeJira::Login *login : {&jira.login(), &jira.restrictedLogin()}) {
                       // The parse error is tested as well because text() gives only null strings
                       // after a failed parse, and Qt treats a null string as equal to an empty
                       // one.
                       if (!error && text("username") == login->username && text("password") == login->password)
                           signedIn = login;
                   }
                   if (!signedIn)
                       return FakeResponse::jiraError(401, QStringLiteral("Login failed"))
                           .withHeader("X-Seraph-LoginReason", "AUTHENTICATED_FAILED");
                   const FakeJira::Login &login = *signedIn;
                   const boost::json::object answer{
                       {"session", {{"name", "JSESSIONID"}, {"value", login.sessionId.toStdString()}}},
                       {"loginInfo", {{"failedLoginCount", 0}, {"loginCount", 1}}}};
                   // The cookie carries the same session id as the body's "value", so a client may
                   // take it from either place.
                   return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(answer)))
                       .withHeader("Set-Cookie", "JSESSIONID=" + login.sessionId.toUtf8() + "; Path=/; HttpOnly");
               },
               FakeJira::Access::Anonymous);
}

// Copies the looked-up object into the form a pick returns. A null pointer becomes an empty
// optional, which serve() answers with 404.
std::optional<boost::json::value> found(const boost::json::object *object)
{
    if (!object)
        return std::nullopt;
    return boost::json::value(*object);
}
} // namespace

void SeedRoutes::install(FakeJira &jira)
{
    using Pick = std::function<std::optional<boost::json::value>(SeedData &, const RecordedRequest &, const RouteParams &)>;
    const bool cloud = jira.options().deployment == Deployment::Cloud;
    // A route under /rest/api/{version} answering with a seed value, or 404 when `pick`
    // finds nothing.
    const auto serve = [&jira, cloud](const QByteArray &method, const QString &path, Pick pick,
                                      FakeJira::Access access = FakeJira::Access::LoginRequired) {
        jira.route(method, QStringLiteral("/rest/api/{version}") + path,
                   [&jira, cloud, pick](const RecordedRequest &request, const RouteParams &params) {
                       const QString version = params.value(QStringLiteral("version"));
                       // Version 2 passes on both deployments and version 3 on Cloud only. Data
                       // Center asked for "/rest/api/3/project" gets a 404 before the pick runs.
                       if (version != u"2" && !(cloud && version == u"3"))
                           return notFound(request);
                       // The seed is dereferenced without a test, so these routes need a site that
                       // has one when the request arrives.
                       const std::optional<boost::json::value> value = pick(*jira.seed(), request, params);
                       if (!value)
                           return FakeResponse::jiraError(404, QStringLiteral("Not found: %1").arg(request.path));
                       return FakeResponse::json(jira.render(*value, version));
                   },
                   access);
    };
    // Makes a pick from a pointer to a SeedData member. It returns a copy of the whole member and
    // is never empty, so such a route has no 404 of its own once the version fits.
    const auto whole = [](auto member) {
        return [member](SeedData &seed, const RecordedRequest &, const RouteParams &) {
            return std::optional<boost::json::value>(seed.*member);
        };
    };
    const auto key = [](const RouteParams &params) { return params.value(QStringLiteral("key")); };

    serve("GET", QStringLiteral("/serverInfo"),
          [cloud](SeedData &seed, const RecordedRequest &, const RouteParams &) {
              return std::optional<boost::json::value>(cloud ? seed.serverInfoCloud : seed.serverInfoServer);
          },
          FakeJira::Access::Anonymous);
    // The signed-in user: the demo user's full record, another user's own fields over its shape.
    serve("GET", QStringLiteral("/myself"), [&jira](SeedData &seed, const RecordedRequest &request, const RouteParams &) {
        // Works on a copy, so laying another user over it leaves the seed's own record as it was.
        boost::json::object myself = seed.myself;
        const QString caller = jira.callerName(request);
        // The demo user skips the lookup, and a caller the seed does not know gives a null
        // pointer; both get the seed's record unchanged.
        if (const boost::json::object *user = caller == jira.login().username ? nullptr : seed.user(caller)) {
            // Members are replaced whole, not merged. Those the user lacks keep the value of the
            // demo record, which gives the answer its full shape.
            for (const auto &member : *user)
                myself[member.key()] = member.value();
            // The link is rebuilt from the user's name, since the copied one may still point to
            // the demo user.
            if (const auto *name = user->if_contains("name"))
                myself["self"] = "{baseUrl}/rest/api/{api}/user?username=" + std::string(name->as_string());
        }
        return std::optional<boost::json::value>(std::move(myself));
    });
    serve("GET", QStringLiteral("/user"),
          [](SeedData &seed, const RecordedRequest &request, const RouteParams &) { return findUser(seed, request); });
    // A portal customer reaches no REST user lookup: Jira shows the portal instead.
    jira.route("GET", QStringLiteral("/rest/api/2/user"), [&jira](const RecordedRequest &request, const RouteParams &) {
        // Registered after the general "/user" route, so version 2 requests land here while
        // version 3 on Cloud still goes through serve().
        const SeedData &seed = *jira.seed();
        // Tested before the lookup, so a customer gets the portal page even when the user asked
        // for does not exist.
        if (seed.portalCustomers.contains(jira.callerName(request)))
            return FakeResponse::html("<html><body>Customer portal</body></html>");
        const std::optional<boost::json::value> user = findUser(seed, request);
        if (!user)
            return FakeResponse::jiraError(404, QStringLiteral("Not found: %1").arg(request.path));
        return FakeResponse::json(jira.render(*user, QStringLiteral("2")));
    });
    serve("GET", QStringLiteral("/project"), whole(&SeedData::projects));
    serve("GET", QStringLiteral("/project/{key}"),
          [key](SeedData &seed, const RecordedRequest &, const RouteParams &params) {
              return found(seed.project(key(params)));
          });
    // Registered after "/project/{key}", so that it wins over a project keyed "type".
    serve("GET", QStringLiteral("/project/type"), [cloud](SeedData &seed, const RecordedRequest &, const RouteParams &) {
        boost::json::array types;
        for (const auto &entry : seed.projectTypes) {
            boost::json::object type = entry.as_object();
            // erase() returns how many members it removed, so one call both tests the marker and
            // strips it. A marked type is listed on Cloud without "cloudOnly" and skipped on Data
            // Center. Its presence decides, not its value.
            if (type.erase("cloudOnly") && !cloud)
                continue;
            types.push_back(std::move(type));
        }
        return std::optional<boost::json::value>(std::move(types));
    });
    // Like whole(), but the member passes through the seed's listed() before it is sent.
    const auto listed = [](auto member) {
        return [member](SeedData &seed, const RecordedRequest &, const RouteParams &) {
            return std::optional<boost::json::value>(seed.listed(seed.*member));
        };
    };
    serve("GET", QStringLiteral("/issuetype"), listed(&SeedData::issueTypes));
    serve("GET", QStringLiteral("/status"), listed(&SeedData::statuses));
    serve("GET", QStringLiteral("/priority"), whole(&SeedData::priorities));

    if (!cloud)
        installSessionLogin(jira);
}

} // namespace fake_jira

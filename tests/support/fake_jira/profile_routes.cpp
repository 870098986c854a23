/*
 * Lets a signed-in user change profile, password and signature on a Data Center site, while a
 * Cloud site only gets the refusals. The handlers find the caller in two places, the site's logins
 * for passwords and the seed's users for the profile, and write straight into them. Other routes
 * that read the login or the seed therefore see a change at once. Checks come before the first
 * write, so a refused request changes nothing.
 */
#include "support/fake_jira/profile_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// The pointer leads to the site's own login, so a write through it changes what the site compares
// with later. A user who is neither of the two logins gives null.
FakeJira::Login *loginOf(FakeJira &jira, const QString &userName)
{
    for (FakeJira::Login *login : {&jira.login(), &jira.restrictedLogin()}) {
        if (login->username == userName)
            return login;
    }
    return nullptr;
}

// Points into the seed's list, so it must not be kept across a change of that list's length.
boost::json::object *storedUser(SeedData &seed, const QString &userName)
{
    for (auto &user : seed.users) {
        if (IssueJson::string(user.as_object().if_contains("name")) == userName)
            return &user.as_object();
    }
    return nullptr;
}

// Only these of a profile change are kept; the rest of the user stays as it is.
void applyProfile(boost::json::object &user, const boost::json::object &change)
{
    // A field that is absent or no text is passed over: {"displayName": 5} leaves the name as it
    // was and is no error.
    for (const char *name : {"displayName", "emailAddress"}) {
        if (const auto *value = change.if_contains(name); value && value->is_string())
            user[name] = *value;
    }
}

} // namespace

void ProfileRoutes::install(FakeJira &jira)
{
    if (RouteHelpers::isCloud(jira)) {
        for (const QString &version : {QStringLiteral("2"), QStringLiteral("3")}) {
            jira.route("PUT", QStringLiteral("/rest/api/%1/myself").arg(version), [](const RecordedRequest &, const RouteParams &) {
                return FakeResponse::jiraError(405, QStringLiteral("Method Not Allowed"));
            });
        }
        // Leaves before the routes below, so a Cloud site has neither the password nor the
        // signature resource.
        return;
    }
    jira.route("PUT", QStringLiteral("/rest/api/2/myself"), [&jira](const RecordedRequest &request, const RouteParams &) {
        const QString caller = RouteHelpers::caller(jira, request);
        const auto body = RouteHelpers::body(request);
        if (!body || !body->is_object())
            return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid JSON."));
        // Null is allowed here: a stored user without a login may still change the profile, but is
        // refused as soon as a password is sent along.
        const FakeJira::Login *login = loginOf(jira, caller);
        if (const auto *password = body->as_object().if_contains("password");
            password && (!login || IssueJson::string(password) != login->password))
            return FakeResponse::jiraError(403, QStringLiteral("The password you entered is incorrect."));
        SeedData &seed = *jira.seed();
        boost::json::object *user = storedUser(seed, caller);
        if (!user)
            return FakeResponse::jiraError(404, QStringLiteral("The user %1 does not exist.").arg(caller));
        applyProfile(*user, body->as_object());
        // The demo user is held twice, in the list of users and as `myself`. Both copies must
        // change, or the two would name the user differently.
        if (caller == jira.login().username)
            applyProfile(seed.myself, body->as_object());
        return RouteHelpers::answer(jira, *user);
    });
    jira.route("PUT", QStringLiteral("/rest/api/2/myself/password"), [&jira](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const auto *object = body ? body->if_object() : nullptr;
        const QString password = object ? IssueJson::string(object->if_contains("password")) : QString();
        // Also catches a body that is no JSON or no object, as `password` stays empty then. Past
        // this check `object` is not null, which the comparison below relies on.
        if (password.isEmpty())
            return FakeResponse::jiraError(400, QStringLiteral("The new password must not be empty."));
        FakeJira::Login *login = loginOf(jira, RouteHelpers::caller(jira, request));
        if (!login || IssueJson::string(object->if_contains("currentPassword")) != login->password)
            return FakeResponse::jiraError(403, QStringLiteral("The current password you entered is incorrect."));
        // Written into the site's login itself, so the old password fails from the next check on,
        // the sign-in form's included.
        login->password = password;
        return FakeResponse{204, {}, {}};
    });
    // The mobile add-on keeps each user's comment signature; Cloud sites have no add-on (404).
    jira.route("PUT", QStringLiteral("/rest/mobile/1.0/profile/signature"), [&jira](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const auto *object = body ? body->if_object() : nullptr;
        const auto *signature = object ? object->if_contains("signature") : nullptr;
        // An empty text passes and so clears the signature; a missing one or a null is refused.
        if (!signature || !signature->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("The signature must be a text."));
        boost::json::object *user = storedUser(*jira.seed(), RouteHelpers::caller(jira, request));
        if (!user)
            return FakeResponse::jiraError(404, QStringLiteral("The user does not exist."));
        (*user)["signature"] = *signature;
        return RouteHelpers::answer(jira, *user);
    });
}

} // namespace fake_jira

/*
 * Answers a client's questions about who is signed in, and lets a web view sign in by form. The
 * handlers keep nothing of their own: they hold the site by reference and read its login and seed
 * when a request arrives, so a change made after the install shows in the next answer. A sign-in
 * runs from "/" to "/login.jsp", whose POST hands out the cookies and leads on to the dashboard.
 * The front and sign-in pages are open to callers without a session; the other routes here do not
 * ask for that access.
 */
#include "support/fake_jira/login_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QUrlQuery>

namespace fake_jira {

namespace {

// `agent` sets both rights at once, so a portal customer reads false for each of them. Key,
// display name and e-mail are the same for either kind of caller.
FakeResponse customerModel(const QString &userName, bool agent)
{
    const boost::json::object user{{"key", "JIRAUSER10000"},
                                   {"userName", userName.toStdString()},
                                   {"displayName", "Demo User"},
                                   {"email", "demo@example.com"},
                                   {"canAdministerJIRA", agent},
                                   {"agentForPortal", agent}};
    const boost::json::object answer{{"xsrfToken", "fake-xsrf"}, {"user", user}};
    return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(answer)));
}

// Reads the seed through its pointer, so the site must have one, with an "accountId" in its own
// user.
QByteArray demoAccountId(FakeJira &jira)
{
    const boost::json::object &myself = jira.seed()->myself;
    return QByteArray::fromStdString(std::string(myself.at("accountId").as_string()));
}

} // namespace

void LoginRoutes::install(FakeJira &jira)
{
    jira.route("GET", QStringLiteral("/rest/gadget/1.0/currentUser"),
               [&jira](const RecordedRequest &, const RouteParams &) {
                   const boost::json::object body{
                       {"username", jira.login().username.toStdString()}, {"fullName", "Demo User"},
                       {"email", jira.login().email.toStdString()}};
                   FakeResponse answer = FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(body)));
                   // Only the Cloud branch touches the seed in this handler; elsewhere the answer
                   // needs just the login.
                   if (RouteHelpers::isCloud(jira))
                       answer.withHeader("X-AACCOUNTID", demoAccountId(jira));
                   return answer;
               });
    jira.route("POST", QStringLiteral("/rest/servicedesk/1/customer/models"),
               [&jira](const RecordedRequest &request, const RouteParams &) {
                   const QString caller = jira.callerName(request);
                   // The map leads from a login name to the name the service desk knows. With
                   // "demo" mapped to "desk-demo" the answer names "desk-demo" and no agent; a
                   // caller without an entry gets the demo login's name and the agent's rights.
                   const auto customer = jira.seed()->portalCustomers.constFind(caller);
                   if (customer != jira.seed()->portalCustomers.cend())
                       return customerModel(*customer, false);
                   return customerModel(jira.login().username, true);
               });
    // Included here, so a caller of install() need not add the sign-in page itself.
    installSignInPage(jira);
}

void LoginRoutes::installSignInPage(FakeJira &jira)
{
    // The site's front page sends a visitor without a session to the sign-in page, as Jira does.
    jira.route("GET", QStringLiteral("/"),
               [](const RecordedRequest &, const RouteParams &) {
                   return FakeResponse::html("", 302).withHeader("Location", "/login.jsp");
               },
               FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/login.jsp"),
               [](const RecordedRequest &, const RouteParams &) { return FakeResponse::signInPage(); },
               FakeJira::Access::Anonymous);
    jira.route("POST", QStringLiteral("/login.jsp"),
               [&jira](const RecordedRequest &request, const RouteParams &) {
                   // The body is a URL-encoded form. Full decoding matters for the comparison: a
                   // password typed as "a&b" arrives as "a%26b".
                   const QUrlQuery form(QString::fromUtf8(request.body));
                   // Taken from the site at each attempt, so a password changed through
                   // ProfileRoutes counts at the next sign-in.
                   const FakeJira::Login &login = jira.login();
                   if (form.queryItemValue(QStringLiteral("os_username"), QUrl::FullyDecoded) != login.username
                       || form.queryItemValue(QStringLiteral("os_password"), QUrl::FullyDecoded) != login.password) {
                       // The same form again, only with another status, so the web view can try
                       // once more.
                       FakeResponse page = FakeResponse::signInPage();
                       page.status = 401;
                       return page;
                   }
                   // Jira's signed-in markers: the session and the "_lin" token.
                   return FakeResponse::html("", 302)
                       .withHeader("Location", "/secure/Dashboard.jspa")
                       .withHeader("Set-Cookie", "JSESSIONID=" + login.sessionId.toUtf8() + "; Path=/; HttpOnly")
                       .withHeader("Set-Cookie", "atlassian.xsrf.token=FAKE-XSRF|demo|_lin; Path=/");
               },
               FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/secure/Dashboard.jspa"), [](const RecordedRequest &, const RouteParams &) {
        return FakeResponse::html("<!DOCTYPE html><html><head><title>System Dashboard - Jira</title></head>"
                                  "<body id=\"jira\"><h1>System Dashboard</h1></body></html>");
    });
    jira.route("GET", QStringLiteral("/rest/auth/1/session"), [&jira](const RecordedRequest &, const RouteParams &) {
        const boost::json::object session{{"self", (jira.baseUrl().toString() + QStringLiteral("/rest/api/2/user?username=")
                                                    + jira.login().username).toStdString()},
                                          {"name", jira.login().username.toStdString()},
                                          {"loginInfo", {{"failedLoginCount", 0}, {"loginCount", 2}}}};
        return FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(session)));
    });
}

void LoginRoutes::makeDemoAPortalCustomer(FakeJira &jira, const QString &serviceDeskName)
{
    // Works before or after install(), as the customer model looks the map up at each request. The
    // entry is filed under the login name of this moment, and the site must have a seed.
    jira.seed()->portalCustomers.insert(jira.login().username, serviceDeskName);
}

} // namespace fake_jira

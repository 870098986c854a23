#pragma once

#include <QString>

namespace fake_jira {

class FakeJira;

/// What the login screens ask besides the seed: the gadget's current user
/// (naming the Cloud account id in "X-AACCOUNTID") and the service desk's
/// customer model, which tells agents and administrators from portal
/// customers; and the sign-in page of the single-sign-on web view.
class LoginRoutes
{
public:
    static void install(FakeJira &jira);
    /// The site's own sign-in page for the web view: a form posting to
    /// "/login.jsp" that answers the demo login with the session cookies and
    /// a redirect to the dashboard; and the session resource that names the
    /// signed-in user.
    static void installSignInPage(FakeJira &jira);
    /// Makes the demo user a portal customer known to the service desk as
    /// `serviceDeskName`: the user resource then answers with a web page, as
    /// Jira does for customers, and the customer model names no agent.
    static void makeDemoAPortalCustomer(FakeJira &jira, const QString &serviceDeskName);
};

} // namespace fake_jira

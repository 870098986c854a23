#pragma once

#include <QString>

namespace fake_jira {

class FakeJira;

/// The dashboards' own web pages: Cloud's "/jira/dashboards/{id}" and Data
/// Center's "/secure/Dashboard.jspa?selectPageId={id}" (its sign-in page for a
/// visitor without a session; a page signed in by the header sets one). Each
/// page shows its desktop form, or its mobile form when the cookie
/// "jira.mobile.desktop.switch" is "false" (its title ends in " - desktop" or
/// " - mobile"), and holds what the app's scripts remove (banners, the app
/// banner, an alert box, a fixed bar), the mobile page's switch to the
/// desktop form, and links to an issue ("/browse/TRL-1"), a JQL search, a
/// project and `foreignLink`. Installed again, the pages link to another
/// foreign address.
struct DashboardPageRoutes
{
    static void install(FakeJira &jira, const QString &foreignLink = QStringLiteral("https://elsewhere.example.invalid/page"));
};

} // namespace fake_jira

#pragma once

namespace fake_jira {

class FakeJira;

/// The site's pages behind links that people share: "/browse/{key}" answers the web
/// page (its summary, type, status, priority, people and description) to a signed-in caller
/// who may browse the issue, sends a visitor without a login to the sign-in page as Jira
/// does, and answers 404 for an issue that does not exist or is hidden; the short link
/// "/s/{key}" redirects to it for anyone.
class ShortLinkRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira

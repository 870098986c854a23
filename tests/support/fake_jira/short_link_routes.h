#pragma once

namespace fake_jira {

class FakeJira;

/// The site's pages behind links that people share: "/browse/{key}" answers
/// the issue page itself, and the short link "/s/{key}" redirects to it. Both
/// answer anyone, as the sign-in page would.
class ShortLinkRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira

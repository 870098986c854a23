#pragma once

namespace fake_jira {

class FakeJira;

/// The signed-in user's own profile and password on Data Center: "PUT /rest/api/2/myself"
/// changes the display name and e-mail address (a password sent with it must be the
/// user's), "PUT /rest/api/2/myself/password" the password, after which only the new one
/// signs in; the mobile add-on's "PUT /rest/mobile/1.0/profile/signature" keeps the user's
/// comment signature. Jira Cloud has none of them: its "myself" takes no PUT (405) and there is no
/// password resource (404).
class ProfileRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira

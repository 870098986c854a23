#pragma once

namespace fake_jira {

class FakeJira;

/// What the advanced search reads of a seeded site, under "/rest/api/{version}": the JQL
/// autocomplete data and value suggestions over the store (JqlReference), and the user
/// picker over the store's users in the deployment's shape (Cloud: account id and type; Data
/// Center: name and key).
class SearchReferenceRoutes
{
public:
    static void install(FakeJira &jira);

    /// The most users one picker answer holds unless "maxResults" asks for fewer.
    static constexpr int kPickerPage = 50;
};

} // namespace fake_jira

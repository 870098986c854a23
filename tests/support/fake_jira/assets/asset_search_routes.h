#pragma once

#include <memory>

namespace fake_jira {

class AssetStore;
class FakeJira;

/// The searches of the Assets form's pickers on Cloud, each narrowed by the typed "query"
/// (case-insensitive): an attribute's options ("Small", "Medium", "Large"), the objects of a
/// type, the users a user attribute offers, the Assets statuses ("Active" 1, "Broken" 2),
/// and the site's groups picker.
class AssetSearchRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<const AssetStore> store);
};

} // namespace fake_jira

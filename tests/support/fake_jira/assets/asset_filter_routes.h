#pragma once

#include <memory>

namespace fake_jira {

class AssetStore;
class FakeJira;

/// The values an attribute filter offers on Cloud ("objectattributefilter/filterlist"): the
/// distinct values of the attribute among the type's objects that contain the query, each in
/// the entry form of the attribute's kind (a value, an object, a user, a project, a status).
/// The server value of every entry is the shown text the navigation list filters by.
class AssetFilterRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<const AssetStore> store);
};

} // namespace fake_jira

#pragma once

#include <memory>

namespace fake_jira {

class AssetStore;
class FakeJira;

/// The Assets browse resources of a site from its store, on Cloud under
/// "/gateway/api/jsm/assets/workspace/{workspace}/v1/" (the workspace from
/// "/rest/servicedeskapi/assets/workspace", refused to the restricted user) and on a server under
/// "/rest/insight/1.0/": the schemas, a schema's flat type list, the navigation list by filters
/// ("objectTypeAttributeId" with its "selectedValues") or by AQL in pages with the count, and on
/// Cloud alone the AQL search and the rapid searches. A query the store's AQL does not take is
/// answered 400.
class AssetBrowseRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<const AssetStore> store);
};

} // namespace fake_jira

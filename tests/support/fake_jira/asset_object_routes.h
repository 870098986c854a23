#pragma once

namespace fake_jira {

class FakeJira;

/// Assets objects read one at a time on the Cloud gateway
/// ("/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}"): the seed's objects are
/// "<workspace>:<n>" for n of 1 to 9, labelled "Laptop <n>"; any other id is not found.
class AssetObjectRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira

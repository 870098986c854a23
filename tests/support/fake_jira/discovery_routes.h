#pragma once

#include <memory>

namespace fake_jira {

class FakeJira;
struct DiscoveryProject;

/// Routes of the Cloud product-discovery project PD (see DiscoveryProject): the gateway
/// "/gateway/api/graphql" by its "operationName" (GraphQL errors come with status 200, as the
/// gateway sends them; the view mutations change the kept view sets), the change history on
/// "/rest/gira/1/", the "/rest/polaris/" resources, and the idea writes: create, rank, field
/// update and delete on PD's ideas (other issues go on to the site's own routes). A seeded site
/// lists PD among its projects. A Data Center site has none of these resources and answers 404;
/// the site installs them on Cloud only.
class DiscoveryRoutes
{
public:
    static std::shared_ptr<DiscoveryProject> install(FakeJira &jira, int ideas);
    /// "/rest/api/{version}/mypermissions": every asked permission, granted to the demo user and
    /// in PD refused to the restricted one.
    static void installPermissions(FakeJira &jira, std::shared_ptr<DiscoveryProject> project);
};

} // namespace fake_jira

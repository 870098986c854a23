#pragma once

#include <boost/json/value.hpp>

namespace fake_jira {

struct DiscoveryProject;
struct RecordedRequest;

/// What the GraphQL gateway answers product discovery's operations, chosen by "operationName":
/// the project configuration, plays and insights, one idea's insights, the view and view-set
/// mutations (which change the kept view sets) and the insight archive mutations. Without the
/// experimental header, for another project or an unknown operation it reports GraphQL "errors".
class DiscoveryGateway
{
public:
    static boost::json::value answer(DiscoveryProject &project, const RecordedRequest &request);
};

} // namespace fake_jira

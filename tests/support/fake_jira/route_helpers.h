#pragma once

#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/recorded_request.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

namespace fake_jira {

class FakeJira;

/// Small pieces the route groups share.
class RouteHelpers
{
public:
    /// A bundled seed file (seed/<name>) as a JSON object.
    static boost::json::object seedFile(const char *name);
    /// The request body as JSON, or none when it is empty or no JSON.
    static std::optional<boost::json::value> body(const RecordedRequest &request);
    /// A JSON answer with the seed placeholders filled in for the site.
    static FakeResponse answer(const FakeJira &jira, boost::json::value value, int status = 200);
    /// The user name of the request's demo user; the first demo user where the site asks for
    /// no login and the request carries none.
    static QString caller(const FakeJira &jira, const RecordedRequest &request);
    /// Whether the site acts as Jira Cloud.
    static bool isCloud(const FakeJira &jira);
};

} // namespace fake_jira

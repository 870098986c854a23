#pragma once

namespace fake_jira {

class FakeJira;

/// Issue search over the store with the query engine, in each deployment's paging:
/// "/rest/api/{version}/search" (GET and POST) pages by startAt, maxResults and total;
/// Cloud's "/rest/api/{2,3}/search/jql" (GET and POST) by nextPageToken and isLast, with no
/// total and only the issue ids unless fields are asked for. A query Jira would refuse is
/// its 400 with the message in errorMessages; issues the caller cannot browse are left out.
class SearchRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira

#pragma once

#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/recorded_request.h"
#include "support/fake_jira/route_pattern.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

namespace fake_jira {

class FakeJira;
struct WriteOutcome;

/// The issue resources over the store, under "/rest/api/{version}" (2 and 3 on Cloud, 2 on
/// Data Center): create, read (fields and expand), edit, delete, transitions, assignee,
/// comments, worklogs, watchers, votes, attachments, issue links and link types, and the
/// field list; attachment bytes at "/secure/attachment/{id}/{name}". An issue the caller may
/// not browse is "does not exist", as Jira says it.
class IssueRoutes
{
public:
    static void install(FakeJira &jira);

    /// What every store route needs to know about one request.
    struct Call {
        FakeJira &jira;
        const RecordedRequest &request;
        QString version;                  ///< "2" or "3"
        QString caller;                   ///< user name
        const boost::json::object *actor; ///< the caller's user
        std::optional<boost::json::value> body;
    };
    /// A version check, the caller and the parsed body; an answer instead when the request
    /// cannot go on (unknown version, malformed JSON).
    static std::optional<FakeResponse> begin(FakeJira &jira, const RecordedRequest &request, const RouteParams &params,
                                             std::optional<Call> &call);
    static FakeResponse answer(const Call &call, const WriteOutcome &outcome);
    static FakeResponse answer(const Call &call, const boost::json::value &value, int status = 200);
    /// Jira's answer for an issue that is missing or hidden from the caller.
    static FakeResponse issueNotFound();
};

} // namespace fake_jira

#pragma once

#include <QString>

namespace fake_jira {

class FakeJira;

/// The issue picker over the store: GET "/rest/api/{version}/issue/picker" answers the
/// issues whose key or summary holds "query" (all of them for none), without the
/// "currentIssueKey" and without issues the caller may not browse, in two sections:
/// "History Search" (id "hs": the first five issues of the store stand for the ones the
/// caller viewed lately) and "Current Search" (id "cs": the others, twenty at most).
class IssueLinkRoutes
{
public:
    static constexpr int historySize = 5;
    static constexpr int currentSearchSize = 20;

    /// After IssueRoadRoutes: on a site with a store its fixed picker answer gives way to this one.
    static void install(FakeJira &jira);
    /// From now on a link request naming this issue on either side answers 400; the
    /// others are linked as before.
    static void refuseLinksWith(FakeJira &jira, const QString &issueKey);
};

} // namespace fake_jira

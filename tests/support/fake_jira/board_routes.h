#pragma once

#include <boost/json/object.hpp>

#include <memory>

namespace fake_jira {

class FakeJira;

/// The boards, sprints, epics and quick filters the agile routes serve (seed/boards.json).
struct AgileBoards
{
    boost::json::object seed;
    /// How many issues each board, backlog and sprint holds ("TRL-1" ... "TRL-n").
    int issueCount = 3;
};

/// The agile board resources ("/rest/agile/1.0/board/..."), the older board
/// resources ("/rest/greenhopper/1.0/..."), the board menu, flags, rank and
/// board transitions. Issue lists page by "startAt" and "maxResults" (50 by
/// default); a kanban board answers its sprint list with Jira's 400.
class BoardRoutes
{
public:
    static std::shared_ptr<AgileBoards> install(FakeJira &jira);
};

} // namespace fake_jira

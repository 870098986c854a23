#pragma once

#include "support/fake_jira/seed_data.h"

#include <boost/json/object.hpp>

#include <memory>

namespace fake_jira {

class FakeJira;

/// The boards, sprints, epics and quick filters the agile routes serve (seed/boards.json):
/// the store's on a seeded site, a copy of the file's of their own on a site without one.
struct AgileBoards
{
    boost::json::object seed;
    /// Without a store: how many issues each board, backlog and sprint holds ("TRL-1" ... "TRL-n").
    int issueCount = 3;
    SeedData *store = nullptr;

    boost::json::object &data() { return store ? store->agile : seed; }
    const boost::json::object &data() const { return store ? store->agile : seed; }
};

/// The agile board resources ("/rest/agile/1.0/board/..."), the older board
/// resources ("/rest/greenhopper/1.0/..."), the board menu, flags, rank and
/// board transitions. Issue lists page by "startAt" and "maxResults" (50 by
/// default): on a site with a store, its issues of the board's project (the backlog: in no
/// started sprint and unresolved; a sprint's: in that sprint), narrowed by the asked "jql",
/// by rank; a board without sprints (neither a scrum board nor one with a known sprint)
/// answers its sprint list with Jira's 400. A project's boards page by "startAt" and
/// "maxResults" (at most 50) with "isLast"; OPS holds kManyBoards of them.
class BoardRoutes
{
public:
    static constexpr int kManyBoards = 60;

    static std::shared_ptr<AgileBoards> install(FakeJira &jira);
};

} // namespace fake_jira

#pragma once

#include <memory>

namespace fake_jira {

class FakeJira;
struct AgileBoards;

/// The store's side of the boards on a seeded site: each board's configuration (its own columns
/// with limits, or the seed's), the older board REST's whole-board data ("xboard/work/allData.json")
/// and backlog data ("xboard/plan/backlog/data.json") made from the store's issues, the board
/// transitions of an issue ("xboard/issue/transitions.json", from the workflow, with
/// "hasTransitionView" for transitions that ask for a resolution or have a screen), flags and
/// ranks written to the store's issues (a rank naming an unknown issue answers 207 with that
/// issue's entry failed; an unknown reference issue 400).
class BoardDataRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<AgileBoards> boards);
};

} // namespace fake_jira

#pragma once

#include <memory>

namespace fake_jira {

class FakeJira;
struct AgileBoards;

/// The sprint and epic resources over the boards' sprints: create
/// ("/rest/greenhopper/1.0/sprint/{board}"), change and delete
/// ("/rest/greenhopper/1.0/sprint/{sprint}"), start ("/rest/agile/1.0/sprint/{sprint}"),
/// moves ("/rest/greenhopper/1.0/sprint/rank") and epic add and remove.
class SprintRoutes
{
public:
    static void install(FakeJira &jira, std::shared_ptr<AgileBoards> boards);
};

} // namespace fake_jira

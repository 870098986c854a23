#pragma once

#include "support/fake_jira/project_tools.h"

#include <memory>

namespace fake_jira {

class FakeJira;

/// Routes of the project tools: "/rest/api/3/project/search" (paged, 50 at a
/// time), "/rest/api/3/project/{key}/components" and "/versions", component and
/// version create, update and delete, "/rest/api/{version}/statuscategory". On a seeded site
/// they are the store's, so issues read them back: a renamed component or version is renamed
/// on its issues, a deleted one leaves them, and the related-issue count is the store's.
class ProjectToolRoutes
{
public:
    static std::shared_ptr<ProjectTools> install(FakeJira &jira);
};

} // namespace fake_jira

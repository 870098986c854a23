#pragma once

#include <boost/json/array.hpp>

#include <memory>

namespace fake_jira {

class FakeJira;

/// The components, versions and status categories the project tools read and change.
struct ProjectTools
{
    boost::json::array components;
    boost::json::array versions;
    boost::json::array statusCategories;
    /// How many projects the Cloud project search holds ("TP1" ... "TPn").
    int searchProjects = 3;
};

/// Routes of the project tools: "/rest/api/3/project/search" (paged, 50 at a
/// time), "/rest/api/3/project/{key}/components" and "/versions", component and
/// version create, update and delete, "/rest/api/{version}/statuscategory".
class ProjectToolRoutes
{
public:
    static std::shared_ptr<ProjectTools> install(FakeJira &jira);
};

} // namespace fake_jira

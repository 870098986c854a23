#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QString>

#include <memory>

namespace fake_jira {

/// The components, versions and status categories of the site's projects
/// (seed/project_tools.json): a component names its project by key ("project"), a version
/// by id ("projectId"). Issues hold copies of the ones they carry.
struct ProjectTools
{
    boost::json::array components;
    boost::json::array versions;
    boost::json::array statusCategories;
    /// How many projects the Cloud project search holds ("TP1" ... "TPn").
    int searchProjects = 3;

    /// The component of the project (its key) that `reference` names by "id" or "name", or null.
    const boost::json::object *component(const QString &projectKey, const boost::json::value &reference) const;
    /// The version of the project (its id) that `reference` names by "id" or "name", or null.
    const boost::json::object *version(const QString &projectId, const boost::json::value &reference) const;
    /// The project's components or versions, in the order they were made.
    boost::json::array componentsOf(const QString &projectKey) const;
    boost::json::array versionsOf(const QString &projectId) const;
    /// What an issue's field holds of a component or version: its link, id, name and state.
    static boost::json::object onIssue(const boost::json::object &item);

    /// Adds `count` versions "V1" ... to the project (its id): a mix of unreleased, released and
    /// archived ones, most with a description and dates, for long lists.
    void addVersions(int count, qint64 projectId = 10000);

    /// The bundled ones.
    static std::shared_ptr<ProjectTools> fromSeed();
};

} // namespace fake_jira

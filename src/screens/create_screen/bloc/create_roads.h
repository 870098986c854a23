#pragma once

#include <QList>
#include <QtGlobal>

/// How the create screen reads the projects of a site: by kind and version.
namespace CreateRoads {

/// Where the project list comes from.
enum class ProjectSource {
    /// The create metadata, with each project's issue types.
    CreateMeta,
    /// The plain project list; issue types are read per project.
    ProjectList,
};

/// What follows the project list.
enum class FollowUp {
    None,
    /// The quick-create form's project groups (Data Center 8 and later).
    QuickCreateGroups,
    /// The Cloud project types, then the service-desk request types.
    CloudTypes,
};

struct Road
{
    ProjectSource projects = ProjectSource::CreateMeta;
    FollowUp then = FollowUp::None;
    bool operator==(const Road &) const = default;
};

struct ServerGeneration
{
    bool isVersion8OrUp = false;
    bool isVersion9OrUp = false;
    bool operator==(const ServerGeneration &) const = default;
};

/// Cloud never counts as a numbered version; a server without version
/// numbers counts as older than 8.
ServerGeneration generationOf(bool cloud, const QList<qint64> &versionNumbers);

Road roadFor(bool cloud, ServerGeneration generation);

} // namespace CreateRoads

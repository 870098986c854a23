#include "support/fake_jira/deployment_paths.h"

#include "support/fake_jira/route_pattern.h"

#include <array>

namespace fake_jira {

namespace {

bool under(const QByteArray &path, const QByteArray &prefix)
{
    return path == prefix || path.startsWith(prefix + '/');
}

// Data Center's own resources, which a Cloud site answers with 404.
const std::array<RoutePattern, 4> &dataCenterOnly()
{
    static const std::array<RoutePattern, 4> patterns = {
        RoutePattern(QStringLiteral("/rest/api/1.0/filters/{id}/favourite")),
        RoutePattern(QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite")),
        RoutePattern(QStringLiteral("/rest/api/1.0/users/picker")),
        RoutePattern(QStringLiteral("/rest/api/2/myself/password")),
    };
    return patterns;
}

// The Tempo Timesheets add-on under a Data Center site; Tempo Cloud has hosts of its own.
const std::array<QByteArray, 4> &dataCenterOnlyPrefixes()
{
    static const std::array<QByteArray, 4> prefixes = {"/rest/tempo-timesheets", "/rest/tempo-planning",
                                                       "/rest/tempo-core", "/rest/tempo-rest"};
    return prefixes;
}

// Cloud's own surfaces, which a Data Center site answers with 404: its REST version 3, the
// internal and GraphQL-gateway resources of its web app, the site's API gateway, the
// tenant's edge, product discovery's resources, and the new web app's pages (dashboards,
// board reports) and their pictures.
// Only those pages: a Data Center site may itself live under a "/jira" context path.
const std::array<QByteArray, 9> &cloudOnlyPrefixes()
{
    static const std::array<QByteArray, 9> prefixes = {
        "/rest/api/3", "/rest/internal",   "/rest/gira",     "/gateway",
        "/_edge",      "/jira/dashboards", "/jira/software", "/images/reports",
        "/rest/polaris"};
    return prefixes;
}

} // namespace

bool deploymentServes(bool cloud, const QByteArray &encodedPath)
{
    if (!cloud) {
        for (const QByteArray &prefix : cloudOnlyPrefixes()) {
            if (under(encodedPath, prefix))
                return false;
        }
        return true;
    }
    for (const RoutePattern &pattern : dataCenterOnly()) {
        if (pattern.match(encodedPath))
            return false;
    }
    for (const QByteArray &prefix : dataCenterOnlyPrefixes()) {
        if (under(encodedPath, prefix))
            return false;
    }
    return true;
}

} // namespace fake_jira

#pragma once

#include <QByteArray>
#include <QString>

namespace fake_jira {

/// Whether a Jira deployment has a resource at all, asked before any route: Data Center has
/// no REST version 3 and none of Cloud's internal, gateway and edge resources, and Cloud has
/// none of the resources that only Data Center keeps (its
/// older favourite and user-picker resources, the password change). A resource the site's
/// deployment does not have answers 404, however kind the seed routes would be.
bool deploymentServes(bool cloud, const QByteArray &encodedPath);

} // namespace fake_jira

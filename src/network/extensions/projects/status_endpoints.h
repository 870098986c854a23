#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

namespace model {
struct Project;
}

/// The status resources of a project and of the site, in the deployment's REST version
/// (Data Center has no version 3).
enum class StatusEndpoints { getProjectStatuses, getStatusCategories };

QString getStringPresentation(StatusEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const model::Project *project = nullptr);

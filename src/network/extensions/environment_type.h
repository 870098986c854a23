#pragma once

#include <QString>

/// The kind of Jira deployment of an account.
enum class EnvironmentType { cloud, dataCenter };

/// "3" on Cloud, "2" on Data Center.
QString restApiVersion(EnvironmentType environment);
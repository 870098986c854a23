#pragma once

#include <QString>

/// The kind of Jira deployment of the active account.
enum class EnvironmentType { cloud, dataCenter };

/// The active account's kind, from its stored Cloud flag (Data Center when
/// nobody is signed in).
EnvironmentType currentEnvironment();
/// "3" on Cloud, "2" on Data Center.
QString restApiVersion(EnvironmentType environment);
/// The active account's base URL, or the empty text.
QString currentBaseUrl();

#pragma once

#include <QLatin1String>
#include <QString>

/// The schema "custom" key of one of Jira's own custom field kinds.
inline QString jiraCustomFieldType(const char *kind)
{
    return QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:") + QLatin1String(kind);
}

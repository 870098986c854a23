#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

/// Reads the Jira version of the active account's site.
class ServerInfoApiCalls
{
public:
    /// The "versionNumbers" list (major, minor, patch, …). Throws
    /// ApiException with the answer's body, the failure's description, or
    /// "Error " and the error's text.
    static QCoro::Task<QList<qint64>> getJiraVersion(QString className);
};

#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

class ApiService;

/// Reads the Jira version of the active account's site.
class ServerInfoApiCalls
{
public:
    explicit ServerInfoApiCalls(ApiService &api) : m_api(api) {}

    /// The "versionNumbers" list (major, minor, patch, …). Throws
    /// ApiException with the answer's body, the failure's description, or
    /// "Error " and the error's text.
    QCoro::Task<QList<qint64>> getJiraVersion(QString className);

private:
    ApiService &m_api;
};

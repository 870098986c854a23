#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

class ApiService;

/// Reads the Jira version of the active account's site and the version of
/// the server add-on installed there.
class ServerInfoApiCalls
{
public:
    explicit ServerInfoApiCalls(ApiService &api) : m_api(api) {}

    /// The "versionNumbers" list (major, minor, patch, …). Throws
    /// ApiException with the answer's body, the failure's description, or
    /// "Error " and the error's text.
    QCoro::Task<QList<qint64>> getJiraVersion(QString className);

    /// The add-on's "version" text ("<version>_<tag>", such as "3.1.0_j8")
    /// from its servlet under `servletPath` ("/plugins/servlet/trelliq/").
    /// Empty on Cloud, where no add-on runs, and whenever it cannot be read.
    QCoro::Task<QString> getAddonVersion(QString servletPath);

private:
    ApiService &m_api;
};

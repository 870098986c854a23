#pragma once

#include "model/watchers_response.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QString>

#include <QCoroTask>

class ApiService;

/// The watchers of an issue. The user is the account id on Cloud and the
/// user name on Data Center.
class WatchesApiCalls
{
public:
    explicit WatchesApiCalls(ApiService &api);

    QCoro::Task<Result<model::WatchersResponse>> fetchWatchers(QString issueKey);
    /// Sends the user as a JSON string.
    QCoro::Task<Result<Nothing>> addWatcher(QString issueKey, QString user);
    QCoro::Task<Result<Nothing>> removeWatcher(QString issueKey, QString user);

private:
    ApiService &m_api;
};

#pragma once

#include "network/extensions/response_or_failure.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class ApiService;

/// The web links of an issue.
class RemoteLinksApiCalls
{
public:
    explicit RemoteLinksApiCalls(ApiService &api);

    /// The answer, or the failure, for the caller to look at.
    QCoro::Task<std::optional<ResponseOrFailure>> addRemoteLink(QString issueKey, QString summary, QString url,
                                                                QString title);

private:
    ApiService &m_api;
};

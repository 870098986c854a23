#pragma once

#include "network/app_service/header_map.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>
#include <string_view>

class ApiService;

/// The Tempo add-on's own resources on the Jira site that the account and
/// team fields pick from and prefill with. A failed request answers none.
class TempoApiCalls
{
public:
    explicit TempoApiCalls(ApiService &api);

    /// The first 15 open accounts of the project or global ones whose name
    /// matches the trimmed query: the answer's "accounts".
    QCoro::Task<std::optional<boost::json::value>> getAccountTempo(QString query, QString projectId);
    /// The teams whose name matches the trimmed query: the answer's "objects".
    QCoro::Task<std::optional<boost::json::value>> getTeamTempo(QString query);
    /// One account by its id, as a map ("id", "key", "name", ...).
    QCoro::Task<std::optional<boost::json::value>> getAccount(QString id);

private:
    QCoro::Task<std::optional<boost::json::value>> fetch(QString url, std::optional<std::string_view> member,
                                                         HeaderMap headers);
    ApiService &m_api;
};

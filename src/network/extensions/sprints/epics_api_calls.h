#pragma once

#include <QCoroTask>
#include <QStringList>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// Puts issues into an epic or takes them out (older board REST).
class EpicsApiCalls
{
public:
    explicit EpicsApiCalls(ApiService &api);

    /// The decoded answer; a failed exchange throws after the status-code policy ran.
    QCoro::Task<std::optional<boost::json::value>> addEpic(QStringList issueKeys, QString epicKey, QString caller);
    /// The decoded answer; throws ApiException with the built failure text.
    QCoro::Task<std::optional<boost::json::value>> removeEpic(QStringList issueKeys, QString caller);

private:
    ApiService &m_api;
};

#pragma once

#include "model/issue.h"
#include "model/transitions.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"
#include "network/extensions/response_or_failure.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <optional>

class ApiService;

/// Lists, checks and performs the workflow transitions of issues.
class TransitionsApiCalls
{
public:
    explicit TransitionsApiCalls(ApiService &api);

    /// The transitions of the issue with their fields; a failure throws.
    QCoro::Task<std::optional<QList<model::Transitions>>> getTransitionsIssueDestinations(qint64 issueId);
    /// The same by the issue's id or key.
    QCoro::Task<std::optional<QList<model::Transitions>>> getTransitionsIssueDestinations(QString issueIdOrKey);
    /// Whether the transition shows a screen; false on failure or when unknown.
    QCoro::Task<std::optional<bool>> transitionHasScreen(QString issueKey, qint64 transitionId);
    /// The fields the JSU add-on requires for the transition (empty unless the
    /// answer is 200 or 201); fails when the answer is not a list.
    QCoro::Task<std::optional<boost::json::array>> getJSURequiredFields(qint64 issueId, qint64 transitionId);
    /// Performs the transition; the entries of `fields` ("fields", "update", …)
    /// are sent after the transition id. Gives the answer or the failure.
    QCoro::Task<std::optional<ResponseOrFailure>> putTransitionsIssueDestinations(
        QString issueKey, qint64 transitionId, QString className, std::optional<boost::json::object> fields = {});
    QCoro::Task<Result<Nothing>> applyTransition(const model::Issue &issue, qint64 transitionId);

    /// {"transition": {"id": n}} followed by the given entries (which may replace it).
    static boost::json::object transitionBody(qint64 transitionId, const std::optional<boost::json::object> &fields);

private:
    ApiService &m_api;
};

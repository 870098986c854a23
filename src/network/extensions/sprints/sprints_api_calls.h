#pragma once

#include "network/app_service/result.h"
#include "network/extensions/json_body.h"
#include "network/extensions/response_or_failure.h"
#include "network/extensions/sprints/sprint_date_format.h"

#include "model/boards/sprint.h"
#include "model/issue.h"

#include <QCoroTask>
#include <QStringList>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <variant>

class ApiService;

/// Creates, changes, starts and deletes sprints and moves issues between
/// sprints and the backlog. Dates are read and written in the given zone.
class SprintsApiCalls
{
public:
    SprintsApiCalls(ApiService &api, QTimeZone localZone);

    /// Moves the issue into the sprint; the sprint -1 is the backlog.
    QCoro::Task<Result<Nothing>> addIssueToSprint(model::Issue issue, model::Sprint sprint);
    /// The decoded answer, or nothing on failure.
    QCoro::Task<std::optional<boost::json::value>> setSprintValue(QStringList idOrKeys, qint64 sprintId, QString caller);
    QCoro::Task<std::optional<boost::json::value>> removeSprint(QStringList idOrKeys, QString caller);

    using Date = std::optional<QString>;
    /// What became of a create.
    struct Creation
    {
        /// False for a refused answer.
        bool created = false;
        /// Cloud keeps no dates on creation and the new sprint is changed to take them: set
        /// when that change was refused or failed (the sprint stands without its dates).
        std::optional<QString> datesFailure{};
        bool operator==(const Creation &) const = default;
    };
    /// Creates the sprint; dates are plain local date-times (ISO-8601 without an offset, a
    /// blank for the "T"). Throws the common error text on a transport failure of the
    /// create, std::invalid_argument for a date that is no ISO-8601 date-time.
    QCoro::Task<Creation> setSprint(QString boardId, Date endDate, Date goal, Date name, Date startDate);
    /// True when changed; otherwise as setSprint.
    QCoro::Task<std::optional<bool>> updateSprint(QString sprintId, Date endDate, Date goal, Date name, Date startDate);
    /// True when deleted; throws ApiException with Jira's messages otherwise.
    QCoro::Task<std::optional<bool>> deleteSprint(QString sprintId);

    struct StartOutcome
    {
        bool success = false;
        /// The text of a refusal before sending, else the answer or the failure.
        std::variant<QString, ApiResponse, ApiFailure> response;
    };
    /// Starts the sprint with the form's dates. Throws std::invalid_argument
    /// when the id is no integer or a date does not match the form's pattern.
    QCoro::Task<StartOutcome> startSprint(QString sprintId, Date endDate, Date name, Date startDate, Date goal);

private:
    /// The body of a create or change: a date left out when absent.
    boost::json::object sprintBody(const std::optional<QString> &endDate, const Date &goal, const Date &name,
                                   const std::optional<QString> &startDate) const;
    std::optional<QString> changeDate(const Date &date) const;
    QCoro::Task<std::optional<boost::json::value>> putRank(boost::json::object body, QString caller);

    ApiService &m_api;
    SprintDateFormat m_dates;
};

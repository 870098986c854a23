#pragma once

#include "network/app_service/api_failure.h"
#include "network/app_service/result.h"

#include "model/issue_type.h"
#include "model/project.h"

#include <QList>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <variant>

class ApiService;

/// The statuses of a project's workflows and the site's status categories.
class StatusApiCalls
{
public:
    explicit StatusApiCalls(ApiService &api);

    /// The project's issue types, each with the statuses of its workflow.
    QCoro::Task<Result<QList<model::IssueType>>> getProjectIssueTypesAndStatuses(model::Project project);
    /// The decoded list of categories, or what the failure handed over.
    QCoro::Task<std::variant<boost::json::value, ApiFailure>> getStatusCategories();

private:
    ApiService &m_api;
};

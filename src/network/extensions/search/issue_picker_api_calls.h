#pragma once

#include "network/app_service/result.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

class ApiService;

/// The issues that can be linked to an issue, matching a query.
class IssuePickerApiCalls
{
public:
    explicit IssuePickerApiCalls(ApiService &api);

    /// The picker's answer (an object with "sections").
    QCoro::Task<Result<boost::json::value>> getIssuePicker(QString currentIssueKey, QString query);

private:
    ApiService &m_api;
};

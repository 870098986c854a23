#pragma once

#include "model/issue_picker/issue_picker.h"
#include "network/app_service/result.h"

#include <QString>

#include <QCoroTask>

class ApiService;

/// The issues that can be linked to an issue, matching a query.
class IssuePickerApiCalls
{
public:
    explicit IssuePickerApiCalls(ApiService &api);

    QCoro::Task<Result<model::IssuePicker>> getIssuePicker(QString currentIssueKey, QString query);

private:
    ApiService &m_api;
};

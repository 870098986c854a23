#pragma once

#include "model/screen_order/screen_field_order_response.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class ApiService;

/// The field order of an issue's edit screen.
class EditApiCalls
{
public:
    explicit EditApiCalls(ApiService &api);

    /// A failure throws ApiException with the answer's text.
    QCoro::Task<std::optional<model::screen_order::ScreenFieldOrderResponse>> getEditIssueFieldsOrder(QString issueId,
                                                                                        QString className);

private:
    ApiService &m_api;
};

#pragma once

#include "model/instance_field.h"
#include "network/app_service/result.h"

#include <QList>

#include <QCoroTask>

class ApiService;

/// Every field of the site, which the issue lists offer as sort keys.
class FieldsApiCalls
{
public:
    explicit FieldsApiCalls(ApiService &api);

    QCoro::Task<Result<QList<model::InstanceField>>> fetchSorters();

private:
    ApiService &m_api;
};

#pragma once

#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include "model/saved_filter/single_filter.h"

#include <QCoroTask>
#include <QList>
#include <QMap>

class ApiService;

/// Saved filters: lists, reading, creating, changing, deleting and starring.
class FiltersApiCalls
{
public:
    explicit FiltersApiCalls(ApiService &api);

    /// The filter picker's list ("filters", "values" or "results").
    QCoro::Task<Result<QList<model::SingleFilter>>> getFilters();
    QCoro::Task<Result<QList<model::SingleFilter>>> getFavFilters();
    QCoro::Task<Result<model::SingleFilter>> getFilterData(QString filterId);
    /// A new filter is always a favourite.
    QCoro::Task<Result<Nothing>> createFilter(QString name, QString jql);
    /// Sends "name", "description" and "jql" from the map, null where it lacks one.
    QCoro::Task<Result<model::SingleFilter>> editFilter(QString filterId, QMap<QString, QString> values);
    QCoro::Task<Result<Nothing>> deleteFilter(QString filterId);
    /// Stars the filter (favourite true) or takes the star away.
    QCoro::Task<Result<Nothing>> addRemoveFilterToFavFilter(bool favourite, QString filterId);

private:
    ApiService &m_api;
};

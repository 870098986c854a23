/*
 * Reads one page of any list whose element type T offers a static fromJson taking a JSON value;
 * the paging numbers are stored as sent, without being checked against the values.
 */
#pragma once

#include "model/json_reader.h"

#include <QList>

#include <utility>

namespace model {

/// One page of an agile REST list ("maxResults", "startAt", "total",
/// "isLast", "values").
template <class T>
struct AgilePage
{
    OptInt maxResults;
    OptInt startAt;
    OptInt total;
    OptBool isLast;
    // The element type is whatever T::fromJson returns, which need not be T itself.
    QList<decltype(T::fromJson(std::declval<const boost::json::value &>()))> values;

    static AgilePage fromJson(const boost::json::value &json)
    {
        const JsonReader r(json, "AgilePage");
        AgilePage page;
        page.maxResults = r.integer("maxResults");
        page.startAt = r.integer("startAt");
        page.total = r.integer("total");
        page.isLast = r.flag("isLast");
        page.values = r.list<T>("values");
        return page;
    }
};

} // namespace model

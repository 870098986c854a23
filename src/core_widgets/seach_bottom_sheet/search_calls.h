#pragma once

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

/// The remote searches the picker sheets send. Each answers the part of the
/// body the sheets read, or none when the request failed.
class SearchCalls
{
public:
    virtual ~SearchCalls() = default;

    /// GET: the answer's "users" member when the answer is a map that has
    /// one, else the answer itself.
    virtual QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString url) = 0;
    /// GET: the "groups" array of the answer's "groups" object, else the
    /// answer's "suggestions".
    virtual QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url) = 0;
};

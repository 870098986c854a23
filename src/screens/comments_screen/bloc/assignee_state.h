/*
 * The states a mention search passes through, each carrying the search's number, so that equal
 * contents from two searches still compare unequal.
 */
#pragma once

#include <QString>

#include <boost/json/array.hpp>

#include <variant>

namespace comments {

struct AssigneeInitial
{
    bool operator==(const AssigneeInitial &) const = default;
};

struct AllUsersLoading
{
    // AssigneeBloc gives its first search number 1, so the default 0 belongs to none.
    quint64 search = 0;
    bool operator==(const AllUsersLoading &) const = default;
};

/// Jira's user objects as it sent them.
struct AllUsersLoaded
{
    boost::json::array users;
    quint64 search = 0;
    bool operator==(const AllUsersLoaded &) const = default;
};

struct ErrorLoadingAllUsers
{
    QString message;
    quint64 search = 0;
    bool operator==(const ErrorLoadingAllUsers &) const = default;
};

using AssigneeState = std::variant<AssigneeInitial, AllUsersLoading, AllUsersLoaded, ErrorLoadingAllUsers>;

} // namespace comments

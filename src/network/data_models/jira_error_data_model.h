#pragma once

#include <QStringList>

#include <boost/json/fwd.hpp>

/// The "errorMessages" list of a Jira error body.
struct JiraErrorDataModel
{
    QStringList errorMessages;

    /// Empty without the key or with null; throws std::runtime_error when the
    /// value is not a list of texts.
    static JiraErrorDataModel fromJson(const boost::json::value &body);
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json/fwd.hpp>

#include <utility>

/// The messages of a Jira error body: the "errorMessages" list and the
/// "errors" object of field errors (field id to message).
struct JiraErrorDataModel
{
    QStringList errorMessages;
    /// Each field's message, in the body's order.
    QList<std::pair<QString, QString>> errors;

    /// Empty lists without the keys or with null. Throws std::runtime_error
    /// when "errorMessages" is not a list of texts. Only an "errors" object is
    /// read, and only its text values: other resources use the key for other
    /// shapes (a list of texts or of objects), which are left to their callers.
    static JiraErrorDataModel fromJson(const boost::json::value &body);
};

#pragma once

#include "model/instance_field.h"

#include <QList>

namespace model {

/// The answer of the issue details request (rendered fields, names and schema expanded).
struct IssuesDetailsResponse
{
    OptString id;
    OptString key;
    /// One entry per field of the issue, in the order of the "fields" object.
    QList<InstanceField> instanceFields;
    JsonObjectPtr fields;
    /// Field id to its schema object.
    JsonObjectPtr schema;
    /// Field id to its display name.
    JsonObjectPtr names;
    /// Field id to its rendered (HTML) value.
    JsonObjectPtr renderedFields;
    JsonObjectPtr properties;

    static IssuesDetailsResponse fromJson(const boost::json::value &json);
    /// Takes the kept objects over without copying them.
    static IssuesDetailsResponse fromJson(boost::json::value &&json);
};

} // namespace model

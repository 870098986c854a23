#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

#include <QString>

namespace model::assets {

/// An Assets object schema. Read strictly: a value of another kind than its field's fails the read.
struct ObjectSchema
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptString objectSchemaKey;
    OptString status;
    OptString description;
    OptString atlassianTemplateId;
    OptString created;
    OptString updated;
    OptInt objectCount;
    OptInt objectTypeCount;
    OptBool canManage;
    OptInt idAsInt;

    /// Null gives a schema with every field absent.
    static ObjectSchema fromMap(const boost::json::value &json);
    /// Decodes the JSON text and reads it with fromMap.
    static ObjectSchema fromJson(const QString &text);
    /// All fourteen keys in field order, absent ones as null.
    boost::json::object toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const ObjectSchema &) const = default;
};

} // namespace model::assets

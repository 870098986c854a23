#pragma once

#include <QString>

#include <optional>

/// Builds AQL text from outside values.
class Aql
{
public:
    /// The value as one AQL string literal: between double quotes, with every backslash and
    /// double quote escaped, so that it can neither end the literal nor add clauses.
    static QString quote(const QString &value);
    /// The query limited to one schema: the query alone without a schema, the schema alone
    /// without a query, else "objectSchemaId = S AND (Q)". The brackets keep an OR of the
    /// query inside the schema. A schema id that is not all digits is quoted.
    static QString inSchema(const std::optional<QString> &schemaId, const QString &query);
    /// The objects of the type that refer to the object with the key.
    static QString inboundReferences(const QString &objectKey, const QString &objectTypeId);

private:
    /// The id as it is when it is all digits, else quoted.
    static QString id(const QString &value);
};

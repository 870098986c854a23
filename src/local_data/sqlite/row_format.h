#pragma once

#include <boost/json/object.hpp>

#include <QString>
#include <QVariantList>

struct TableDefinition;

/// The forms every row record shares, built from its table and its values in
/// column order. Secret columns are left out of the text and JSON forms.
class RowFormat
{
public:
    /// "ClassName(field: value, ...)"; null values read "null".
    static QString text(const QString &className, const TableDefinition &table, const QVariantList &values);
    /// Field names as keys in column order; date-times as milliseconds since the epoch.
    static boost::json::object json(const TableDefinition &table, const QVariantList &values);
    static size_t hash(const QVariantList &values, size_t seed);
};

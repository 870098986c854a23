#pragma once

#include "model/assets/object_schema.h"

#include <QList>

/// The rules of the schema rows and their search.
namespace schema_search {

/// The schemas whose name contains the text (case-sensitive), or, for a schema without a
/// name, whose key does; in the list's order.
QList<model::assets::ObjectSchema> matching(const QList<model::assets::ObjectSchema> &schemas, const QString &text);

/// A row's label: the name (or the row's position without one), the key in parentheses and a
/// trailing blank.
QString label(const model::assets::ObjectSchema &schema, int position);

/// The count at a row's end: the number (nothing without one), a blank and "Object" for one,
/// else "Objects".
QString count(const model::assets::ObjectSchema &schema);

} // namespace schema_search

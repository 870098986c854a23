#pragma once

#include "model/assets/schema_objecttype.h"

#include <QList>

/// Arranges a schema's flat type list (the server's order) into its top-level types, each with
/// its children filled in; siblings keep the list's order. A type whose parent is not in the
/// list is in no part of the tree. Throws std::invalid_argument for a type without an id.
QList<model::assets::SchemaObjecttype> buildTree(QList<model::assets::SchemaObjecttype> types);

/// The picked types of `types`, each with its own subtree below it, as a search lists them.
QList<model::assets::SchemaObjecttype> withChildren(const QList<model::assets::SchemaObjecttype> &picked,
                                                    const QList<model::assets::SchemaObjecttype> &types);

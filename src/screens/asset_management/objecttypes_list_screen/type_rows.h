#pragma once

#include "model/assets/schema_objecttype.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

/// The visible rows of a type tree as one flat list: a node's children follow it, one level
/// deeper, while it is expanded. A node is named by its path of positions ("0/2/1").
namespace type_rows {

struct Row
{
    QString path;
    int depth = 0;
    const model::assets::SchemaObjecttype *type = nullptr;
    bool expanded = false;
};

/// Every node starts as `initiallyExpanded`; `flipped` names the nodes tapped to the other way.
QList<Row> visibleRows(const QList<model::assets::SchemaObjecttype> &roots, bool initiallyExpanded,
                       const QHash<QString, bool> &flipped);

/// The node at the path; null when there is none.
const model::assets::SchemaObjecttype *nodeAt(const QList<model::assets::SchemaObjecttype> &roots, const QString &path);

/// The rows for the view: "path", "depth", "name", "count", "icon", "hasChildren", "expanded".
QVariantList viewOf(const QList<Row> &rows);

} // namespace type_rows

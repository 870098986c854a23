#pragma once

#include "model/assets/entry/attribute_entrie.h"

#include <QString>
#include <QStringList>

/// How a filter value sheet reads one choice.
namespace value_rules {

/// Its server value: "value", else the referenced object's id for a reference, else the
/// project id, the user key or the status id; empty without any.
QString serverValue(const model::assets::entry::AttributeEntrie &entry);
/// Its shown text: "displayValue", else the referenced object's name for a reference, else the
/// project name, the user's display name or the status name; empty without any.
QString displayValue(const model::assets::entry::AttributeEntrie &entry);
/// Whether the applied values name it: by value, project id, status id, user key or referenced
/// object id.
bool isApplied(const model::assets::entry::AttributeEntrie &entry, const QStringList &applied);
/// Its picture: the referenced object's avatar (48, else 72), else the user's, else the project's.
QString iconOf(const model::assets::entry::AttributeEntrie &entry);

} // namespace value_rules

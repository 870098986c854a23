#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <QList>
#include <QString>
#include <QVariantList>

/// What the sort, group-by and fields sheets share: their field lists' order, search and rows.
namespace jpd_sheets {

using FieldPtr = model::jpd_fields::FieldPtr;

/// Whether the list holds the field (same key).
bool holds(const QList<FieldPtr> &list, const FieldPtr &field);
/// Whether one of the field's clause names is among the names.
bool hasClause(const model::jpd_fields::JiraProductDiscoveryField &field, const QStringList &names);
/// The fields by name in plain string order (code units, case-sensitive), equal names kept in order.
void sortByName(QList<FieldPtr> &fields);
/// The fields, in order, whose name in lower case holds the text in lower case; an empty text keeps all.
QList<FieldPtr> searchFieldsFunc(const QList<FieldPtr> &fields, const QString &text);
/// A sheet's row of a field: { key, name, icon }.
QVariantMap fieldRow(const model::jpd_fields::JiraProductDiscoveryField &field);
QVariantList fieldRows(const QList<FieldPtr> &fields);

} // namespace jpd_sheets

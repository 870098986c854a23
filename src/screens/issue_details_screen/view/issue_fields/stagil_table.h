#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// The table-grid add-on's field read as a table: its value in any of the shapes the add-on
/// stores, flattened into rows; the columns, their titles from the rendered heading when they
/// match, and each column's kind from the values it holds.
namespace stagil_table {

using Row = boost::json::object;

/// Column kinds; a higher value wins when rows disagree.
enum class ColumnKind { text = 1, richtext, checkbox, number, date, datetime, multiselect, users, issue };

struct Column
{
    QString key;
    QString title;
    ColumnKind kind = ColumnKind::text;

    bool operator==(const Column &) const = default;
};

/// A value as text: 3 and 3.0 stay apart, lists in brackets, maps in braces, nothing as null.
QString textForm(const boost::json::value &value);
/// The rows of a list of maps, of {"rows": [{"columns": {...}}]}, or of either as JSON text.
QList<Row> coerceRows(const boost::json::value &value);
/// The non-empty heading cells of the rendered table, in order.
QStringList headerTitles(const QString &renderedHtml);
QString stripHtml(const QString &html);
QList<Column> inferColumns(const QList<Row> &rows, const QStringList &titles);
ColumnKind kindOf(const QString &key, const QList<Row> &rows);
/// What one cell draws: "kind" and by kind "text", "checked", "chip" and "more" ("+3"),
/// "avatar", "users" (each "name" and "avatar").
QVariantMap cellOf(const Row &row, const Column &column);
/// The view's data ("columns" with "title" and "kind", "rows" of cells); none without rows
/// or columns.
std::optional<QVariantMap> view(const model::InstanceField &field);

} // namespace stagil_table

/*
 * Turns a row's values into text, JSON or a hash by walking them in column order; the list must
 * hold a value for every column of the table.
 */
#include "local_data/sqlite/row_format.h"

#include "local_data/sqlite/table_definition.h"

#include <QDateTime>
#include <QHash>

QString RowFormat::text(const QString &className, const TableDefinition &table, const QVariantList &values)
{
    QStringList parts;
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (column.secret)
            continue;
        const QVariant &value = values[i];
        QString shown;
        if (value.isNull())
            shown = QStringLiteral("null");
        else if (column.type == ColumnType::DateTime)
            shown = value.toDateTime().toString(Qt::ISODateWithMs);
        else
            shown = value.toString();
        parts << column.field + QStringLiteral(": ") + shown;
    }
    return className + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

boost::json::object RowFormat::json(const TableDefinition &table, const QVariantList &values)
{
    boost::json::object object;
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (column.secret)
            continue;
        const QVariant &value = values[i];
        // Indexing creates the member with a JSON null, so a null field keeps its key in the
        // object: a row without a projectKey gives "projectKey": null.
        boost::json::value &member = object[column.field.toStdString()];
        if (value.isNull())
            continue;
        switch (column.type) {
        case ColumnType::Text:
            member = value.toString().toStdString();
            break;
        case ColumnType::Integer:
            member = value.toLongLong();
            break;
        case ColumnType::Boolean:
            member = value.toBool();
            break;
        case ColumnType::DateTime:
            member = value.toDateTime().toMSecsSinceEpoch();
            break;
        }
    }
    return object;
}

size_t RowFormat::hash(const QVariantList &values, size_t seed)
{
    // Each step feeds the previous result in as the seed, so the order of the values counts.
    // Hashing isNull() as well keeps a null apart from an empty text, since both read as ""
    // through toString(). No table is passed, so secret columns are hashed too.
    for (const QVariant &value : values)
        seed = qHashMulti(seed, value.isNull(), value.toString());
    return seed;
}

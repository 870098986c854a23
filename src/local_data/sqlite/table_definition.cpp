/*
 * Builds the SQL text of tables and columns from their definitions, and converts values between
 * the form a record holds and the form the file holds. Column names are derived from the field
 * names by snakeCaseName() on each call, so key lists and lookups have to use the snake case form.
 * toSql() and fromSql() mirror each other type by type, and a new ColumnType needs a case in both.
 */
#include "local_data/sqlite/table_definition.h"

#include <QDateTime>

QString snakeCaseName(const QString &field)
{
    QString name;
    for (const QChar c : field) {
        if (c.isUpper()) {
            // No underscore at the very start: "ItemId" becomes "item_id", not "_item_id".
            if (!name.isEmpty())
                name += QLatin1Char('_');
            name += c.toLower();
        } else {
            name += c;
        }
    }
    return name;
}

QString quoted(const QString &name)
{
    // A double quote inside the name is not doubled, so names must not contain one.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString ColumnDefinition::name() const
{
    return snakeCaseName(field);
}

QString ColumnDefinition::definition(qint64 creationMs) const
{
    QString sql = quoted(name()) + QLatin1Char(' ');
    sql += type == ColumnType::Text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
    sql += nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    // The creation time wins over defaultValue when both are set. It is written as the number
    // passed in, in milliseconds.
    if (defaultsToCreationTime) {
        sql += QStringLiteral(" DEFAULT ") + QString::number(creationMs);
    } else if (defaultValue.isValid()) {
        sql += QStringLiteral(" DEFAULT ");
        // Quotes are doubled inside the SQL literal: it's becomes 'it''s'.
        if (type == ColumnType::Text)
            sql += QLatin1Char('\'') + defaultValue.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                   QLatin1Char('\'');
        else if (type == ColumnType::Boolean)
            sql += defaultValue.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        else
            sql += QString::number(defaultValue.toLongLong());
    }
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so such a column must not be
    // Text. Its table must leave tableKey empty, because a second primary key is an error.
    if (autoIncrementKey)
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    else if (type == ColumnType::Boolean)
        sql += QStringLiteral(" CHECK (%1 IN (0, 1))").arg(quoted(name()));
    return sql;
}

QVariant ColumnDefinition::toSql(const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Integer:
        return value.toLongLong();
    case ColumnType::Boolean:
        return value.toBool() ? 1 : 0;
    case ColumnType::DateTime:
        // Milliseconds divided by 1000, rounded toward zero.
        return value.toDateTime().toMSecsSinceEpoch() / 1000;
    }
    return {};
}

QVariant ColumnDefinition::fromSql(const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Integer:
        return value.toLongLong();
    case ColumnType::Boolean:
        // Any non-zero number reads as true, although toSql() writes only 1 or 0.
        return value.toLongLong() != 0;
    case ColumnType::DateTime:
        // The milliseconds dropped by toSql() come back as zero: 1700000000999 ms is kept as
        // 1700000000 and read as 1700000000000 ms, in local time.
        return QDateTime::fromSecsSinceEpoch(value.toLongLong());
    }
    return {};
}

QString TableDefinition::createStatement(qint64 creationMs) const
{
    QStringList parts;
    for (const ColumnDefinition &column : columns)
        parts << column.definition(creationMs);
    if (!tableKey.isEmpty()) {
        QStringList keys;
        for (const QString &key : tableKey)
            keys << quoted(key);
        // The order of tableKey counts: SchemaUpgrader compares it with the key positions in the
        // file and may rebuild the table when they differ.
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(quoted(name), parts.join(QStringLiteral(", ")));
}

QStringList TableDefinition::keyColumns() const
{
    if (!tableKey.isEmpty())
        return tableKey;
    for (const ColumnDefinition &column : columns)
        if (column.autoIncrementKey)
            return {column.name()};
    // A table without a key gives an empty list, so callers must check before taking the first
    // column.
    return {};
}

int TableDefinition::indexOf(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name() == column)
            return i;
    // Not found, also when the name is given as the field spells it ("itemId" instead of
    // "item_id").
    return -1;
}

QStringList TableDefinition::columnNames() const
{
    QStringList names;
    for (const ColumnDefinition &column : columns)
        names << column.name();
    return names;
}

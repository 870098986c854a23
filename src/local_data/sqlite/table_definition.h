#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

/// How a column's value is kept in the file.
enum class ColumnType {
    Text,
    Integer,
    Boolean,  ///< INTEGER 1 or 0, with a check constraint
    DateTime, ///< INTEGER whole seconds since the epoch
};

/// One column of a table, named after its record field.
struct ColumnDefinition
{
    ColumnDefinition(QString field, ColumnType type = ColumnType::Text) : field(std::move(field)), type(type) {}

    QString field;
    ColumnType type = ColumnType::Text;
    bool nullable = true;
    QVariant defaultValue;      ///< invalid: no default
    /// The default is the time the tables are created at, from the app's
    /// clock: a literal of the definition, not the time of each insert.
    bool defaultsToCreationTime = false;
    int maxLength = 0;          ///< in UTF-16 code units; 0: no limit
    bool autoIncrementKey = false;
    bool secret = false;        ///< kept in the secure store, written as NULL

    /// The field name in snake case, every capital starting a new word ("itemURL" -> "item_u_r_l").
    QString name() const;
    /// The column's part of CREATE TABLE and ADD COLUMN, for tables created
    /// at `creationMs` (milliseconds since the epoch).
    QString definition(qint64 creationMs) const;
    /// A record value (text, integer, bool, QDateTime or null) as stored in the file.
    QVariant toSql(const QVariant &value) const;
    /// A value read from the file as the record holds it.
    QVariant fromSql(const QVariant &value) const;
};

/// One table: its name, its columns in order and its primary key.
struct TableDefinition
{
    TableDefinition(QString name, QList<ColumnDefinition> columns, QStringList tableKey = {})
        : name(std::move(name)), columns(std::move(columns)), tableKey(std::move(tableKey))
    {
    }

    QString name;
    QList<ColumnDefinition> columns;
    /// Columns of a table-level primary key; empty when the key is an
    /// auto-increment column or when the table has no key.
    QStringList tableKey;

    QString createStatement(qint64 creationMs) const;
    /// The key columns, whichever form the key takes.
    QStringList keyColumns() const;
    int indexOf(const QString &column) const;
    QStringList columnNames() const;
};

/// "itemURL" -> "item_u_r_l".
QString snakeCaseName(const QString &field);
/// A name in double quotes, for SQL text; the names are our own constants.
QString quoted(const QString &name);

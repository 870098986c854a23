#include "local_data/sqlite/row_statements.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_session.h"
#include "local_data/sqlite/schema_upgrader.h"
#include "local_data/sqlite/table_definition.h"

namespace {
bool hasSecrets(const TableDefinition &table)
{
    return std::any_of(table.columns.cbegin(), table.columns.cend(), [](const auto &c) { return c.secret; });
}

bool isKey(const TableDefinition &table, int index)
{
    return table.keyColumns().contains(table.columns[index].name());
}

// "a" IS ? AND "b" IS ?: IS also matches a NULL key part.
QString keyFilter(const TableDefinition &table, const QVariantList &values, QVariantList &binds)
{
    QStringList parts;
    for (const QString &key : table.keyColumns()) {
        const int index = table.indexOf(key);
        parts << quoted(key) + QStringLiteral(" IS ?");
        binds << table.columns[index].toSql(values[index]);
    }
    return parts.join(QStringLiteral(" AND "));
}

// Tables with secrets are keyed by their auto-increment column.
void storeSecrets(DatabaseSession &session, const TableDefinition &table, qint64 key, const QVariantList &values,
                  bool removeWhenNull)
{
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (!column.secret)
            continue;
        const QString entry = SchemaUpgrader::secretEntry(table, key, column.name());
        if (!values[i].isNull())
            session.secrets().write(entry, values[i].toString());
        else if (removeWhenNull)
            session.secrets().remove(entry);
    }
}

qint64 insertRow(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    QStringList columns, marks;
    QVariantList binds;
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (column.secret || values[i].isNull())
            continue;
        columns << quoted(column.name());
        marks << QStringLiteral("?");
        binds << column.toSql(values[i]);
    }
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES;").arg(quoted(table.name))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                                  .arg(quoted(table.name), columns.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    const qint64 id = session.exec(sql, binds).lastInsertId().toLongLong();
    if (hasSecrets(table))
        storeSecrets(session, table, id, values, false);
    return id;
}
} // namespace

void RowStatements::validate(const TableDefinition &table, const QVariantList &values, bool replace)
{
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (column.maxLength > 0 && !values[i].isNull() && values[i].toString().size() > column.maxLength)
            throw DatabaseError(DatabaseError::Kind::Validation, QStringLiteral("%1 may hold at most %2 characters")
                                                                     .arg(column.field)
                                                                     .arg(column.maxLength));
        if (replace && !column.nullable && values[i].isNull())
            throw DatabaseError(DatabaseError::Kind::Validation, QStringLiteral("%1 must not be null").arg(column.field));
    }
}

qint64 RowStatements::insert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, false);
    return session.transaction([&] { return insertRow(session, table, values); });
}

qint64 RowStatements::upsert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, false);
    return session.transaction([&] {
        QVariantList keyBinds;
        const QString filter = keyFilter(table, values, keyBinds);
        QSqlQuery existing = session.exec(
            QStringLiteral("SELECT rowid FROM %1 WHERE %2;").arg(quoted(table.name), filter), keyBinds);
        if (!existing.next())
            return insertRow(session, table, values);
        const qint64 rowId = existing.value(0).toLongLong();
        QStringList sets;
        QVariantList binds;
        for (int i = 0; i < table.columns.size(); ++i) {
            const ColumnDefinition &column = table.columns[i];
            if (isKey(table, i) || column.secret || values[i].isNull())
                continue;
            sets << quoted(column.name()) + QStringLiteral(" = ?");
            binds << column.toSql(values[i]);
        }
        if (!sets.isEmpty())
            session.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?;")
                             .arg(quoted(table.name), sets.join(QStringLiteral(", "))),
                         binds << rowId);
        if (hasSecrets(table))
            storeSecrets(session, table, rowId, values, false);
        return rowId;
    });
}

bool RowStatements::replace(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, true);
    return session.transaction([&] {
        QStringList sets;
        QVariantList binds;
        for (int i = 0; i < table.columns.size(); ++i) {
            if (isKey(table, i))
                continue;
            const ColumnDefinition &column = table.columns[i];
            sets << quoted(column.name()) + QStringLiteral(" = ?");
            binds << (column.secret ? QVariant() : column.toSql(values[i]));
        }
        const QString filter = keyFilter(table, values, binds);
        QSqlQuery query = session.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3;")
                                           .arg(quoted(table.name), sets.join(QStringLiteral(", ")), filter),
                                       binds);
        const bool changed = query.numRowsAffected() > 0;
        if (changed && hasSecrets(table)) {
            const int keyIndex = table.indexOf(table.keyColumns().constFirst());
            storeSecrets(session, table, values[keyIndex].toLongLong(), values, true);
        }
        return changed;
    });
}

QList<QVariantList> RowStatements::select(DatabaseSession &session, const TableDefinition &table,
                                          const QString &where, const QVariantList &binds,
                                          const QString &orderAndLimit)
{
    QStringList columns;
    for (const QString &name : table.columnNames())
        columns << quoted(name);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), quoted(table.name));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderAndLimit.isEmpty())
        sql += QLatin1Char(' ') + orderAndLimit;
    QSqlQuery query = session.exec(sql, binds);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < table.columns.size(); ++i)
            row << table.columns[i].fromSql(query.value(i));
        rows << row;
    }
    if (hasSecrets(table)) {
        const int keyIndex = table.indexOf(table.keyColumns().constFirst());
        for (QVariantList &row : rows) {
            for (int i = 0; i < table.columns.size(); ++i) {
                const ColumnDefinition &column = table.columns[i];
                if (!column.secret)
                    continue;
                // A value still in the file (not yet moved) is kept when the store has none.
                if (const auto secret = session.secrets().read(
                        SchemaUpgrader::secretEntry(table, row[keyIndex].toLongLong(), column.name())))
                    row[i] = *secret;
            }
        }
    }
    return rows;
}

int RowStatements::remove(DatabaseSession &session, const TableDefinition &table, const QString &where,
                          const QVariantList &binds)
{
    return session.transaction([&] {
        QList<qint64> keys;
        const bool secrets = hasSecrets(table);
        if (secrets) {
            const QString key = table.keyColumns().constFirst();
            QSqlQuery found = session.exec(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3;").arg(quoted(key), quoted(table.name), where), binds);
            while (found.next())
                keys << found.value(0).toLongLong();
        }
        const int count =
            session.exec(QStringLiteral("DELETE FROM %1 WHERE %2;").arg(quoted(table.name), where), binds)
                .numRowsAffected();
        for (const qint64 key : keys)
            for (const ColumnDefinition &column : table.columns)
                if (column.secret)
                    session.secrets().remove(SchemaUpgrader::secretEntry(table, key, column.name()));
        return count;
    });
}

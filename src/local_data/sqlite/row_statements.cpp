/*
 * Builds and runs the SQL for any table from its definition. A write first validates, then puts
 * its secrets into the secure store under new entries, then changes the file in a transaction, and
 * only after the commit discards the entries the old row referred to. That order matters because
 * the store takes no part in the transaction: a rollback must find the old entries still in place.
 * Reads go the other way, loading the rows first and then swapping references for secrets.
 */
#include "local_data/sqlite/row_statements.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_session.h"
#include "local_data/sqlite/secret_references.h"
#include "local_data/sqlite/table_definition.h"

namespace {
bool hasSecrets(const TableDefinition &table)
{
    return std::any_of(table.columns.cbegin(), table.columns.cend(), [](const auto &c) { return c.secret; });
}

// Compares column names, since keyColumns() lists those and not field names.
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

// Null fields are left out instead of being bound as NULL, so the column's default applies: a
// settings row without isNotificationEnabled is stored with true.
qint64 insertRow(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    QStringList columns, marks;
    QVariantList binds;
    for (int i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition &column = table.columns[i];
        if (values[i].isNull())
            continue;
        columns << quoted(column.name());
        marks << QStringLiteral("?");
        binds << column.toSql(values[i]);
    }
    // When every field is null there is no column to name, and SQLite does not accept an empty
    // column list, hence the DEFAULT VALUES form.
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES;").arg(quoted(table.name))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                                  .arg(quoted(table.name), columns.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    return session.exec(sql, binds).lastInsertId().toLongLong();
}

// Runs `statement` over values whose secrets are stored under fresh entries;
// the entries go again when the statement fails.
template<typename Statement>
auto withFreshSecrets(DatabaseSession &session, const TableDefinition &table, const QVariantList &values,
                      Statement statement)
{
    QStringList written;
    const QVariantList stored = SecretReferences::storeFresh(session, table, values, written);
    try {
        // The statement also receives the list of new entries, because it may succeed without
        // using them, as replace() does when no row matches.
        return statement(stored, written);
    } catch (...) {
        SecretReferences::discard(session, written);
        throw;
    }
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
        // Only a replace writes nulls explicitly. Insert and upsert skip null fields, so a null
        // there can never reach a NOT NULL column.
        if (replace && !column.nullable && values[i].isNull())
            throw DatabaseError(DatabaseError::Kind::Validation, QStringLiteral("%1 must not be null").arg(column.field));
    }
}

qint64 RowStatements::insert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, false);
    return withFreshSecrets(session, table, values, [&](const QVariantList &stored, const QStringList &) {
        return session.transaction([&] { return insertRow(session, table, stored); });
    });
}

qint64 RowStatements::upsert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, false);
    // Filled inside the transaction but used after it: the old entries may go only once the row no
    // longer refers to them.
    QStringList replaced;
    const qint64 rowId = withFreshSecrets(session, table, values, [&](const QVariantList &stored, const QStringList &) {
        return session.transaction([&] {
            QVariantList keyBinds;
            const QString filter = keyFilter(table, stored, keyBinds);
            // The rowid is looked up first so that both branches can answer an id and the update
            // can address exactly that row.
            QSqlQuery existing = session.exec(
                QStringLiteral("SELECT rowid FROM %1 WHERE %2;").arg(quoted(table.name), filter), keyBinds);
            if (!existing.next())
                return insertRow(session, table, stored);
            const qint64 id = existing.value(0).toLongLong();
            replaced = SecretReferences::held(session, table, QStringLiteral("rowid = ?"), {id}, &stored);
            QStringList sets;
            QVariantList binds;
            for (int i = 0; i < table.columns.size(); ++i) {
                const ColumnDefinition &column = table.columns[i];
                // Null means "leave as it is" here. If a favourite filter is stored with name "A"
                // and user 1, an upsert for the same URL with name "B" and a null user changes
                // only the name.
                if (isKey(table, i) || stored[i].isNull())
                    continue;
                sets << quoted(column.name()) + QStringLiteral(" = ?");
                binds << column.toSql(stored[i]);
            }
            // Nothing is left to set when the table has only key columns, as secret_removals_table
            // does, or when all other fields are null; an UPDATE with an empty SET would be a
            // syntax error.
            if (!sets.isEmpty())
                session.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?;")
                                 .arg(quoted(table.name), sets.join(QStringLiteral(", "))),
                             binds << id);
            return id;
        });
    });
    SecretReferences::discard(session, replaced);
    return rowId;
}

bool RowStatements::replace(DatabaseSession &session, const TableDefinition &table, const QVariantList &values)
{
    validate(table, values, true);
    QStringList replaced;
    const bool changed = withFreshSecrets(session, table, values, [&](const QVariantList &stored,
                                                                      const QStringList &written) {
        const bool updated = session.transaction([&] {
            QVariantList keyBinds;
            const QString filter = keyFilter(table, stored, keyBinds);
            // Read before the UPDATE, which overwrites the references; afterwards the old entries
            // could no longer be found.
            replaced = SecretReferences::held(session, table, filter, keyBinds);
            QStringList sets;
            QVariantList binds;
            for (int i = 0; i < table.columns.size(); ++i) {
                if (isKey(table, i))
                    continue;
                sets << quoted(table.columns[i].name()) + QStringLiteral(" = ?");
                // Unlike in upsert(), nulls are bound too, so a field left null clears its column.
                binds << table.columns[i].toSql(stored[i]);
            }
            // The key values are appended after the SET values because placeholders are filled
            // from left to right: three set columns and a two-part key give five binds, the key
            // last. SQLite counts matched rows, so a row rewritten with equal values still answers
            // true.
            return session
                       .exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3;")
                                 .arg(quoted(table.name), sets.join(QStringLiteral(", ")), filter),
                             binds << keyBinds)
                       .numRowsAffected() > 0;
        });
        // No row has the key: nothing refers to the new entries.
        if (!updated)
            SecretReferences::discard(session, written);
        return updated;
    });
    if (changed)
        SecretReferences::discard(session, replaced);
    return changed;
}

QList<QVariantList> RowStatements::select(DatabaseSession &session, const TableDefinition &table,
                                          const QString &where, const QVariantList &binds,
                                          const QString &orderAndLimit)
{
    QStringList columns;
    // Naming the columns in definition order lets query.value(i) be read as columns[i], whatever
    // order they have in the file.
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
    // Runs after all rows are read, and spares tables without secret columns the call into the
    // secure store.
    if (hasSecrets(table))
        for (QVariantList &row : rows)
            SecretReferences::reveal(session, table, row);
    return rows;
}

int RowStatements::remove(DatabaseSession &session, const TableDefinition &table, const QString &where,
                          const QVariantList &binds)
{
    QStringList deleted;
    // The references are collected by the same filter and in the same transaction as the delete,
    // while the rows still exist. The filter is required: unlike select(), an empty one is not
    // dropped and makes the statement fail.
    const int count = session.transaction([&] {
        deleted = SecretReferences::held(session, table, where, binds);
        return session.exec(QStringLiteral("DELETE FROM %1 WHERE %2;").arg(quoted(table.name), where), binds)
            .numRowsAffected();
    });
    // Reached only after the commit; if the delete throws, the rows stay and so do their entries.
    SecretReferences::discard(session, deleted);
    return count;
}

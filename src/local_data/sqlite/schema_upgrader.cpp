#include "local_data/sqlite/schema_upgrader.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/database_session.h"
#include "local_data/sqlite/secret_references.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

int SchemaUpgrader::userVersion(DatabaseSession &session)
{
    QSqlQuery query = session.exec(QStringLiteral("PRAGMA user_version;"));
    return query.next() ? query.value(0).toInt() : 0;
}

void SchemaUpgrader::open(DatabaseSession &session)
{
    QSqlDatabase &db = session.db();
    if (!db.isOpen()) {
        QDir().mkpath(QFileInfo(db.databaseName()).absolutePath());
        if (!db.open())
            throw DatabaseError(DatabaseError::Kind::Sql, db.lastError().text());
    }
    session.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
    // Overwrite freed cells, so that a secret moved out of the file is gone from its bytes.
    session.exec(QStringLiteral("PRAGMA secure_delete = ON;"));

    const int version = userVersion(session);
    if (version != DatabaseSchema::version) {
        session.transaction([&] {
            // A file of a newer release keeps its version and its own key
            // shapes; only what this release needs is added, so no row is lost
            // and the newer release does not run its upgrades a second time.
            completeSchema(session, version < DatabaseSchema::version);
            if (version < DatabaseSchema::version)
                session.exec(QStringLiteral("PRAGMA user_version = %1;").arg(DatabaseSchema::version));
            return true;
        });
    }
    SecretReferences::moveLegacy(session, DatabaseSchema::userTable());
    SecretReferences::moveLegacy(session, DatabaseSchema::certificatesTable());
    SecretReferences::retryRemovals(session);
}

// Every table and column of the current schema, whatever version the file
// starts at: a missing table is created whole, a missing column is added, and
// a recent-items table still keyed by URL alone is rebuilt with the account in
// its key. Nothing is dropped.
void SchemaUpgrader::completeSchema(DatabaseSession &session, bool mayRebuild)
{
    for (const TableDefinition *table : DatabaseSchema::allSchemaEntities())
        completeTable(session, *table, mayRebuild);
}

void SchemaUpgrader::completeTable(DatabaseSession &session, const TableDefinition &table, bool mayRebuild)
{
    QSqlQuery info = session.exec(QStringLiteral("PRAGMA table_info(%1);").arg(quoted(table.name)));
    QStringList present;
    QMap<int, QString> keyByPosition;
    while (info.next()) {
        const QString column = info.value(1).toString();
        present << column;
        if (const int position = info.value(5).toInt(); position > 0)
            keyByPosition.insert(position, column);
    }
    if (present.isEmpty()) {
        session.exec(table.createStatement(session.creationMs()));
        return;
    }
    if (mayRebuild && !table.tableKey.isEmpty() && QStringList(keyByPosition.values()) != table.tableKey) {
        rebuildTable(session, table, present);
        return;
    }
    for (const ColumnDefinition &column : table.columns) {
        if (!present.contains(column.name()))
            session.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;")
                             .arg(quoted(table.name), column.definition(session.creationMs())));
    }
}

void SchemaUpgrader::rebuildTable(DatabaseSession &session, const TableDefinition &table, const QStringList &present)
{
    const QString old = table.name + QStringLiteral("_before_upgrade");
    session.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2;").arg(quoted(table.name), quoted(old)));
    session.exec(table.createStatement(session.creationMs()));
    QStringList kept;
    for (const QString &column : table.columnNames())
        if (present.contains(column))
            kept << quoted(column);
    const QString columns = kept.join(QStringLiteral(", "));
    session.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3;").arg(quoted(table.name), columns, quoted(old)));
    session.exec(QStringLiteral("DROP TABLE %1;").arg(quoted(old)));
}

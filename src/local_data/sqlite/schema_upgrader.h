#pragma once

class DatabaseSession;
struct TableDefinition;

#include <QString>

/// Brings a database file to the current schema when it is opened: creates a
/// new file, upgrades an older one, and moves secrets that older releases left
/// in the file to the secure store.
class SchemaUpgrader
{
public:
    /// Throws DatabaseError when the file cannot be opened or its schema cannot
    /// be completed; then nothing of the upgrade is kept and the version is unchanged.
    static void open(DatabaseSession &session);

    static int userVersion(DatabaseSession &session);

private:
    static void completeSchema(DatabaseSession &session, bool mayRebuild);
    static void completeTable(DatabaseSession &session, const TableDefinition &table, bool mayRebuild);
    static void rebuildTable(DatabaseSession &session, const TableDefinition &table, const QStringList &present);
};

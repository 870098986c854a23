#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class DatabaseSession;
struct TableDefinition;

/// The write and read rules shared by every table, run on the worker thread.
/// Values are a record's fields in column order. Secret columns hold a
/// reference to their entry in the secure store (SecretReferences); a failing
/// store or a failing statement leaves both the file and the store as they
/// were. Filters are our own SQL text with "?" placeholders; every value is bound.
class RowStatements
{
public:
    /// Throws DatabaseError (Validation) for a text over its limit or, in a
    /// replace, a null for a NOT NULL column; nothing is written then.
    static void validate(const TableDefinition &table, const QVariantList &values, bool replace);

    /// Inserts the non-null fields; answers the new row id. A null secret has no entry.
    static qint64 insert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values);
    /// Inserts, or sets the non-null fields of the row with the same key; answers the row id.
    static qint64 upsert(DatabaseSession &session, const TableDefinition &table, const QVariantList &values);
    /// Sets every column of the row with the same key (NULL for null fields, a
    /// null secret removes its entry); never inserts. Answers whether a row changed.
    static bool replace(DatabaseSession &session, const TableDefinition &table, const QVariantList &values);
    /// The matching rows, secrets filled in from the secure store.
    static QList<QVariantList> select(DatabaseSession &session, const TableDefinition &table, const QString &where,
                                      const QVariantList &binds, const QString &orderAndLimit = {});
    /// Deletes the matching rows, then their secure-store entries; answers the number deleted.
    static int remove(DatabaseSession &session, const TableDefinition &table, const QString &where,
                      const QVariantList &binds);
};

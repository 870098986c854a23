#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class DatabaseSession;
struct TableDefinition;

/// The secure-store side of the secret columns, run on the worker thread.
///
/// The file never holds a secret: in its place the column holds a reference to
/// an entry of its own, named afresh for every value written. An entry is never
/// reused, so a row id that SQLite hands out again, a new file or a failed write
/// never meets another row's secret. A value that is not a reference is a secret
/// that an older release left in the file; it reads back as it is until it is
/// moved.
///
/// Keychain work never happens inside a transaction: new values are stored
/// before the statement and removed again when it fails; replaced and deleted
/// ones are removed only after the commit.
class SecretReferences
{
public:
    static bool isReference(const QVariant &stored);

    /// Stores every non-null secret of `values` under a fresh entry and answers
    /// the values with those secrets replaced by their references, which are
    /// added to `written`. Throws DatabaseError (Credentials) when the store
    /// fails, after removing what it had written.
    static QVariantList storeFresh(DatabaseSession &session, const TableDefinition &table, QVariantList values,
                                   QStringList &written);

    /// The references held by the matching rows; with `replacing`, only those of
    /// the columns whose new value is not null.
    static QStringList held(DatabaseSession &session, const TableDefinition &table, const QString &where,
                            const QVariantList &binds, const QVariantList *replacing = nullptr);

    /// Removes the entries; the reference of one the store does not remove is
    /// kept in the file, and retryRemovals() tries it again.
    static void discard(DatabaseSession &session, const QStringList &references);
    /// Removes the entries whose removal failed before; those the store still
    /// refuses are kept for the next try.
    static void retryRemovals(DatabaseSession &session);

    /// Fills each referenced secret of a row read from the file. Throws
    /// DatabaseError (Credentials) when the store cannot be read.
    static void reveal(DatabaseSession &session, const TableDefinition &table, QVariantList &row);

    /// Moves secrets that older releases left in the file to entries of their
    /// own. A value stays in the file (and keeps reading back) while the store
    /// or the file refuses the move.
    static void moveLegacy(DatabaseSession &session, const TableDefinition &table);
};

/*
 * Replaces the secrets of a row with references before the row is written to the database file,
 * and turns references back into secrets when a row is read. A reference is the marker followed by
 * an entry name: the marker tells it from a plain value, and the rest is the name under which the
 * secure store holds the secret. held() collects the references that a write is about to make
 * unused, and discard() removes their entries. A removal that fails becomes a row of the removals
 * table, which retryRemovals() works through. SchemaUpgrader::open() runs moveLegacy() for two
 * tables first and retryRemovals() last.
 */
#include "local_data/sqlite/secret_references.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_schema.h"
#include "local_data/sqlite/database_session.h"
#include "local_data/sqlite/table_definition.h"

#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcSecrets, "trelliq.database")

namespace {
// A control character starts every reference: no credential typed or pasted
// into the app starts with one, so a legacy plain value is never taken for one.
const QString &marker()
{
    static const QString text = QStringLiteral("\u0001secure-store:");
    return text;
}

QString entryOf(const QString &reference)
{
    // Drops the first 14 characters (the control character and "secure-store:") without checking
    // them, so the argument must be a reference; a plain value would lose its beginning.
    return reference.mid(marker().size());
}

QString freshReference(const TableDefinition &table, const ColumnDefinition &column)
{
    // For table "t" and column field "apiKey" the part after the marker is "t/api_key/" and a
    // UUID. The random UUID gives two writes of the same value different entries.
    return marker() + QStringLiteral("%1/%2/%3").arg(table.name, column.name(),
                                                     QUuid::createUuid().toString(QUuid::WithoutBraces));
}
} // namespace

bool SecretReferences::isReference(const QVariant &stored)
{
    return !stored.isNull() && stored.toString().startsWith(marker());
}

// `values` needs one value per column, in column order, because both lists share one index. It is
// a copy, so the caller's own list keeps the plain secrets.
QVariantList SecretReferences::storeFresh(DatabaseSession &session, const TableDefinition &table, QVariantList values,
                                          QStringList &written)
{
    for (int i = 0; i < table.columns.size(); ++i) {
        if (!table.columns[i].secret || values[i].isNull())
            continue;
        const QString reference = freshReference(table, table.columns[i]);
        try {
            session.secrets().write(entryOf(reference), values[i].toString());
        } catch (const DatabaseError &) {
            // Takes back the entries of the earlier columns, along with any reference the caller
            // already had in `written`. The list is then cleared so that the caller does not
            // discard them a second time.
            discard(session, written);
            written.clear();
            throw;
        }
        // Listed only after the write has succeeded, so `written` names entries that were really
        // stored.
        written << reference;
        values[i] = reference;
    }
    return values;
}

// Has to run before the statement that overwrites or deletes the rows, since their references can
// no longer be read afterwards. `where` goes into the SQL text as it stands, with its placeholders
// filled from `binds`.
QStringList SecretReferences::held(DatabaseSession &session, const TableDefinition &table, const QString &where,
                                   const QVariantList &binds, const QVariantList *replacing)
{
    QList<int> secretColumns;
    QStringList names;
    for (int i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].secret && (!replacing || !(*replacing)[i].isNull())) {
            secretColumns << i;
            names << quoted(table.columns[i].name());
        }
    }
    // With no column to read, the SELECT would have an empty column list, which is a syntax error.
    if (secretColumns.isEmpty())
        return {};
    QSqlQuery rows = session.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3;").arg(names.join(QStringLiteral(", ")), quoted(table.name), where),
        binds);
    QStringList references;
    // NULLs and plain legacy values are passed over: neither has an entry in the store.
    while (rows.next())
        for (int i = 0; i < secretColumns.size(); ++i)
            if (isReference(rows.value(i)))
                references << rows.value(i).toString();
    return references;
}

// A DatabaseError does not leave this method, so one failed removal does not stop the others, and
// storeFresh() can rethrow its own error after calling it.
void SecretReferences::discard(DatabaseSession &session, const QStringList &references)
{
    const QString removals = quoted(DatabaseSchema::secretRemovalsTable().name);
    for (const QString &reference : references) {
        try {
            session.secrets().remove(entryOf(reference));
        } catch (const DatabaseError &error) {
            qCWarning(lcSecrets) << "an unused credential entry is removed at the next start:" << error.what();
            try {
                // The whole reference is noted, marker included, because retryRemovals() passes it
                // through entryOf() again.
                session.exec(QStringLiteral("INSERT OR IGNORE INTO %1 (\"reference\") VALUES (?);").arg(removals),
                             {reference});
            } catch (const DatabaseError &kept) {
                qCWarning(lcSecrets) << "an unused credential entry could not be noted for removal:" << kept.what();
            }
        }
    }
}

void SecretReferences::retryRemovals(DatabaseSession &session)
{
    const QString removals = quoted(DatabaseSchema::secretRemovalsTable().name);
    // The list is read in full before the loop below, so that no DELETE changes the table while
    // the SELECT is still stepping through it.
    QStringList pending;
    try {
        QSqlQuery rows = session.exec(QStringLiteral("SELECT \"reference\" FROM %1;").arg(removals));
        while (rows.next())
            pending << rows.value(0).toString();
    } catch (const DatabaseError &error) {
        qCWarning(lcSecrets) << "the credential entries left to remove could not be read:" << error.what();
    }
    for (const QString &reference : std::as_const(pending)) {
        try {
            // The entry goes first and its note second. If the store throws, the DELETE is skipped
            // and the note stays for another try; in the reverse order a failed removal would be
            // forgotten.
            session.secrets().remove(entryOf(reference));
            session.exec(QStringLiteral("DELETE FROM %1 WHERE \"reference\" = ?;").arg(removals), {reference});
        } catch (const DatabaseError &error) {
            qCWarning(lcSecrets) << "an unused credential entry is still not removed:" << error.what();
        }
    }
}

void SecretReferences::reveal(DatabaseSession &session, const TableDefinition &table, QVariantList &row)
{
    for (int i = 0; i < table.columns.size(); ++i) {
        // A plain legacy value is left in the row unchanged, which is how it keeps reading back
        // before it is moved.
        if (!table.columns[i].secret || !isReference(row[i]))
            continue;
        const auto secret = session.secrets().read(entryOf(row[i].toString()));
        // A reference whose entry the store does not have reads as null, not as an error, and the
        // reference text itself is not handed out.
        row[i] = secret ? QVariant(*secret) : QVariant();
    }
}

void SecretReferences::moveLegacy(DatabaseSession &session, const TableDefinition &table)
{
    // The table must have a key, as constFirst() needs a non-empty list. Rows are addressed by the
    // first key column alone.
    const QString key = quoted(table.keyColumns().constFirst());
    for (const ColumnDefinition &column : table.columns) {
        if (!column.secret)
            continue;
        const QString name = quoted(column.name());
        QSqlQuery rows = session.exec(
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL;").arg(key, name, quoted(table.name)));
        // Collected before the UPDATEs below, which write to the same table the SELECT reads.
        QList<std::pair<QVariant, QString>> plain;
        while (rows.next())
            if (!isReference(rows.value(1)))
                plain.append({rows.value(0), rows.value(1).toString()});
        for (const auto &[rowKey, secret] : plain) {
            // The secret is stored before the row is changed, so a failure between the two steps
            // leaves the plain value in the file and nothing is lost.
            const QString reference = freshReference(table, column);
            try {
                session.secrets().write(entryOf(reference), secret);
            } catch (const DatabaseError &error) {
                qCWarning(lcSecrets) << "a stored credential stays in the file until the keychain answers:"
                                     << error.what();
                // The row is untouched and still holds a plain value, so the next call finds it
                // again.
                continue;
            }
            try {
                // Only while the row still holds the value that was stored.
                const int moved = session
                                      .exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?;")
                                                .arg(quoted(table.name), name, key),
                                            {reference, rowKey, secret})
                                      .numRowsAffected();
                // No row matched: it was deleted or given another value after the SELECT. The new
                // entry then belongs to no row and is removed.
                if (moved == 0)
                    discard(session, {reference});
            } catch (const DatabaseError &error) {
                // A read-only or full file: the value stays where it is.
                qCWarning(lcSecrets) << "a stored credential could not be moved out of the file:" << error.what();
                discard(session, {reference});
            }
        }
    }
}

/*
 * Runs bound statements and transaction steps on the session's connection, turning each failure
 * that Qt reports into a DatabaseError.
 */
#include "local_data/sqlite/database_session.h"

#include "local_data/sqlite/database_error.h"

#include <QSqlError>

QSqlQuery DatabaseSession::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(DatabaseError::Kind::Sql, query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DatabaseError(DatabaseError::Kind::Sql, query.lastError().text());
    return query;
}

void DatabaseSession::begin()
{
    if (!m_db.transaction())
        throw DatabaseError(DatabaseError::Kind::Sql, m_db.lastError().text());
}

void DatabaseSession::commit()
{
    if (!m_db.commit()) {
        // The message is read first because the rollback may overwrite lastError(). The rollback
        // ends a transaction that a failed commit can leave open, which would block the next
        // begin().
        const QString message = m_db.lastError().text();
        m_db.rollback();
        throw DatabaseError(DatabaseError::Kind::Sql, message);
    }
}

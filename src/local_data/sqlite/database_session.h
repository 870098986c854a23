#pragma once

#include "local_data/secure_store/secret_bridge.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

/// What a job sees on the worker thread: the open connection and the bridge to
/// the secure store.
class DatabaseSession
{
public:
    DatabaseSession(QSqlDatabase db, SecretBridge secrets) : m_db(std::move(db)), m_secrets(std::move(secrets)) {}

    /// Runs one statement with bound values; throws DatabaseError (Sql) on failure.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {});
    /// Runs `body` in a transaction, rolling back when it throws.
    template<typename Body>
    auto transaction(Body body)
    {
        begin();
        try {
            auto result = body();
            commit();
            return result;
        } catch (...) {
            m_db.rollback();
            throw;
        }
    }

    QSqlDatabase &db() { return m_db; }
    SecretBridge &secrets() { return m_secrets; }
    /// When the session's tables count as created, by the app's clock: the
    /// literal of the columns whose default is that time.
    qint64 creationMs() const { return m_creationMs; }
    void setCreationMs(qint64 ms) { m_creationMs = ms; }

private:
    qint64 m_creationMs = 0;
    void begin();
    void commit();

    QSqlDatabase m_db;
    SecretBridge m_secrets;
};

#include "local_data/sqlite/database_worker.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/sqlite/database_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSqlDatabase>
#include <QUuid>

DatabaseWorker::DatabaseWorker(QString path, Opener opener, std::shared_ptr<SecureStore> secrets)
    : m_path(std::move(path))
    , m_opener(std::move(opener))
    , m_secrets(std::move(secrets))
{
    m_thread = std::thread([this] { loop(); });
}

DatabaseWorker::~DatabaseWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // The answers the thread has posted would go with this object, and the
    // coroutines awaiting them would stay suspended for good: they resume
    // here, with their value or the closed database's error. The secure
    // store's calls posted beside them find the worker stopping and do nothing.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool DatabaseWorker::post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

std::exception_ptr DatabaseWorker::closedError()
{
    return std::make_exception_ptr(
        DatabaseError(DatabaseError::Kind::Sql, QStringLiteral("the database was closed before the statement ran")));
}

void DatabaseWorker::loop()
{
    const QString connectionName = QStringLiteral("trelliq-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(m_path);
        DatabaseSession session(db, SecretBridge(m_secrets, this, m_stopping));
        bool opened = false;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping)
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            std::exception_ptr openError;
            if (!opened) {
                try {
                    session.setCreationMs(m_creationMs);
                    m_opener(session);
                    opened = true;
                } catch (...) {
                    // The job that triggered the opening fails with its error.
                    openError = std::current_exception();
                }
            }
            job(session, openError);
        }
        // Jobs still queued fail: their callers resume with the error
        // instead of waiting for good.
        const auto closed = closedError();
        std::deque<Job> left;
        {
            std::lock_guard lock(m_mutex);
            left.swap(m_jobs);
        }
        for (Job &job : left)
            job(session, closed);
        session.db().close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

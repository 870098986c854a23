#pragma once

#include "local_data/sqlite/job_result.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class DatabaseSession;
class SecureStore;

/// One SQLite connection on a thread of its own. Jobs run one after another in
/// the order they were posted; the file is opened (created or upgraded) before
/// the first job, and again before the next one when opening failed.
class DatabaseWorker : public QObject
{
public:
    /// Opens the file and prepares it; throws to fail the job that triggered it.
    using Opener = std::function<void(DatabaseSession &)>;

    /// Secrets of the file's rows go to `secrets`.
    DatabaseWorker(QString path, Opener opener, std::shared_ptr<SecureStore> secrets);
    ~DatabaseWorker() override;

    QString path() const { return m_path; }
    /// The time the file's tables count as created at when this worker
    /// creates them; the first offer counts.
    void offerCreationTime(qint64 ms)
    {
        qint64 unset = 0;
        m_creationMs.compare_exchange_strong(unset, ms);
    }

    /// Queues `job` and answers an awaitable for its result; the calling
    /// coroutine resumes on this object's thread. Every job ends: one asked
    /// of a closing worker fails at once.
    template<typename T>
    typename JobResult<T>::Awaiter run(std::function<T(DatabaseSession &)> job)
    {
        auto result = std::make_shared<JobResult<T>>(this);
        const bool queued = post([result, job = std::move(job)](DatabaseSession &session, std::exception_ptr openError) {
            if (openError) {
                result->setError(openError);
                return;
            }
            try {
                result->setValue(job(session));
            } catch (...) {
                result->setError(std::current_exception());
            }
        });
        if (!queued)
            result->setError(closedError());
        return typename JobResult<T>::Awaiter(result);
    }

private:
    /// Runs the job, or fails it with the error of a failed opening.
    using Job = std::function<void(DatabaseSession &, std::exception_ptr)>;
    /// False when the worker is closing and takes no more jobs.
    bool post(Job job);
    static std::exception_ptr closedError();
    void loop();

    QString m_path;
    Opener m_opener;
    std::shared_ptr<SecureStore> m_secrets;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic_bool m_stopping = false;
    std::atomic<qint64> m_creationMs = 0;
    std::thread m_thread;
};

#include "local_data/secure_store/keychain_secure_store.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <qt6keychain/keychain.h>

struct KeychainSecureStore::Outcome
{
    QKeychain::Error error = QKeychain::NoError;
    QString message;
    QString text;
};

KeychainSecureStore::KeychainSecureStore(QString service, std::chrono::milliseconds timeout)
    : m_service(service.isEmpty() ? QCoreApplication::applicationName() : std::move(service))
    , m_timeout(timeout)
{
}

QCoro::Task<KeychainSecureStore::Outcome> KeychainSecureStore::run(QKeychain::Job *job, bool readsText) const
{
    // The job deletes itself after finishing; copy what it answered before that.
    auto outcome = std::make_shared<std::optional<Outcome>>();
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome, readsText](QKeychain::Job *done) {
        Outcome result{done->error(), done->errorString(), {}};
        if (readsText)
            result.text = static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
        *outcome = result;
    });
    job->start();
    auto finished = qCoro(job, &QKeychain::Job::finished, m_timeout);
    co_await finished;
    if (!*outcome)
        throw SecureStoreError("the credential store did not answer in time");
    co_return **outcome;
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString entry)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entry);
    auto pending = run(job, true);
    const Outcome outcome = co_await pending;
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (outcome.error != QKeychain::NoError)
        throw SecureStoreError(("reading a credential failed: " + outcome.message).toStdString());
    co_return outcome.text;
}

QCoro::Task<> KeychainSecureStore::write(QString entry, QString secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(entry);
    job->setTextData(secret);
    auto pending = run(job, false);
    const Outcome outcome = co_await pending;
    if (outcome.error != QKeychain::NoError)
        throw SecureStoreError(("storing a credential failed: " + outcome.message).toStdString());
}

QCoro::Task<> KeychainSecureStore::remove(QString entry)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(entry);
    auto pending = run(job, false);
    const Outcome outcome = co_await pending;
    if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        throw SecureStoreError(("removing a credential failed: " + outcome.message).toStdString());
}

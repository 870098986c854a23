#pragma once

#include "local_data/secure_store/secure_store.h"

#include <chrono>

namespace QKeychain {
class Job;
}

/// The platform keychain through QtKeychain: the Secret Service on Linux, the
/// Keychain on Apple platforms. Entries live under one service name per app;
/// there is no fallback to a plain file.
class KeychainSecureStore final : public SecureStore
{
public:
    /// An empty service name means the application's name.
    explicit KeychainSecureStore(QString service = {}, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<std::optional<QString>> read(QString entry) override;
    QCoro::Task<> write(QString entry, QString secret) override;
    QCoro::Task<> remove(QString entry) override;

private:
    struct Outcome;
    QCoro::Task<Outcome> run(QKeychain::Job *job, bool readsText) const;

    QString m_service;
    std::chrono::milliseconds m_timeout;
};

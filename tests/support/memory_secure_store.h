#pragma once

#include "local_data/secure_store/secure_store.h"

#include <QHash>

/// A credential store held in memory, for tests; it can be told to fail every
/// call, or one call by its number.
class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString entry) override;
    QCoro::Task<> write(QString entry, QString secret) override;
    QCoro::Task<> remove(QString entry) override;

    /// Every entry, for checking what a test has stored.
    const QHash<QString, QString> &entries() const { return m_entries; }
    /// Calls answered so far, failed ones included.
    int calls() const { return m_calls; }

    bool failAll = false;
    /// The number (counted from 1 over all calls) of the one call that fails; 0 for none.
    int failAtCall = 0;

private:
    void checkFailure();

    QHash<QString, QString> m_entries;
    int m_calls = 0;
};

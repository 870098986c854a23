#pragma once

#include "local_data/secure_store/secure_store.h"

#include <QHash>

/// A credential store held in memory, for tests; it can be told to fail.
class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString entry) override;
    QCoro::Task<> write(QString entry, QString secret) override;
    QCoro::Task<> remove(QString entry) override;

    /// Every entry, for checking what a test has stored.
    const QHash<QString, QString> &entries() const { return m_entries; }

    bool failAll = false;

private:
    void checkFailure() const;

    QHash<QString, QString> m_entries;
};

/*
 * Keeps credentials in a hash; each operation first passes checkFailure(), so a failing call
 * changes no entry.
 */
#include "support/memory_secure_store.h"

void MemorySecureStore::checkFailure()
{
    // Counted before the test, so numbers start at 1 and a failAtCall of 0 never matches.
    ++m_calls;
    if (failAll || m_calls == failAtCall)
        throw SecureStoreError("the credential store is set to fail");
}

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString entry)
{
    checkFailure();
    const auto it = m_entries.constFind(entry);
    co_return it == m_entries.cend() ? std::nullopt : std::optional<QString>(*it);
}

QCoro::Task<> MemorySecureStore::write(QString entry, QString secret)
{
    checkFailure();
    m_entries.insert(entry, secret);
    co_return;
}

QCoro::Task<> MemorySecureStore::remove(QString entry)
{
    checkFailure();
    m_entries.remove(entry);
    co_return;
}

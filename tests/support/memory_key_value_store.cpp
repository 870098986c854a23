/*
 * Keeps preferences in a hash, and throws StoreError before touching it when the matching fail
 * flag is set. Removal heeds neither flag.
 */
#include "support/memory_key_value_store.h"

std::optional<QVariant> MemoryKeyValueStore::value(const QString &key) const
{
    if (failReads)
        throw StoreError("reads are set to fail");
    const auto it = m_values.constFind(key);
    // A missing key gives nullopt, unlike a key stored with an invalid QVariant.
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void MemoryKeyValueStore::setValue(const QString &key, const QVariant &value)
{
    if (failWrites)
        throw StoreError("writes are set to fail");
    m_values.insert(key, value);
}

void MemoryKeyValueStore::remove(const QString &key)
{
    m_values.remove(key);
}

QStringList MemoryKeyValueStore::keysStartingWith(const QString &prefix) const
{
    if (failReads)
        throw StoreError("reads are set to fail");
    // The hash has no fixed order, so neither has the result.
    QStringList matching;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (it.key().startsWith(prefix))
            matching << it.key();
    return matching;
}

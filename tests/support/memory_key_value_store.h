#pragma once

#include "local_data/preferences/key_value_store.h"

#include <QHash>

/// A store held in memory, for tests; it can be told to fail its reads/writes.
class MemoryKeyValueStore final : public KeyValueStore
{
public:
    std::optional<QVariant> value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keysStartingWith(const QString &prefix) const override;

    bool failReads = false;
    bool failWrites = false;

private:
    QHash<QString, QVariant> m_values;
};

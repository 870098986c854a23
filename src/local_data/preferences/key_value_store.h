#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

/// Thrown when the underlying store cannot be read or written.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The platform's key-value preference store: text keys mapping to a bool, a
/// 64-bit integer, a text or a list of texts. Structured values are JSON text.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    /// The stored value, or nothing when the key was never written.
    /// Throws StoreError when the store cannot be read.
    virtual std::optional<QVariant> value(const QString &key) const = 0;
    /// Throws StoreError when the value cannot be stored.
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    /// The stored keys that start with `prefix`, spelt as the store keeps
    /// them (which remove() accepts). Throws StoreError when the store cannot be read.
    virtual QStringList keysStartingWith(const QString &prefix) const = 0;
};

class QSettings;

/// The app's settings file (QSettings, INI format in the config folder), opened
/// once, at its first use: the values of this process are read from memory, and
/// each change is written to the file at once.
class SettingsKeyValueStore final : public KeyValueStore
{
public:
    SettingsKeyValueStore();
    ~SettingsKeyValueStore() override;

    std::optional<QVariant> value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    /// QSettings keeps a key with its slashes collapsed ("https:/site_..."); the
    /// prefix is compared in that spelling.
    QStringList keysStartingWith(const QString &prefix) const override;

private:
    /// The open file; called with m_lock held. Opened at the first use, once the
    /// application has its names (they name the file).
    QSettings &file() const;
    [[noreturn]] void failWith(const char *what) const;

    mutable QMutex m_lock;
    mutable std::unique_ptr<QSettings> m_file;
};

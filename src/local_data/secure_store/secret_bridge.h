#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class QObject;
class SecureStore;

/// Lets a database job on the worker thread use the secure store, which lives
/// on the UI thread: each call runs the store's operation there and blocks the
/// worker (never the UI thread) until it answers. Every wait is bounded; an
/// operation still running when the wait ends keeps the store alive itself.
class SecretBridge
{
public:
    SecretBridge(std::shared_ptr<SecureStore> store, QObject *uiContext, const std::atomic_bool &stopping,
                 std::chrono::milliseconds timeout = std::chrono::seconds(35));

    /// Throw DatabaseError (Credentials) when the store fails or does not answer.
    std::optional<QString> read(const QString &entry);
    void write(const QString &entry, const QString &secret);
    void remove(const QString &entry);

private:
    std::shared_ptr<SecureStore> m_store;
    QObject *m_uiContext;
    const std::atomic_bool &m_stopping;
    std::chrono::milliseconds m_timeout;
};

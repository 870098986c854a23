#include "local_data/secure_store/secret_bridge.h"

#include "local_data/sqlite/database_error.h"
#include "local_data/secure_store/secure_store.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <future>
#include <memory>

namespace {
template<typename T>
QCoro::Task<> fulfil(std::shared_ptr<std::promise<T>> promise, std::function<QCoro::Task<T>()> operation)
{
    try {
        auto pending = operation();
        promise->set_value(co_await pending);
    } catch (...) {
        promise->set_exception(std::current_exception());
    }
}

// Bool stands in for "no value" so that one template serves all three calls.
template<typename T>
T onUiThread(QObject *context, const std::atomic_bool &stopping, std::chrono::milliseconds timeout,
             std::function<QCoro::Task<T>()> operation)
{
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> answer = promise->get_future();
    QMetaObject::invokeMethod(
        context,
        [promise, operation, &stopping] {
            // A call left when the database closes is answered by no one.
            if (stopping) {
                promise->set_exception(std::make_exception_ptr(
                    DatabaseError(DatabaseError::Kind::Credentials, QStringLiteral("The database was closed"))));
                return;
            }
            fulfil<T>(promise, operation);
        },
        Qt::QueuedConnection);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (answer.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (stopping || std::chrono::steady_clock::now() > deadline)
            throw DatabaseError(DatabaseError::Kind::Credentials,
                                QStringLiteral("The keychain did not answer in time"));
    }
    try {
        return answer.get();
    } catch (const std::exception &error) {
        throw DatabaseError(DatabaseError::Kind::Credentials,
                            QStringLiteral("The keychain is unavailable: ") + QString::fromStdString(error.what()));
    }
}
} // namespace

SecretBridge::SecretBridge(std::shared_ptr<SecureStore> store, QObject *uiContext, const std::atomic_bool &stopping,
                           std::chrono::milliseconds timeout)
    : m_store(std::move(store))
    , m_uiContext(uiContext)
    , m_stopping(stopping)
    , m_timeout(timeout)
{
}

std::optional<QString> SecretBridge::read(const QString &entry)
{
    return onUiThread<std::optional<QString>>(m_uiContext, m_stopping, m_timeout,
                                              [store = m_store, entry] { return store->read(entry); });
}

void SecretBridge::write(const QString &entry, const QString &secret)
{
    onUiThread<bool>(m_uiContext, m_stopping, m_timeout, [store = m_store, entry, secret]() -> QCoro::Task<bool> {
        auto pending = store->write(entry, secret);
        co_await pending;
        co_return true;
    });
}

void SecretBridge::remove(const QString &entry)
{
    onUiThread<bool>(m_uiContext, m_stopping, m_timeout, [store = m_store, entry]() -> QCoro::Task<bool> {
        auto pending = store->remove(entry);
        co_await pending;
        co_return true;
    });
}

#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

/// Thrown when the platform's credential store refuses or fails an operation.
class SecureStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The platform's secure credential store: named entries holding one secret text
/// each. Used from the UI thread; every operation completes asynchronously and
/// fails with SecureStoreError.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    /// The entry's secret, or nothing when the entry does not exist.
    virtual QCoro::Task<std::optional<QString>> read(QString entry) = 0;
    virtual QCoro::Task<> write(QString entry, QString secret) = 0;
    /// Removing an entry that does not exist is not an error.
    virtual QCoro::Task<> remove(QString entry) = 0;
};

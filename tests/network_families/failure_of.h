#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>

/// What a call raised, or the empty text when it completed.
template<typename T>
QCoro::Task<QString> failureOf(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &failure) {
        co_return QString::fromUtf8(failure.what());
    }
    co_return QString();
}

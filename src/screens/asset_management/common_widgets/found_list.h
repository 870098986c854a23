#pragma once

#include "network/app_service/result.h"

#include <QList>

#include <optional>

/// The list a workspace-wide lookup found: a failure or no list is an empty one.
template <class T>
QList<T> foundList(const Result<std::optional<QList<T>>> &result)
{
    return !result.isError() && result.value() ? *result.value() : QList<T>();
}

#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

/// Conversions between a record's nullable fields and the QVariant values of
/// its row (an invalid QVariant for null).
namespace row_values {

template<typename T>
QVariant of(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

inline std::optional<QString> text(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

inline std::optional<qint64> integer(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

inline std::optional<bool> boolean(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<bool>(v.toBool());
}

inline std::optional<QDateTime> dateTime(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<QDateTime>(v.toDateTime());
}

} // namespace row_values

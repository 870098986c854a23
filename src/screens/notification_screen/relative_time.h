#pragma once

#include <QString>

#include <functional>

/// How long ago a moment was, as a short phrase ("5 minutes ago"); the
/// words come through `translate` (key, English text with "%1").
namespace RelativeTime {
using Translate = std::function<QString(const QString &key, const QString &english)>;
QString since(qint64 thenMs, qint64 nowMs, const Translate &translate);
} // namespace RelativeTime

#pragma once

#include <QString>

/// The order of rank texts "bucket|rank": buckets as whole numbers, then the rest as text.
namespace rank_order {
/// Whether rank `a` comes before rank `b`.
bool before(const QString &a, const QString &b);
} // namespace rank_order

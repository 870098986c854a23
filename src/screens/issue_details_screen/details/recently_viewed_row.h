#pragma once

#include "local_data/records/recently_viewed.h"
#include "model/issue.h"

/// The recently viewed row of an opened issue, keyed by its link (`baseUrl`/browse/KEY).
RecentlyViewed recentlyViewedRow(const model::Issue &issue, std::optional<qint64> userId, const QString &baseUrl,
                                 qint64 nowMs);

/// A summary longer than 100 characters becomes its first 90, without splitting a character
/// written as two UTF-16 units.
QString recentItemName(const QString &summary);

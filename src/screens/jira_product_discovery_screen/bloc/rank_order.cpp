/*
 * Compares the text before the first "|" as a number, then the rest as text: "0|z" precedes "1|a",
 * and a bucket that is no number counts as 0.
 */
#include "screens/jira_product_discovery_screen/bloc/rank_order.h"

#include <QStringList>

namespace rank_order {

bool before(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('|'));
    const QStringList right = b.split(QLatin1Char('|'));
    const qlonglong leftBucket = left.first().toLongLong();
    const qlonglong rightBucket = right.first().toLongLong();
    if (leftBucket != rightBucket)
        return leftBucket < rightBucket;
    return left.mid(1).join(QLatin1Char('|')) < right.mid(1).join(QLatin1Char('|'));
}

} // namespace rank_order

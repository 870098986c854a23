#pragma once

#include "model/issue_details_sorting.h"

#include <QStringList>

#include <optional>

/// The display order of an issue's fields.
namespace field_order {

/// The 24 fields every issue lists first, in this order.
const QStringList &defaultKeys();
/// The default keys, then the server's further field ids in its order, each key once; the
/// default keys alone without a server order.
QStringList orderKeys(const std::optional<model::IssueDetailsSorting> &serverOrder);
/// A field's position: its index among the keys. An unlisted field follows them on Cloud and
/// is not shown on Data Center (none).
std::optional<qint64> position(const QStringList &keys, const QString &fieldId, bool cloud);

} // namespace field_order

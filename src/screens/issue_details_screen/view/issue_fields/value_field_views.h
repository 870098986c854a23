#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <boost/json/value.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What the single-value fields and the time tracking draw. A single value is "text", "icon"
/// (empty for none), "small" (the small grey style) and "tap" (empty, or "openUrl").
namespace value_field_views {

std::optional<QVariantMap> priority(const model::InstanceField &field);
std::optional<QVariantMap> issueType(const model::InstanceField &field);
/// By the name: resolution, security level.
std::optional<QVariantMap> named(const model::InstanceField &field);
/// An option's value; the option "No" counts as none.
std::optional<QVariantMap> singleSelect(const model::InstanceField &field);
std::optional<QVariantMap> optionWithChild(const model::InstanceField &field);
std::optional<QVariantMap> tempoAccount(const model::InstanceField &field);
std::optional<QVariantMap> scriptRunner(const model::InstanceField &field);
/// Only a text value, and only an http(s) address opens.
std::optional<QVariantMap> url(const model::InstanceField &field);

/// The text form of any value: texts as they are, numbers in decimals, objects as
/// "{key: value, ...}" and lists as "[a, b]".
QString textForm(const boost::json::value &value);
/// Whether an address may open in the web page: http or https with a host.
bool opensInWebPage(const QString &address);

/// The share of a bar: the numerator over the divisor, held to 0..1.
double barRatio(std::optional<qint64> numerator, qint64 divisor);
/// The bars' divisor: the original estimate's seconds unless absent or 0, else 1.
qint64 barDivisor(const boost::json::value &tracking);
/// "rows" ("label", "value", "ratio", "fill", "track" colours), "emptyText" and the "logTime"
/// action (which the spinner replaces while loading); none when the tracking holds none of
/// its three seconds values.
std::optional<QVariantMap> timeTracking(const model::InstanceField &field, bool loading, const FieldViewText &text);

} // namespace value_field_views

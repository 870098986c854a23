#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

struct IssueFieldsWidget;

namespace text_field_views {

/// The text form of a field's value: a text as it is, a number printed; empty for anything else.
QString valueText(const boost::json::value &value);

/// What the text view of a string or number field draws, none when the field takes no room
/// (no value, or an empty one; 0 and 0.0 are shown): "form" is "noDescription" (the
/// description without a value), "rendered" (the description's HTML in "html"), "gps" (a
/// configured coordinate: its number in "body" and a map pin) or "plain" (the text in "body").
std::optional<QVariantMap> text(const IssueFieldsWidget &entry, const FieldViewer &viewer, const FieldViewText &text);

/// The location-field configuration's first entry, when it has one.
std::optional<GpsFields> gpsFieldsOf(const std::vector<boost::json::object> &stored);

/// Whether the field is one of the configured GPS coordinates.
bool isGpsField(const QString &fieldId, const std::optional<GpsFields> &gps);

/// The point a GPS field's pin opens: the issue's own latitude and longitude, from the values
/// `valueOf` gives for a field id; none when either is missing or not a number.
std::optional<std::pair<double, double>> mapPoint(const GpsFields &gps,
                                                  const std::function<boost::json::value(const QString &fieldId)> &valueOf);

} // namespace text_field_views

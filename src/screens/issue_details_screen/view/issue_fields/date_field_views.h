#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <QVariantMap>

#include <optional>

class DateTimeManager;
struct IssueFieldsWidget;
namespace model {
struct InstanceField;
}

/// What the date, date-time and add-on text fields draw. A date chip reads "text"; a touch
/// offers a calendar event for "value" titled "eventTitle" where "offersEvent" is set.
namespace date_field_views {

/// A date: the locale's date of its own calendar day, never a relative phrase.
std::optional<QVariantMap> date(const IssueFieldsWidget &entry, const FieldViewer &viewer);
/// A date-time: with human dates on, a moment less than two days ago reads as a phrase, else
/// the date and the time. The Assets attribute form (schema type "DateTime") offers no event.
std::optional<QVariantMap> dateTime(const IssueFieldsWidget &entry, const FieldViewer &viewer);
/// An add-on text; no room for any other kind of value.
std::optional<QVariantMap> customString(const model::InstanceField &field);

/// The fields' date texts by the manager: a date is its calendar day, which no zone moves; a
/// date-time is its moment in the user's zone, on the brand's clock.
std::function<QString(const QString &text, bool dateAndTime, bool relative)> formatterOf(const DateTimeManager &dates,
                                                                                         bool use24HourTime);

} // namespace date_field_views

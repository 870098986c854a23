#pragma once

#include "core_widgets/fields/models/date_time_field_model.h"

#include <QDateTime>

class FieldDates;

/// The server texts of date fields and the start from a default value.
class DateFieldState
{
public:
    /// "yyyy-MM-dd", or for a date-time the instant in the user's zone with
    /// that zone's real offset ("2024-05-01T13:45:00.000+0200").
    static QString serverText(const QDateTime &moment, bool isDateAndTime, const QTimeZone &zone);
    /// A whole number is milliseconds since 1970, a text an ISO 8601 date or
    /// date-time; anything else is no date.
    static std::optional<QDateTime> readDate(const boost::json::value &value, const QTimeZone &zone);
    /// Shows and stores the model's default once, while it holds no date text.
    static void applyDefault(DateTimeFieldModel &model, const FieldDates &dates);
};

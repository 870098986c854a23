#pragma once

#include "model/json_types.h"

namespace model {

/// The field ids a Cloud project's calendar takes its start and due dates from.
struct CloudProjectCalendarDates
{
    OptString startDateFieldId;
    OptString endDateFieldId;

    /// Reads "data" → "jira" → "jiraCalendar" → "startDateField"/"endDateField" → "fieldId".
    static CloudProjectCalendarDates fromJson(const boost::json::value &json);
};

} // namespace model

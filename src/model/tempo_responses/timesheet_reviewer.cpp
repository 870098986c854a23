/*
 * Reads one timesheet approver from JSON, accepting either spelling of the user name key.
 */
#include "model/tempo_responses/timesheet_reviewer.h"

#include "model/tempo_responses/tempo_reads.h"

namespace model {

TimesheetReviewer TimesheetReviewer::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TimesheetReviewer");
    // The values fill the struct by position, so their order must follow the field declarations.
    return {tempo_reads::firstText(r, {"username", "userName"}), r.text("userKey"), r.text("displayName"),
            r.flag("selectedSupervisor"), r.text("accountId")};
}

} // namespace model

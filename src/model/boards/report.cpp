/*
 * Reads one report entry into a Report, the element type of the list in ReportsResponse.
 */
#include "model/boards/report.h"

#include "model/json_reader.h"

namespace model {

Report Report::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Report");
    Report report;
    report.key = r.text("key");
    report.name = r.text("name");
    report.description = r.text("description");
    report.imageUri = r.text("imageUri");
    report.urlName = r.text("urlName");
    // Kept optional, so an absent flag differs from false; the two texts below are read whatever
    // it says.
    report.isApplicable = r.flag("isApplicable");
    report.inapplicableReason = r.text("inapplicableReason");
    report.inapplicableDescription = r.text("inapplicableDescription");
    return report;
}

} // namespace model

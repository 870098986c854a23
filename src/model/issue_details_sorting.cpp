/*
 * Reads the display order of the details screen's fields from the text list under "data".
 */
#include "model/issue_details_sorting.h"

#include "model/json_reader.h"

namespace model {

IssueDetailsSorting IssueDetailsSorting::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueDetailsSorting");
    return IssueDetailsSorting{r.textList("data")};
}

} // namespace model

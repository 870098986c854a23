/*
 * Turns the JSON of one attached form into a record, leaving the nested design and state to the
 * readers of their own types.
 */
#include "model/jira_form/jira_attached_form_details.h"

#include "model/lenient_reads.h"

namespace model {

JiraAttachedFormDetails JiraAttachedFormDetails::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraAttachedFormDetails");
    JiraAttachedFormDetails form;
    form.id = r.text("id");
    form.updated = lenientDate(r.find("updated"));
    form.design = objectRecord<JiraFormDesign>(r, "design");
    form.state = objectRecord<JiraFormState>(r, "state");
    return form;
}

} // namespace model

/*
 * Reads one form attached to an issue, with its template as a nested record and its time of update
 * as a date.
 */
#include "model/jira_form/jira_attached_form.h"

#include "model/lenient_reads.h"

namespace model {

JiraAttachedForm JiraAttachedForm::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraAttachedForm");
    JiraAttachedForm form;
    form.id = r.text("id");
    form.formTemplate = objectRecord<JiraFormTemplate>(r, "formTemplate");
    form.internal = r.flag("internal");
    form.submitted = r.flag("submitted");
    form.lock = r.flag("lock");
    form.name = r.text("name");
    // find gives a null pointer for a missing member, and it is passed on unchecked.
    form.updated = lenientDate(r.find("updated"));
    return form;
}

} // namespace model

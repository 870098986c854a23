/*
 * Reads the description of one file attached to a form answer.
 */
#include "model/jira_form/jira_attached_form_attachment.h"

#include "model/lenient_reads.h"

namespace model {

JiraAttachedFormAttachment JiraAttachedFormAttachment::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraAttachedFormAttachment");
    JiraAttachedFormAttachment file;
    // This and the other numbers lose any fraction: 2048.9 gives 2048, while the text "2048" gives
    // none.
    file.attachmentId = truncatedNumber(r, "attachmentId", false);
    file.creationDate = truncatedNumber(r, "creationDate", false);
    file.id = r.text("id");
    file.name = r.text("name");
    file.size = truncatedNumber(r, "size", false);
    file.type = r.text("type");
    return file;
}

} // namespace model

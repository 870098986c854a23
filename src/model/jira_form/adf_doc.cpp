/*
 * Reads a rich-text document, keeping its nodes as raw JSON objects, and compares documents by
 * content.
 */
#include "model/jira_form/adf_doc.h"

#include "model/jira_form/form_reads.h"

namespace model {

AdfDoc AdfDoc::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AdfDoc");
    AdfDoc doc;
    doc.version = truncatedNumber(r, "version", false);
    doc.type = r.text("type");
    doc.content = formObjects(r, "content");
    return doc;
}

bool AdfDoc::operator==(const AdfDoc &other) const
{
    // The nodes are held by pointer, so a plain comparison would tell apart two readings of the
    // same document.
    return version == other.version && type == other.type && sameJson(content, other.content);
}

} // namespace model

#pragma once

#include "model/jira_form/form_reads.h"
#include "model/jira_form/jira_attached_form_attachment.h"

namespace model {

/// The files of a form's answers by question id.
struct JiraAttachedFormAttachmentResponse
{
    /// None when the answer's "fields" is not an object; a question whose value is not a list has no
    /// files, and list elements that are not objects are skipped.
    std::optional<FormMap<QList<JiraAttachedFormAttachment>>> fields;

    static JiraAttachedFormAttachmentResponse fromJson(const boost::json::value &json);
};

} // namespace model

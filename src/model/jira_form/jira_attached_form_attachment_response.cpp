/*
 * Reads the attached files of a form, grouped by question, and tolerates values of the wrong kind
 * at each level.
 */
#include "model/jira_form/jira_attached_form_attachment_response.h"

namespace model {

JiraAttachedFormAttachmentResponse JiraAttachedFormAttachmentResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraAttachedFormAttachmentResponse");
    JiraAttachedFormAttachmentResponse response;
    const boost::json::value *fields = r.find("fields");
    if (!fields || !fields->is_object())
        return response;
    // From here on the map exists, so an empty "fields" object gives an empty map and not none.
    auto &map = response.fields.emplace();
    for (const auto &entry : fields->get_object()) {
        QList<JiraAttachedFormAttachment> files;
        if (const auto *list = entry.value().if_array()) {
            for (const auto &file : *list) {
                if (file.is_object())
                    files.append(JiraAttachedFormAttachment::fromJson(file));
            }
        }
        // Each question gets its entry even without files: {"1": [{}, 5], "2": null} gives one
        // file for "1" and an empty list for "2".
        map.append({JsonReader::toQString(entry.key()), std::move(files)});
    }
    return response;
}

} // namespace model

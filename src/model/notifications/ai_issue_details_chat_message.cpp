/*
 * Reads the add-on's answer and keeps its data in two forms, as a typed completion and as raw
 * JSON.
 */
#include "model/notifications/ai_issue_details_chat_message.h"

#include "model/json_answer.h"
#include "model/json_reader.h"

namespace model {

AiIssueDetailsChatMessage AiIssueDetailsChatMessage::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AiIssueDetailsChatMessage");
    AiIssueDetailsChatMessage message;
    if (const boost::json::value *data = r.find("data")) {
        if (!data->is_object())
            r.fail("data", "an object");
        // Runs before the copy, so only data that ChatData could read is copied.
        message.chat = ChatData::fromJson(*data);
        message.data = ownedCopy(data->get_object());
    }
    message.statusCode = r.integer("statusCode");
    return message;
}

} // namespace model

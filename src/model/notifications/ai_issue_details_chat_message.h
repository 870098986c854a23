#pragma once

#include "model/json_types.h"
#include "model/notifications/chat_data.h"

#include <optional>

namespace model {

/// The AI add-on's answer: a chat-completion record ("id", "object",
/// "created", "model", "choices", "usage", ...) kept as JSON, and its status.
struct AiIssueDetailsChatMessage
{
    std::optional<boost::json::object> data;
    /// `data` read as a completion.
    std::optional<ChatData> chat;
    OptInt statusCode;

    static AiIssueDetailsChatMessage fromJson(const boost::json::value &json);
};

} // namespace model

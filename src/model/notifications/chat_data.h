#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// A whole chat completion of the AI add-on's servlet. Only the first
/// choice's message text is used; the filter and usage members are checked
/// for their types and not kept.
struct ChatData
{
    struct Message
    {
        OptString role;
        OptString content;
    };
    struct Choice
    {
        OptString finishReason;
        OptInt index;
        std::optional<Message> message;
    };

    OptString id;
    QList<Choice> choices;
    OptString object;
    OptInt created;
    OptString model;
    OptString systemFingerprint;

    /// Throws ReadError when a present value has the wrong type.
    static ChatData fromJson(const boost::json::value &json);
};

} // namespace model

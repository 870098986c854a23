#pragma once

#include "model/json_types.h"

#include <QList>

namespace model {

/// The next piece of a streamed answer.
struct Delta
{
    OptString content;

    static Delta fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Delta &) const = default;
};

/// One choice of a streamed chunk; "logprobs" and "finish_reason" are kept as sent.
struct Choice
{
    OptInt index;
    Delta delta;
    boost::json::value logprobs;
    boost::json::value finishReason;

    static Choice fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Choice &) const = default;
};

/// One streamed chat-completion chunk of the AI backend.
struct GptResponse
{
    OptString id;
    OptString object;
    OptInt created;
    OptString model;
    OptString systemFingerprint;
    QList<Choice> choices;

    static GptResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const GptResponse &) const = default;
};

/// A socket frame of the AI backend: {"gptResponse": chunk}.
struct GptResponseModel
{
    GptResponse gptResponse;

    /// Throws ReadError when the chunk is missing or a value has the wrong type.
    static GptResponseModel fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const GptResponseModel &) const = default;
};

} // namespace model

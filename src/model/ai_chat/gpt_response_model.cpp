/*
 * Unpacks a socket frame of the AI backend into nested records and packs it again. Reading
 * descends from GptResponseModel through GptResponse and its choices to Delta, which holds the
 * piece of text; writing climbs the same path. The frame's chunk, the chunk's choices and each
 * choice's delta are required, while the other members may be missing.
 */
#include "model/ai_chat/gpt_response_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Delta Delta::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Delta");
    return Delta{r.text("content")};
}

boost::json::object Delta::toJson() const
{
    return JsonWriter(1).add("content", content).take();
}

Choice Choice::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Choice");
    Choice choice;
    choice.index = r.integer("index");
    const boost::json::value *delta = r.find("delta");
    // The pointer is dereferenced right after this check, so the code relies on fail not
    // returning.
    if (!delta)
        r.fail("delta", "an object");
    choice.delta = Delta::fromJson(*delta);
    // Taken over as raw JSON, so no particular type is demanded of these two values.
    choice.logprobs = r.anyValue("logprobs");
    choice.finishReason = r.anyValue("finish_reason");
    return choice;
}

boost::json::object Choice::toJson() const
{
    return JsonWriter(4)
        .add("index", index)
        .add("delta", boost::json::value(delta.toJson()))
        .add("logprobs", logprobs)
        .add("finish_reason", finishReason)
        .take();
}

GptResponse GptResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "GptResponse");
    GptResponse response;
    response.id = r.text("id");
    response.object = r.text("object");
    response.created = r.integer("created");
    response.model = r.text("model");
    response.systemFingerprint = r.text("system_fingerprint");
    const auto choices = r.optionalList<Choice>("choices");
    // Only a missing list is refused. A list with no choices passes and leaves response.choices
    // empty.
    if (!choices)
        r.fail("choices", "a list");
    response.choices = *choices;
    return response;
}

boost::json::object GptResponse::toJson() const
{
    return JsonWriter(6)
        .add("id", id)
        .add("object", object)
        .add("created", created)
        .add("model", model)
        .add("system_fingerprint", systemFingerprint)
        .add("choices", choices)
        .take();
}

GptResponseModel GptResponseModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "GptResponseModel");
    const boost::json::value *chunk = r.find("gptResponse");
    if (!chunk)
        r.fail("gptResponse", "an object");
    // For {"gptResponse": {"choices": [{"index": 0, "delta": {"content": "Hi"}}]}} the text "Hi"
    // ends up in gptResponse.choices[0].delta.content.
    return GptResponseModel{GptResponse::fromJson(*chunk)};
}

boost::json::object GptResponseModel::toJson() const
{
    return JsonWriter(1).add("gptResponse", boost::json::value(gptResponse.toJson())).take();
}

} // namespace model

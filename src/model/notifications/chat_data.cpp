/*
 * Reads a chat completion into ChatData and checks the parts that are not kept. Filter results and
 * token counts go through typed getters whose results are dropped, so a member of the wrong type
 * fails the read although it is stored nowhere. Absent parts are passed over, and choices keep the
 * order of the answer.
 */
#include "model/notifications/chat_data.h"

#include "model/json_reader.h"

namespace model {

namespace {

// Looks only at the keys listed here; a filter category under another name is ignored and does not
// fail the read.
void checkChatFilterItems(const boost::json::value &json)
{
    const JsonReader r(json, "ContentFilterResults");
    for (std::string_view key : {"self_harm", "hate", "sexual", "violence", "protected_material_text",
                                 "protected_material_code", "jailbreak"}) {
        if (const boost::json::value *item = r.find(key)) {
            const JsonReader filter(*item, "FilterItem");
            filter.text("severity");
            filter.flag("filtered");
            filter.flag("detected");
        }
    }
}

// Shared by the choices and the prompt results, which carry their filter results under the same
// key.
void checkChatFilterResults(const JsonReader &r)
{
    if (const boost::json::value *results = r.find("content_filter_results"))
        checkChatFilterItems(*results);
}

void checkChatIntegers(const boost::json::value &json, const char *record, std::initializer_list<std::string_view> keys)
{
    const JsonReader r(json, record);
    for (std::string_view key : keys)
        r.integer(key);
}

void checkChatUsage(const boost::json::value &json)
{
    const JsonReader r(json, "Usage");
    // Takes the JSON value and not the reader, so the same helper can check the nested details
    // under their own record names.
    checkChatIntegers(json, "Usage", {"completion_tokens", "prompt_tokens", "total_tokens"});
    if (const boost::json::value *details = r.find("completion_tokens_details"))
        checkChatIntegers(*details, "CompletionTokensDetails",
                      {"accepted_prediction_tokens", "audio_tokens", "reasoning_tokens", "rejected_prediction_tokens"});
    if (const boost::json::value *details = r.find("prompt_tokens_details"))
        checkChatIntegers(*details, "PromptTokensDetails", {"audio_tokens", "cached_tokens"});
}

ChatData::Message readChatMessage(const boost::json::value &json)
{
    const JsonReader r(json, "Message");
    // Only the kind is checked; the entries are not looked at, so their layout may vary.
    if (const boost::json::value *annotations = r.find("annotations"); annotations && !annotations->is_array())
        r.fail("annotations", "a list");
    return ChatData::Message{r.text("role"), r.text("content")};
}

ChatData::Choice readChatChoice(const boost::json::value &json)
{
    const JsonReader r(json, "ChatChoice");
    checkChatFilterResults(r);
    // The message starts empty, so a choice without one is still kept in the list.
    ChatData::Choice choice{r.text("finish_reason"), r.integer("index"), std::nullopt};
    if (const boost::json::value *message = r.find("message"))
        choice.message = readChatMessage(*message);
    return choice;
}

// Null means the key is absent; a present but empty list gives a valid pointer. It leads into the
// JSON being read, so it must not be kept after the read.
const boost::json::array *chatListAt(const JsonReader &r, std::string_view key)
{
    const boost::json::value *list = r.find(key);
    if (!list)
        return nullptr;
    if (!list->is_array())
        r.fail(key, "a list");
    return &list->get_array();
}

} // namespace

ChatData ChatData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ChatData");
    ChatData data;
    data.id = r.text("id");
    if (const boost::json::array *choices = chatListAt(r, "choices")) {
        for (const boost::json::value &choice : *choices)
            data.choices.append(readChatChoice(choice));
    }
    data.object = r.text("object");
    data.created = r.integer("created");
    if (const boost::json::array *results = chatListAt(r, "prompt_filter_results")) {
        // Nothing from this loop reaches the result; it only checks each entry.
        for (const boost::json::value &result : *results) {
            const JsonReader filter(result, "PromptFilterResult");
            checkChatFilterResults(filter);
            filter.integer("prompt_index");
        }
    }
    if (const boost::json::value *usage = r.find("usage"))
        checkChatUsage(*usage);
    data.model = r.text("model");
    data.systemFingerprint = r.text("system_fingerprint");
    return data;
}

} // namespace model

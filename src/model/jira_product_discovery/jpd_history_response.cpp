/*
 * Turns the JSON answer of a history query into a flat list of change records. The reader walks
 * down to the node list, then builds one record from each object in it. Its helpers accept a null
 * object, so a missing actor or avatar map yields empty text. Only the node list is required.
 */
#include "model/jira_product_discovery/jpd_history_response.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace model::jpd_details {

namespace {

namespace json = boost::json;

// Input and result may both be null, which lets calls nest: a null object, a missing key and a
// value of another type all end as null.
const json::object *historyObject(const json::object *object, std::string_view key)
{
    const json::value *found = object ? object->if_contains(key) : nullptr;
    return found ? found->if_object() : nullptr;
}

QString historyText(const json::object *object, std::string_view key)
{
    const json::value *found = object ? object->if_contains(key) : nullptr;
    return found && !found->is_null() ? JsonReader::textForm(*found) : QString();
}

// An absent, null or non-object side gives no change, while {} gives a change with three empty
// texts.
std::optional<FieldChange> changeOf(const json::object &node, std::string_view key)
{
    const json::object *side = historyObject(&node, key);
    if (!side)
        return std::nullopt;
    return FieldChange{historyText(side, "displayValue"), historyText(side, "value"), historyText(side, "avatarUrl")};
}

} // namespace

JPDHistoryResponse JPDHistoryResponse::fromJson(const boost::json::value &answer)
{
    const json::object *history = historyObject(historyObject(historyObject(answer.if_object(), "data"), "viewIssue"), "history");
    const json::value *nodes = history ? history->if_contains("nodes") : nullptr;
    if (!nodes || !nodes->is_array())
        throw std::invalid_argument("JPDHistoryResponse: the history has no nodes list");
    JPDHistoryResponse response;
    // Entries that are not objects are skipped, so the result keeps the list's order but can be
    // shorter.
    for (const json::value &entry : nodes->get_array()) {
        const json::object *node = entry.if_object();
        if (!node)
            continue;
        const json::object *actor = historyObject(node, "actor");
        // A timestamp sent as text counts as absent.
        const json::value *time = node->if_contains("timestamp");
        response.nodes.append(JPDHistoryNode{
            historyText(node, "fieldId"), historyText(node, "fieldType"),
            time && time->is_number() ? std::optional(time->to_number<qint64>()) : std::nullopt,
            historyText(historyObject(actor, "avatarUrls"), "large"), historyText(actor, "displayName"), historyText(actor, "accountId"),
            historyText(node, "fieldDisplayName"), changeOf(*node, "from"), changeOf(*node, "to")});
    }
    return response;
}

} // namespace model::jpd_details

/*
 * Reads the insights attached to an idea and trims their descriptions to the part that is
 * displayed. The reader finds the insight list, then collects each entry's author, description and
 * snippets through helpers that accept a null object. An answer without the list gives an empty
 * result, whereas the history reader throws in that case. Descriptions are rebuilt in a reduced
 * form, while snippet properties are copied whole.
 */
#include "model/jira_product_discovery/jpd_issue_insights.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

namespace model::jpd_details {

namespace {

namespace json = boost::json;

// Null in gives null out, so a missing parent needs no test at the call.
const json::object *insightObject(const json::object *object, std::string_view key)
{
    const json::value *found = object ? object->if_contains(key) : nullptr;
    return found ? found->if_object() : nullptr;
}

const json::array *insightArray(const json::object *object, std::string_view key)
{
    const json::value *found = object ? object->if_contains(key) : nullptr;
    return found ? found->if_array() : nullptr;
}

// Returns a copy, with JSON null for a missing key, so the objects built from it have the same set
// of keys whatever was received.
json::value memberOrNull(const json::object &object, std::string_view key)
{
    const json::value *found = object.if_contains(key);
    return found ? *found : json::value();
}

QString insightText(const json::object *object, std::string_view key)
{
    const json::value *found = object ? object->if_contains(key) : nullptr;
    return found && !found->is_null() ? JsonReader::textForm(*found) : QString();
}

// Only the blocks' plain text is drawn: attributes, marks and deeper nodes are dropped.
json::object twoLevels(const json::object &document)
{
    // A paragraph holding the bold text "Hi" becomes {"content": [{"text": "Hi", "type": "text"}],
    // "type": "paragraph"}. A child without text, such as a line break, is kept with a null
    // "text". A node without children keeps an empty "content" list.
    json::array content;
    if (const json::array *nodes = insightArray(&document, "content"))
        for (const json::value &entry : *nodes) {
            const json::object *node = entry.if_object();
            if (!node)
                continue;
            json::array children;
            if (const json::array *inner = insightArray(node, "content"))
                for (const json::value &child : *inner)
                    if (const json::object *run = child.if_object())
                        children.push_back(json::object{{"text", memberOrNull(*run, "text")}, {"type", memberOrNull(*run, "type")}});
            content.push_back(json::object{{"content", std::move(children)}, {"type", memberOrNull(*node, "type")}});
        }
    return json::object{{"type", memberOrNull(document, "type")},
                        {"content", std::move(content)},
                        {"version", memberOrNull(document, "version")}};
}

} // namespace

JPDIssueInsights JPDIssueInsights::fromJson(const boost::json::value &answer)
{
    JPDIssueInsights read;
    const json::array *insights = insightArray(insightObject(answer.if_object(), "data"), "polarisInsights");
    if (!insights)
        return read;
    for (const json::value &entry : *insights) {
        const json::object *insight = entry.if_object();
        if (!insight)
            continue;
        JPDIssuePolarisInsight one;
        one.id = insightText(insight, "id");
        one.created = insightText(insight, "created");
        // The account may be null here; insightText then returns empty text for both the name and
        // the picture.
        const json::object *account = insightObject(insight, "account");
        one.accountName = insightText(account, "name");
        one.accountPicture = insightText(account, "picture");
        // A description that is plain text or null is left out, since only an object can be
        // trimmed.
        if (const json::object *description = insightObject(insight, "description"))
            one.description = twoLevels(*description);
        if (const json::array *snippets = insightArray(insight, "snippets"))
            for (const json::value &item : *snippets)
                if (const json::object *snippet = item.if_object()) {
                    // Missing properties stay none, distinct from an empty object; a snippet
                    // without a URL is still added.
                    const json::object *properties = insightObject(snippet, "properties");
                    one.snippets.append(Snippet{insightText(snippet, "url"),
                                                properties ? std::optional(*properties) : std::nullopt});
                }
        // The finished insight is moved into the list, so it must not be used after this step.
        read.insights.append(std::move(one));
    }
    return read;
}

} // namespace model::jpd_details

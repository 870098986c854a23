/*
 * Turns a push message or a notification payload into the issue to open and the tab to open it on.
 * Both entry points apply the same word test to a human-readable line, the title in one case and
 * the summary in the other, and both give none when the issue key is missing or empty.
 */
#include "screens/home_screen/push_rules.h"

#include <boost/json/parse.hpp>

#include <array>

namespace {

namespace json = boost::json;

// The test is case-sensitive and finds the words anywhere: "Ann commented on AB-1" matches,
// "Commented" does not.
bool namesCommentAction(const QString &text)
{
    static constexpr std::array<const char *, 4> words{"edited", "deleted a comment", "commented", "mentioned"};
    for (const char *word : words)
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

// The member's text, or none when it is absent or not a text.
std::optional<QString> textMember(const json::value &value, std::string_view key)
{
    const json::object *object = value.if_object();
    const json::value *member = object ? object->if_contains(key) : nullptr;
    if (!member || !member->is_string())
        return std::nullopt;
    return QString::fromStdString(std::string(member->get_string()));
}

std::optional<json::value> parsed(const QString &text)
{
    boost::system::error_code error;
    json::value value = json::parse(text.toStdString(), error);
    if (error)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<PushTarget> PushRules::targetOf(const PushMessage &message)
{
    const QString key = message.data.value(QStringLiteral("issueKey")).toString();
    if (key.isEmpty())
        return std::nullopt;
    // Without a notification part the title is not consulted and the details tab is chosen.
    return PushTarget{key, message.hasNotification && namesCommentAction(message.title) ? 1 : 0};
}

std::optional<PushTarget> PushRules::targetOfPayload(const QString &payload)
{
    std::optional<json::value> level = parsed(payload);
    // Each pass replaces the level with the parsed text of its "data" member, so two passes lead
    // from the outer JSON to the third level. A missing or non-text "data", or a text that does
    // not parse, empties the level and ends the loop.
    for (int depth = 0; depth < 2 && level; ++depth) {
        const std::optional<QString> inner = textMember(*level, "data");
        level = inner ? parsed(*inner) : std::nullopt;
    }
    if (!level)
        return std::nullopt;
    const std::optional<QString> summary = textMember(*level, "big_text_summary");
    const std::optional<QString> key = textMember(*level, "issueKey");
    if (!summary || !key || key->isEmpty())
        return std::nullopt;
    return PushTarget{*key, namesCommentAction(*summary) ? 1 : 0};
}

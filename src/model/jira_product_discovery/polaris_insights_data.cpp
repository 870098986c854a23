/*
 * Reads a project's insights and checks far more of the answer than it keeps. PolarisInsightsData
 * unwraps two nested objects and reads the list as PolarisInsight records, which run the helpers
 * over snippets, account and play only for the ReadError they may throw. Two insights count as
 * equal when their containers match, and the hash follows that rule.
 */
#include "model/jira_product_discovery/polaris_insights_data.h"

#include "model/json_reader.h"

#include <QHash>

namespace model::jpd_insights {

namespace {

// A nested object that must have its keys' kinds and is kept nowhere.
void checkObject(const JsonReader &r, std::string_view key, const std::function<void(const JsonReader &)> &keys,
                 const char *record)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return;
    if (!value->is_object())
        r.fail(key, "an object");
    // `record` starts the message when a nested key fails, as in PolarisAccount: "accountId" must
    // be text, got an integer.
    keys(JsonReader(*value, record));
}

void checkTexts(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        (void)r.text(key);
}

void checkSnippet(const JsonReader &snippet)
{
    checkTexts(snippet, {"id", "updated"});
    checkObject(snippet, "appInfo", [](const JsonReader &app) { checkTexts(app, {"id", "name", "avatarUrl", "oauthClientId"}); },
                "PolarisAppInfo");
    // Only the kind is checked here, not the keys inside; null passes because find treats it as
    // absent.
    if (const boost::json::value *properties = snippet.find("properties"); properties && !properties->is_object())
        snippet.fail("properties", "an object");
    checkObject(snippet, "refresh",
                [](const JsonReader &refresh) { checkTexts(refresh, {"last", "next", "error", "errorType", "queued"}); },
                "PolarisRefresh");
}

} // namespace

PolarisInsight PolarisInsight::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisInsight");
    checkTexts(r, {"updated", "created"});
    if (const boost::json::value *snippets = r.find("snippets")) {
        if (!snippets->is_array())
            r.fail("snippets", "an array");
        // A null or non-object element throws in the JsonReader constructor, before checkSnippet
        // runs.
        for (const boost::json::value &snippet : snippets->get_array())
            checkSnippet(JsonReader(snippet, "PolarisSnippet"));
    }
    checkObject(r, "account", [](const JsonReader &account) { checkTexts(account, {"accountId"}); }, "PolarisAccount");
    checkObject(r, "play", [](const JsonReader &play) { checkTexts(play, {"id"}); }, "PolarisPlay");
    return PolarisInsight{r.text("id"), r.text("container")};
}

size_t qHash(const PolarisInsight &insight, size_t seed)
{
    // An unset container and an empty one are unequal but share the value_or text; flipping the
    // lowest bit for a set one keeps their hashes apart.
    return ::qHash(insight.container.value_or(QString()), seed) ^ size_t(insight.container.has_value());
}

PolarisInsightsData PolarisInsightsData::fromJson(const boost::json::value &json)
{
    const JsonReader answer(json, "PolarisInsightsData");
    const boost::json::value *data = answer.find("data");
    // A null "data" also ends here, while any other non-object is rejected by the next reader's
    // constructor.
    if (!data)
        answer.fail("data", "an object");
    const JsonReader project(*data, "PolarisInsightsData");
    const boost::json::value *polarisProject = project.find("polarisProject");
    if (!polarisProject)
        project.fail("polarisProject", "an object");
    const JsonReader r(*polarisProject, "PolarisInsightsData");
    return PolarisInsightsData{r.text("id"), r.optionalList<PolarisInsight>("insights")};
}

} // namespace model::jpd_insights

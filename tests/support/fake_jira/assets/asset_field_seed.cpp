/*
 * Defines one custom field on the seed, then fills it in on the issue whose key matches. The
 * issues must already be in the seed, as the value is written into them here and not remembered
 * for later.
 */
#include "support/fake_jira/assets/asset_field_seed.h"

#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

void AssetFieldSeed::add(SeedData &seed)
{
    const std::string id = fieldId.toStdString();
    seed.fields.push_back(boost::json::object{
        {"id", id}, {"key", id}, {"name", "Asset"}, {"custom", true}, {"orderable", true}, {"navigable", true},
        {"searchable", true}, {"clauseNames", boost::json::array{"cf[10100]", "Asset"}},
        {"schema", boost::json::object{{"type", "any"},
                                       {"custom", "com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object"},
                                       {"customId", 10100}}}});
    const std::string workspace = workspaceId.toStdString();
    boost::json::value value = seed.cloud
                                   ? boost::json::value(boost::json::array{boost::json::object{
                                         {"workspaceId", workspace}, {"id", workspace + ":12"}, {"objectId", "12"}}})
                                   : boost::json::value(boost::json::array{"MacBook Pro 12 (ITSM-12)"});
    const boost::json::value key(issueKey.toStdString());
    // A match moves the value out, so this counts on issue keys being unique. Without a match the
    // field is still defined, with no issue holding it.
    for (boost::json::value &issue : seed.issues) {
        if (issue.at("key") == key)
            issue.at("fields").as_object()[id] = std::move(value);
    }
}

} // namespace fake_jira

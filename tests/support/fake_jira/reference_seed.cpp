/*
 * Pads a store's issue types, statuses and custom fields up to a requested number with entries
 * computed from a running index n, so the same store and total give the same entries. Each method
 * counts what is already there before each step and appends one entry until the total is reached,
 * so a total at or below the starting count adds nothing. The index picks the name, the id and, on
 * a Cloud store, which types and statuses are tied to a project. Projects and the site's own types
 * and statuses must therefore be loaded first.
 */
#include "support/fake_jira/reference_seed.h"

#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <array>

namespace fake_jira {

namespace {

constexpr std::array kReferenceWords{"Audit", "Billing", "Canary", "Design", "Escalation", "Feedback", "Gateway",
                                     "Hotfix", "Intake", "Journey", "Kickoff", "Launch", "Migration"};

// The word repeats after 13 entries but the number at the end does not, so names with the same
// noun stay distinct: n = 0 gives "Audit request 1" and n = 13 gives "Audit request 14".
std::string referenceName(int n, const char *noun)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kReferenceWords[size_t(n) % kReferenceWords.size()]),
                                          QLatin1String(noun)).arg(n + 1).toStdString();
}

bool teamManaged(const SeedData &seed, int n)
{
    // With an interval of 3 this picks n = 2, 5, 8 and so on; on a store that is not Cloud it
    // picks none.
    return seed.cloud && n % ReferenceSeed::kTeamManagedEvery == ReferenceSeed::kTeamManagedEvery - 1;
}

// The scope of an item of the n-th team-managed project, taken from the store's projects in turn.
boost::json::object projectScope(const SeedData &seed, int n)
{
    const auto &project = seed.projects.at(size_t(n) % seed.projects.size()).as_object();
    return {{"type", "PROJECT"},
            {"project", {{"id", project.at("id")}, {"key", project.at("key")}, {"name", project.at("name")}}}};
}

// The name of one of the site's own items, which a team-managed project's item repeats.
boost::json::value repeatedName(const boost::json::array &own, int n)
{
    return own.at(size_t(n) % own.size()).at("name");
}

struct FieldKind {
    const char *custom;
    const char *type;
    const char *noun;
};

constexpr std::array kFieldKinds{
    FieldKind{"float", "number", "estimate"}, FieldKind{"datepicker", "date", "deadline"},
    FieldKind{"textfield", "string", "note"}, FieldKind{"select", "option", "choice"},
    FieldKind{"labels", "array", "tags"},
};

// Counts hand-written and generated custom fields alike by their id prefix, so the total given to
// addFields() covers both.
int customFields(const SeedData &seed)
{
    int count = 0;
    for (const auto &field : seed.fields)
        count += field.at("id").as_string().starts_with("customfield_") ? 1 : 0;
    return count;
}

} // namespace

void ReferenceSeed::addIssueTypes(SeedData &seed, int total)
{
    // A copy taken before the loop, so repeated names come from the types listed at the start and
    // not from generated ones.
    const boost::json::array own = seed.listed(seed.issueTypes);
    for (int n = 0; int(seed.listed(seed.issueTypes).size()) < total; ++n) {
        const std::string id = std::to_string(12000 + n);
        boost::json::object type{{"self", "{baseUrl}/rest/api/{api}/issuetype/" + id},
                                 {"id", id},
                                 {"description", "A generated issue type."},
                                 {"iconUrl", "{baseUrl}/secure/viewavatar?size=medium&avatarId=10318&avatarType=issuetype"},
                                 {"name", referenceName(n, "request")},
                                 {"subtask", false},
                                 {"avatarId", 10318},
                                 {"hierarchyLevel", 0}};
        // The repeated name replaces the generated one, so the id is what tells the two types
        // apart.
        if (teamManaged(seed, n)) {
            type["name"] = repeatedName(own, n);
            type["scope"] = projectScope(seed, n);
        }
        seed.issueTypes.push_back(std::move(type));
    }
}

void ReferenceSeed::addStatuses(SeedData &seed, int total)
{
    // Copied before the loop as in addIssueTypes(). It must not be empty, since each generated
    // status takes its category from it, team-managed or not.
    const boost::json::array own = seed.listed(seed.statuses);
    for (int n = 0; int(seed.listed(seed.statuses).size()) < total; ++n) {
        const std::string id = std::to_string(13000 + n);
        // The category of one of the site's own statuses, in turn.
        boost::json::object status{{"self", "{baseUrl}/rest/api/{api}/status/" + id},
                                   {"description", "A generated status."},
                                   {"iconUrl", "{baseUrl}/images/icons/statuses/generic.png"},
                                   {"name", referenceName(n, "review")},
                                   {"id", id},
                                   {"statusCategory", own.at(size_t(n) % own.size()).at("statusCategory")}};
        if (teamManaged(seed, n)) {
            status["name"] = repeatedName(own, n);
            status["scope"] = projectScope(seed, n);
        }
        seed.statuses.push_back(std::move(status));
    }
}

void ReferenceSeed::addFields(SeedData &seed, int total)
{
    // as_object() needs "options" to be an object already. Only the dropdown fields add to it,
    // under their field id.
    boost::json::object &options = seed.workflow["options"].as_object();
    for (int n = 0; customFields(seed) < total; ++n) {
        // For n = 3 the kind is "select", the id "customfield_14003" and the name "Design choice
        // 4".
        const FieldKind &kind = kFieldKinds[size_t(n) % kFieldKinds.size()];
        const int customId = 14000 + n;
        const std::string id = "customfield_" + std::to_string(customId);
        const std::string name = referenceName(n, kind.noun);
        boost::json::object schema{{"type", kind.type},
                                   {"custom", std::string("com.atlassian.jira.plugin.system.customfieldtypes:") + kind.custom},
                                   {"customId", customId}};
        if (std::string_view(kind.type) == "array")
            schema["items"] = "string";
        seed.fields.push_back(boost::json::object{{"id", id}, {"key", id}, {"name", name}, {"custom", true},
                                                  {"orderable", true}, {"navigable", true}, {"searchable", true},
                                                  {"clauseNames", {"cf[" + std::to_string(customId) + "]", name}},
                                                  {"schema", std::move(schema)}});
        if (std::string_view(kind.custom) != "select")
            continue;
        boost::json::array choices;
        // The array's size before each push is the last digit: field 14003 gets the option ids
        // 140030 (High), 140031 (Medium) and 140032 (Low). Ids of two generated fields cannot
        // meet, as their ranges start ten apart.
        for (const char *option : {"High", "Medium", "Low"})
            choices.push_back({{"id", std::to_string(customId * 10 + int(choices.size()))}, {"value", option}});
        options[id] = std::move(choices);
    }
}

} // namespace fake_jira

/*
 * Adds ready-made issues, and the custom field definitions they need, to a seed that already holds
 * TRL-3. Both add() methods clone that issue through issueLike() and then overwrite the fields
 * that matter to them. A field definition is skipped when the seed has it, but issues are appended
 * unconditionally, so call each add() at most once per seed.
 */
#include "support/fake_jira/field_view_seeds.h"

#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// The epic colour is a custom field of Jira Software, numbered where each kind of site puts it.
std::string colorFieldId(const SeedData &seed)
{
    return seed.cloud ? "customfield_10013" : "customfield_10104";
}

void addColorField(SeedData &seed)
{
    const std::string id = colorFieldId(seed);
    if (seed.field(QString::fromStdString(id)))
        return;
    // The prefix "customfield_" is 12 characters long, so customfield_10104 gives 10104, used for
    // both the cf[10104] clause name and the customId.
    const int number = std::stoi(id.substr(12));
    seed.fields.push_back(boost::json::object{
        {"id", id}, {"key", id}, {"name", "Epic Color"}, {"custom", true}, {"orderable", true},
        {"navigable", true}, {"searchable", true}, {"clauseNames", boost::json::array{"cf[" + std::to_string(number) + "]", "Epic Color"}},
        {"schema", boost::json::object{{"type", "string"}, {"custom", "com.pyxis.greenhopper.jira:gh-epic-color"}, {"customId", number}}}});
}

boost::json::object issueLike(SeedData &seed, const std::string &key, const std::string &summary)
{
    // A copy, so later edits leave TRL-3 alone. The seed must contain that issue, as the result is
    // dereferenced at once.
    boost::json::object issue = *seed.issue(QStringLiteral("TRL-3"));
    const std::string id = seed.nextId().toStdString();
    issue["id"] = id;
    issue["key"] = key;
    issue["self"] = "{baseUrl}/rest/api/{api}/issue/" + id;
    boost::json::object &fields = issue["fields"].as_object();
    fields["summary"] = summary;
    // Links and subtasks belong to TRL-3; kept, they would give the clone relations that the other
    // issues do not share.
    fields["issuelinks"] = boost::json::array{};
    fields["subtasks"] = boost::json::array{};
    return issue;
}

} // namespace

void EpicSeed::add(SeedData &seed, int children)
{
    addColorField(seed);
    boost::json::object epic = issueLike(seed, epicKey.toStdString(), "Checkout revamp");
    boost::json::object &epicFields = epic["fields"].as_object();
    boost::json::object type = epicFields["issuetype"].as_object();
    type["id"] = "10000";
    type["name"] = "Epic";
    type["subtask"] = false;
    type["hierarchyLevel"] = 1;
    epicFields["issuetype"] = std::move(type);
    epicFields[colorFieldId(seed)] = "ghx-label-4";
    // An epic belongs to no other epic, so a link copied from TRL-3 is cleared.
    epicFields["customfield_10014"] = nullptr;
    // Must be taken before the epic is moved into the seed, since epic and epicFields are not
    // usable after that.
    const boost::json::object brief{{"id", epic.at("id")}, {"key", epic.at("key")}, {"self", epic.at("self")},
                                    {"fields", {{"summary", epicFields.at("summary")}, {"status", epicFields.at("status")},
                                                {"issuetype", epicFields.at("issuetype")}}}};
    seed.issues.push_back(std::move(epic));
    // Two children give TRL-9001 and TRL-9002; zero adds the epic alone. Stay below 500, as
    // TRL-9500 is the key of TableGridSeed.
    for (int i = 1; i <= children; ++i) {
        boost::json::object child = issueLike(seed, "TRL-" + std::to_string(9000 + i), "Checkout step " + std::to_string(i));
        boost::json::object &fields = child["fields"].as_object();
        fields["parent"] = brief;
        fields["customfield_10014"] = epicKey.toStdString();
        seed.issues.push_back(std::move(child));
    }
}

void TableGridSeed::add(SeedData &seed)
{
    const char *names[] = {"Parts list", "Budget grid", "Checklist"};
    // Names and fieldIds are paired by position, so both need the same order and length.
    for (int i = 0; i < 3; ++i) {
        const std::string id = fieldIds[i].toStdString();
        if (seed.field(fieldIds[i]))
            continue;
        seed.fields.push_back(boost::json::object{
            {"id", id}, {"key", id}, {"name", names[i]}, {"custom", true}, {"orderable", true}, {"navigable", true},
            {"searchable", false}, {"clauseNames", boost::json::array{"cf[" + id.substr(12) + "]", names[i]}},
            {"schema", boost::json::object{{"type", "any"}, {"custom", "de.stagil.jira.stagil-table-field:stagil-table-field"},
                                           {"customId", std::stoi(id.substr(12))}}}});
    }
    // The second row has no "tags-name", and "count" is whole in one row and a fraction in the
    // other.
    const char *listRows = R"([{"part":"Bolt","count":4,"tags":["steel","m8","zinc","bulk"],"tags-name":["Steel","M8","Zinc","Bulk"],"ok":true},
        {"part":"Nut","count":2.5,"tags":["brass"],"ok":false}])";
    boost::json::object issue = issueLike(seed, issueKey.toStdString(), "Assemble the frame");
    boost::json::object &fields = issue["fields"].as_object();
    fields[fieldIds[0].toStdString()] = boost::json::parse(listRows);
    // Across the rows "item" is an object with a label, an object with a value and a plain string,
    // while "owner" is an object, null and absent.
    fields[fieldIds[1].toStdString()] = boost::json::parse(R"({"rows":[{"columns":{"item":{"label":"Travel"},"owner":{"key":"TRL-1","summary":"Trip"},
        "amount":1200}},{"columns":{"item":{"value":"Hotel"},"owner":null,"amount":300.0}},{"columns":{"item":"Meals","amount":80}}]})");
    // Stored unparsed, so the field's value is a JSON string and not an array.
    fields[fieldIds[2].toStdString()] = listRows;
    seed.issues.push_back(std::move(issue));
}

} // namespace fake_jira

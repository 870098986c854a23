// The advanced search's reference data: projects, issue types, statuses, fields and JQL autocompletion.
#include "model_test_support.h"

#include "model/advanced_search/advanced_search_field.h"
#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"
#include "model/advanced_search/fields_search_response.h"
#include "model/advanced_search/other_field_response.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace model::advanced_search;
using model::ReadError;

namespace {

// Runs one table of read-and-write round trips. Each row feeds a server answer to a record and
// compares the written text, so a key that is missing, added or moved makes its row fail.
TEST(AdvancedSearchRecords, WriteTheirKeysInOrder)
{
    // One row of the table. To cover another record or edge case, add a row; the loop below needs
    // no change.
    struct Case
    {
        const char *name;
        // The records are unrelated types, so each row wraps its own fromJson and toJson in a
        // lambda. The common signature lets them share one array.
        std::function<boost::json::object(const boost::json::value &)> readAndWrite;
        // The input, with keys in another order than the written one in the fuller rows, and in
        // some rows with members the record does not keep.
        const char *answer;
        // The expected output. Its key order matters, but its line breaks do not, since it is
        // parsed and written again before the comparison.
        const char *written;
    };
    // Absent members are mostly written as null, as the 24x24 avatar is, while unkept ones such as
    // archived, hierarchyLevel and untranslatedName vanish. The lists differ when absent:
    // clauseNames and results become null, visibleFieldNames becomes an empty list, and
    // visibleFunctionNames loses its key. The autocompletion row needs the raw string delimiter j
    // because currentUser()" contains the two characters that would end a plain raw string.
    const Case cases[] = {
        {"project", [](const auto &j) { return AdvancedSearchProject::fromJson(j).toJson(); },
         R"({"name":"Trelliq","key":"TRL","id":"10000","self":"s","expand":"e","archived":false,"disabled":true,
             "projectCategory":{"name":"Apps","id":"1"},"avatarUrls":{"16x16":"a16","48x48":"a48"}})",
         R"({"expand":"e","self":"s","id":"10000","key":"TRL","name":"Trelliq",
             "avatarUrls":{"48x48":"a48","24x24":null,"16x16":"a16","32x32":null},
             "projectCategory":{"self":null,"id":"1","name":"Apps","description":null},"disabled":true})"},
        {"project without nested records", [](const auto &j) { return AdvancedSearchProject::fromJson(j).toJson(); },
         R"({"key":"TRL","avatarUrls":null})",
         R"({"expand":null,"self":null,"id":null,"key":"TRL","name":null,"avatarUrls":null,"projectCategory":null,
             "disabled":null})"},
        {"issue type", [](const auto &j) { return AdvancedSearchType::fromJson(j).toJson(); },
         R"({"avatarId":10318,"subtask":false,"name":"Task","id":"3","hierarchyLevel":0})",
         R"({"self":null,"id":"3","description":null,"iconUrl":null,"name":"Task","subtask":false,"avatarId":10318})"},
        {"status", [](const auto &j) { return AdvancedSearchStatus::fromJson(j).toJson(); },
         R"({"id":"1","name":"Open","statusCategory":{"id":2,"key":"new","name":"To Do","colorName":"blue-gray"}})",
         R"({"self":null,"description":null,"iconUrl":null,"name":"Open","id":"1",
             "statusCategory":{"self":null,"id":2,"key":"new","colorName":"blue-gray","name":"To Do"}})"},
        {"status without category", [](const auto &j) { return AdvancedSearchStatus::fromJson(j).toJson(); },
         R"({"id":"1"})",
         R"({"self":null,"description":null,"iconUrl":null,"name":null,"id":"1","statusCategory":null})"},
        {"field", [](const auto &j) { return AdvancedSearchField::fromJson(j).toJson(); },
         R"({"schema":{"type":"string","system":"summary"},"clauseNames":["summary"],"searchable":true,"id":"summary",
             "name":"Summary","custom":false,"untranslatedName":"Summary"})",
         R"({"id":"summary","name":"Summary","custom":false,"orderable":null,"navigable":null,"searchable":true,
             "clauseNames":["summary"],"schema":{"type":"string","system":"summary"}})"},
        {"field without clause names", [](const auto &j) { return AdvancedSearchField::fromJson(j).toJson(); },
         R"({"id":"x"})",
         R"({"id":"x","name":null,"custom":null,"orderable":null,"navigable":null,"searchable":null,
             "clauseNames":null,"schema":null})"},
        {"autocompletion", [](const auto &j) { return FieldsSearchResponse::fromJson(j).toJson(); },
         R"j({"jqlReservedWords":["and","or"],"visibleFunctionNames":[{"value":"currentUser()","displayName":"currentUser()",
             "types":["com.atlassian.jira.user.ApplicationUser"]}],"visibleFieldNames":[{"value":"labels",
             "displayName":"labels","orderable":"true","searchable":"true","auto":"true","operators":["=","in"],
             "types":["java.lang.String"]}]})j",
         R"j({"visibleFieldNames":[{"value":"labels","displayName":"labels","orderable":"true","searchable":"true",
             "cfid":null,"operators":["=","in"],"types":["java.lang.String"],"auto":"true"}],
             "visibleFunctionNames":[{"value":"currentUser()","displayName":"currentUser()","isList":null,
             "types":["com.atlassian.jira.user.ApplicationUser"]}],"jqlReservedWords":["and","or"]})j"},
        {"autocompletion without fields or functions", [](const auto &j) { return FieldsSearchResponse::fromJson(j).toJson(); },
         R"({"jqlReservedWords":["and"]})", R"({"visibleFieldNames":[],"jqlReservedWords":["and"]})"},
        {"suggestions", [](const auto &j) { return OtherFieldResponse::fromJson(j).toJson(); },
         R"({"results":[{"displayName":"<b>mob</b>ile","value":"mobile"}]})",
         R"({"results":[{"value":"mobile","displayName":"<b>mob</b>ile"}]})"},
        {"no suggestions", [](const auto &j) { return OtherFieldResponse::fromJson(j).toJson(); }, "{}",
         R"({"results":null})"},
    };
    for (const auto &c : cases) {
        // The same comparison line serves every row, so the row's name has to be added to a
        // failure message to tell which record broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(c.readAndWrite(json(c.answer))), text(json(c.written).as_object()));
    }
}

// One wrong kind in a member, a nested record or a list entry must raise ReadError and not be read
// as an absent value, which the rows above accept.
TEST(AdvancedSearchRecords, MistypedMembersFailTheReading)
{
    EXPECT_THROW(AdvancedSearchProject::fromJson(json(R"({"disabled":"no"})")), ReadError);
    EXPECT_THROW(AdvancedSearchProject::fromJson(json(R"({"projectCategory":"Apps"})")), ReadError);
    // A number is not enough for avatarId: 10318 is read, but 10318.5 is not whole and fails.
    EXPECT_THROW(AdvancedSearchType::fromJson(json(R"({"avatarId":10318.5})")), ReadError);
    // The id of a status category is a number, so the text "2" fails here, while the id of a
    // project category is the text "1" in the table above.
    EXPECT_THROW(AdvancedSearchStatus::fromJson(json(R"({"statusCategory":{"id":"2"}})")), ReadError);
    // One bad entry fails the whole list; the null is not skipped to leave just "a".
    EXPECT_THROW(AdvancedSearchField::fromJson(json(R"({"clauseNames":["a",null]})")), ReadError);
    // The autocompletion's flags are texts; a real boolean is the wrong kind.
    EXPECT_THROW(FieldsSearchResponse::fromJson(json(R"({"visibleFieldNames":[{"orderable":true}]})")), ReadError);
    // A missing results list is accepted and written as null, but a list that holds a null entry
    // is an error.
    EXPECT_THROW(OtherFieldResponse::fromJson(json(R"({"results":[null]})")), ReadError);
}

} // namespace

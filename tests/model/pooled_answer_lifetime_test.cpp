// JSON that records keep from a pooled answer stays readable after the answer itself is gone. Run
// under AddressSanitizer, a kept value whose pool had been released fails here as a use after free.
#include "model/field_meta/issue_types_fields.h"
#include "model/issue.h"
#include "model/issues_details_response.h"
#include "model/jira_form/jira_form_design.h"
#include "model/pooled_json.h"

#include <gtest/gtest.h>

#include <boost/json/serialize.hpp>

#include <functional>
#include <string>

using namespace model;

namespace {

/// Reads a record from an answer and returns what reads the record's kept JSON back as text; the
/// returned function holds the record, nothing else of the answer.
using KeptJsonReading = std::function<std::function<std::string()>(boost::json::value &&answer)>;

struct KeptJsonCase
{
    const char *name;
    const char *answer;
    KeptJsonReading read;
    /// The kept JSON in its compact text form.
    const char *expected;
};

std::string textOf(const boost::json::value &value)
{
    return boost::json::serialize(value);
}

std::string textOf(const JsonObjectPtr &object)
{
    return object ? boost::json::serialize(*object) : std::string("none");
}

constexpr const char *kDetailsAnswer = R"({
    "fields":{"summary":"kept","customfield_1":{"value":"red","id":"7"}},
    "names":{"summary":"Summary","customfield_1":"Colour"},
    "schema":{"summary":{"type":"string"},"customfield_1":{"type":"option"}},
    "renderedFields":{"summary":"<p>kept</p>"},
    "properties":{"board":{"rank":3}}})";

const std::vector<KeptJsonCase> &keptJsonCases()
{
    static const std::vector<KeptJsonCase> cases = {
        {"issue fields taken over", R"({"key":"K-1","fields":{"summary":"s","labels":["a","b"]}})",
         [](boost::json::value &&answer) {
             IssuePtr issue = Issue::fromJson(std::move(answer));
             return std::function<std::string()>([issue] { return textOf(issue->fields->fields); });
         },
         R"({"summary":"s","labels":["a","b"]})"},
        {"issue fields copied", R"({"key":"K-1","fields":{"summary":"s","labels":["a","b"]}})",
         [](boost::json::value &&answer) {
             IssuePtr issue = Issue::fromJson(static_cast<const boost::json::value &>(answer));
             return std::function<std::string()>([issue] { return textOf(issue->fields->fields); });
         },
         R"({"summary":"s","labels":["a","b"]})"},
        {"details tables taken over", kDetailsAnswer,
         [](boost::json::value &&answer) {
             auto details = std::make_shared<IssuesDetailsResponse>(IssuesDetailsResponse::fromJson(std::move(answer)));
             return std::function<std::string()>([details] {
                 return textOf(details->fields) + textOf(details->names) + textOf(details->renderedFields)
                     + textOf(details->properties);
             });
         },
         R"({"summary":"kept","customfield_1":{"value":"red","id":"7"}})"
         R"({"summary":"Summary","customfield_1":"Colour"}{"summary":"<p>kept</p>"}{"board":{"rank":3}})"},
        {"details field values copied", kDetailsAnswer,
         [](boost::json::value &&answer) {
             auto details = std::make_shared<IssuesDetailsResponse>(
                 IssuesDetailsResponse::fromJson(static_cast<const boost::json::value &>(answer)));
             return std::function<std::string()>([details] {
                 std::string text;
                 for (const InstanceField &field : details->instanceFields)
                     text += textOf(field.value) + textOf(field.renderedValue);
                 return text;
             });
         },
         R"("kept""<p>kept</p>"{"value":"red","id":"7"}null)"},
        {"form conditions and layout content",
         R"({"conditions":{"c1":{"i":{"co":{"cIds":{"q1":["1"]}}}}},
             "layout":[{"version":1,"type":"doc","content":[{"type":"paragraph","content":[]}]}]})",
         [](boost::json::value &&answer) {
             auto design = std::make_shared<JiraFormDesign>(JiraFormDesign::fromJson(answer));
             return std::function<std::string()>([design] {
                 if (!design->layout || design->layout->isEmpty() || !design->layout->constFirst().content)
                     return std::string("no layout content");
                 return textOf(design->conditions) + textOf(design->layout->constFirst().content->value(0));
             });
         },
         R"({"c1":{"i":{"co":{"cIds":{"q1":["1"]}}}}}{"type":"paragraph","content":[]})"},
        {"field metadata entries",
         R"({"summary":{"required":true,"name":"Summary","schema":{"type":"string","system":"summary"},
             "defaultValue":{"text":"untitled"},"allowedValues":[{"id":"1"}]}})",
         [](boost::json::value &&answer) {
             const QList<field_meta::SingleIssueField> entries =
                 field_meta::IssueTypesFields(std::make_shared<boost::json::object>(answer.as_object())).toList();
             return std::function<std::string()>([entries] {
                 if (entries.isEmpty())
                     return std::string("no entries");
                 const field_meta::SingleIssueField &entry = entries.constFirst();
                 std::string text = textOf(entry.defaultValue) + textOf(entry.schema);
                 for (const boost::json::value &value : entry.allowedValues)
                     text += textOf(value);
                 return text + textOf(entry.data->at("name"));
             });
         },
         R"({"text":"untitled"}{"type":"string","system":"summary"}{"id":"1"}"Summary")"},
    };
    return cases;
}

TEST(PooledAnswerLifetime, KeptJsonIsReadAfterTheAnswerIsGone)
{
    for (const KeptJsonCase &c : keptJsonCases()) {
        SCOPED_TRACE(c.name);
        std::function<std::string()> readKept;
        {
            boost::system::error_code error;
            boost::json::value answer = PooledJson::parse(c.answer, error);
            ASSERT_FALSE(error);
            readKept = c.read(std::move(answer));
        }
        // Other answers are parsed and released between the reading and the use of the kept JSON,
        // so that a released pool would have been handed out again.
        for (int i = 0; i < 3; ++i) {
            boost::system::error_code error;
            boost::json::value other = PooledJson::parse(R"({"noise":["x","y","z"],"n":12345})", error);
            ASSERT_FALSE(error);
        }
        EXPECT_EQ(readKept(), c.expected);
    }
}

} // namespace

// JSON that records keep from a parsed answer stays readable after the answer is released: kept
// objects hold the answer through their handles, JSON kept by value is copied out of its pool. Run
// under AddressSanitizer, a kept value whose pool had been released fails here as a use after free.
#include "model/boards/all_board_data_response.h"
#include "model/boards/board_configuration.h"
#include "model/comment_list/value.h"
#include "model/element_connect/widget_configuration.h"
#include "model/field_meta/issue_types_fields.h"
#include "model/history_response.h"
#include "model/insight_field.h"
#include "model/issue.h"
#include "model/issues_details_response.h"
#include "model/jira_form/jira_form_design.h"
#include "model/json_answer.h"
#include "model/notifications/ai_issue_details_chat_message.h"
#include "model/service_desk/sla_response.h"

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

template <class Json>
std::string textOf(const std::optional<Json> &json)
{
    return json ? boost::json::serialize(*json) : std::string("none");
}

/// A case for a record that keeps JSON by value: `text` reads the kept JSON of the record.
template <class Record, class Text>
KeptJsonReading byValue(Text text)
{
    return [text](boost::json::value &&answer) {
        auto record = std::make_shared<Record>(Record::fromJson(answer));
        return std::function<std::string()>([record, text] { return text(*record); });
    };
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
                 field_meta::IssueTypesFields(keepObject(answer.as_object())).toList();
             return std::function<std::string()>([entries] {
                 if (entries.isEmpty())
                     return std::string("no entries");
                 const field_meta::SingleIssueField &entry = entries.constFirst();
                 std::string text = textOf(entry.defaultValue) + textOf(entry.schema());
                 for (const boost::json::value &value : entry.allowedValues)
                     text += textOf(value);
                 return text + textOf(entry.data->at("name"));
             });
         },
         R"({"text":"untitled"}{"type":"string","system":"summary"}{"id":"1"}"Summary")"},
        {"board data and configuration",
         R"({"columnsData":{"columns":[{"id":1,"name":"To do"}]},"epicData":{"epicsCount":4},
             "location":{"type":"project","key":"P"},"columnConfig":{"columns":[{"name":"Doing"}]}})",
         [](boost::json::value &&answer) {
             auto data = std::make_shared<AllBoardDataResponse>(AllBoardDataResponse::fromJson(answer));
             auto configuration = std::make_shared<BoardConfiguration>(BoardConfiguration::fromJson(answer));
             return std::function<std::string()>([data, configuration] {
                 return data->columnsData->columns->at(0).name->toStdString() + std::to_string(*data->epicData->epicsCount)
                     + configuration->location->key->toStdString()
                     + configuration->columnConfig.columns.at(0).name->toStdString();
             });
         },
         "To do4PDoing"},
        {"history maps",
         R"({"fields":{"summary":{"name":"Summary"}},"changelog":{"histories":[{"id":"10"}]}})",
         byValue<HistoryResponse>(
             [](const HistoryResponse &history) { return textOf(history.fields) + textOf(history.changelog); }),
         R"({"summary":{"name":"Summary"}}{"histories":[{"id":"10"}]})"},
        {"asset content and internal flag", R"({"key":"asset","content":{"objects":[{"label":"printer"}]},
             "internal":{"note":"long enough to leave the inline buffer"}})",
         [](boost::json::value &&answer) {
             auto field = std::make_shared<InsightField>(InsightField::fromJson(answer));
             auto value = std::make_shared<comment_list::Value>(comment_list::Value::fromJson(answer));
             return std::function<std::string()>(
                 [field, value] { return textOf(field->content) + textOf(value->internal); });
         },
         R"({"objects":[{"label":"printer"}]}{"note":"long enough to leave the inline buffer"})"},
        {"column sizes, chat data and SLA values",
         R"({"columnSizes":["10%","90%"],"data":{"answer":"a text of some length"},
             "values":[{"name":"Time to resolution"}]})",
         [](boost::json::value &&answer) {
             auto widget = std::make_shared<element_connect::WidgetConfiguration>(
                 element_connect::WidgetConfiguration::fromJson(answer));
             auto message = std::make_shared<AiIssueDetailsChatMessage>(AiIssueDetailsChatMessage::fromJson(answer));
             auto sla = std::make_shared<SlaResponse>(SlaResponse::fromJson(answer));
             return std::function<std::string()>([widget, message, sla] {
                 return textOf(widget->columnSizes) + textOf(message->data) + textOf(sla->values);
             });
         },
         R"(["10%","90%"]{"answer":"a text of some length"}[{"name":"Time to resolution"}])"},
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
            std::shared_ptr<JsonAnswer> answer = JsonAnswer::parse(c.answer, error);
            ASSERT_FALSE(error);
            readKept = c.read(std::move(answer->root()));
        }
        // Other answers are parsed and released between the reading and the use of the kept JSON,
        // so that a released pool would have been handed out again.
        for (int i = 0; i < 3; ++i) {
            boost::system::error_code error;
            std::shared_ptr<JsonAnswer> other = JsonAnswer::parse(R"({"noise":["x","y","z"],"n":12345})", error);
            ASSERT_FALSE(error);
        }
        EXPECT_EQ(readKept(), c.expected);
    }
}

} // namespace

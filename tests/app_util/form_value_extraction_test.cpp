/*
 * Builds form fields from short JSON literals and checks what the extraction makes of them. One
 * parameterized table covers single fields and the key and text entries they turn into. A separate
 * test covers several fields together, and the last one covers the path that returns a JSON value
 * instead of text, where numeric text fields become real numbers.
 */
#include "app_util/form_value_extraction.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

using Kind = FormFieldValue::Kind;
using Map = FormValueExtraction::FieldValueMap;

// The value is JSON source, not plain text: a string needs its own quotes inside the literal,
// while 12.5 without them is a number. The parser throws on malformed input.
FormFieldValue field(Kind kind, const char *id, std::string_view value, bool isLabelField = false)
{
    FormFieldValue f;
    f.kind = kind;
    f.fieldId = QString::fromUtf8(id);
    f.serverValue = boost::json::parse(value);
    f.isLabelField = isLabelField;
    return f;
}

Map mapOf(const QList<FormFieldValue> &fields)
{
    return FormValueExtraction::buildFieldValueMapFromFieldsSection(fields);
}

std::pair<QString, QString> entry(const char *key, const char *text)
{
    return {QString::fromUtf8(key), QString::fromUtf8(text)};
}

struct ExtractionCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    FormFieldValue field;
    Map expected;
};

class FieldValueMap : public testing::TestWithParam<ExtractionCase>
{
};

TEST_P(FieldValueMap, Entries)
{
    EXPECT_EQ(mapOf({GetParam().field}), GetParam().expected);
}

// Where a map offers several keys, the id wins over the value or name. In a multi-select, options
// with neither id nor value are dropped, so "1" and "c" join to "1,c". The placeholder "Select a
// Value" counts as unset in either letter case. Cascade children go under the field id plus their
// level: the parent is "c" and the child "c:1". A null level adds nothing but still counts, so the
// third level stays "ml:2" instead of moving up to "ml:1".
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldValueMap,
    testing::Values(
        ExtractionCase{"SelectTakesTheIdFirst", field(Kind::select, "s", R"({"value":"Red","id":"10"})"), {entry("s", "10")}},
        ExtractionCase{"UserTakesTheAccountId", field(Kind::other, "u", R"({"name":"ann","accountId":"a-1"})"), {entry("u", "a-1")}},
        ExtractionCase{"NumberIsItsText", field(Kind::other, "n", "12.5"), {entry("n", "12.5")}},
        ExtractionCase{"ListOfOtherKindGivesNothing", field(Kind::other, "x", R"([{"id":"1"}])"), {}},
        ExtractionCase{"MultiSelectSkipsUnusableOptions",
             field(Kind::multiSelect, "m", R"([{"id":"1"},{"label":"none"},{"value":"c"}])"), {entry("m", "1,c")}},
        ExtractionCase{"MultiSelectOfOneMap", field(Kind::multiSelect, "m", R"({"key":"k"})"), {entry("m", "k")}},
        ExtractionCase{"LabelsJoinedWithoutBlanks", field(Kind::other, "labels", R"(["ops","ui"])", true),
             {entry("labels", "ops,ui")}},
        ExtractionCase{"LabelsFromMapsAndIds", field(Kind::other, "labels", R"([{"label":"a"},{"id":2},{"x":1}])", true),
             {entry("labels", "a,2")}},
        ExtractionCase{"EmptyDateAddsNothing", field(Kind::dateTime, "d", R"("")"), {}},
        ExtractionCase{"DateIsItsText", field(Kind::dateTime, "d", R"("2024-03-05")"), {entry("d", "2024-03-05")}},
        ExtractionCase{"TextIsItsText", field(Kind::text, "t", R"("hello")"), {entry("t", "hello")}},
        ExtractionCase{"PlaceholderSelectIsSkipped", field(Kind::select, "s", R"({"value":"Select a Value"})"), {}},
        ExtractionCase{"EmptyMapIsSkipped", field(Kind::text, "t", "{}"), {}},
        ExtractionCase{"EmptyListIsSkipped", field(Kind::multiSelect, "m", "[]"), {}},
        ExtractionCase{"NoneIsSkipped", field(Kind::select, "s", "null"), {}},
        ExtractionCase{"CascadeParentOnly",
             field(Kind::cascade, "c", R"({"value":"Fruit","id":"1","child":{"value":"select a value"}})"),
             {entry("c", "1")}},
        ExtractionCase{"CascadeWithChild",
             field(Kind::cascade, "c", R"({"value":"Fruit","id":"1","child":{"value":"Apple","id":"11"}})"),
             {entry("c", "1"), entry("c:1", "11")}},
        ExtractionCase{"CascadeChildWithoutParent", field(Kind::cascade, "c", R"({"value":"","child":{"value":"Apple","id":"11"}})"),
             {entry("c:1", "11")}},
        ExtractionCase{"MultiLevelCascadeKeepsLevelNumbers",
             field(Kind::multiLevelCascade, "ml", R"([{"id":"1"},null,{"id":"3"}])"),
             {entry("ml", "1"), entry("ml:2", "3")}}),
    [](const testing::TestParamInfo<ExtractionCase> &info) { return info.param.name; });

TEST(FieldValueMap, KeepsFieldOrderAndALaterEntryReplaces)
{
    // The id "b" comes twice: the later select replaces the text "1" with "3", and "b" keeps its
    // place ahead of "a".
    const Map map = mapOf({field(Kind::text, "b", R"("1")"), field(Kind::text, "a", R"("2")"),
                           field(Kind::select, "b", R"({"id":"3"})")});
    EXPECT_EQ(map, (Map{entry("b", "3"), entry("a", "2")}));
}

TEST(OtherServerValue, NumericTextFieldsBecomeNumbers)
{
    struct NumberCase
    {
        bool isNumber, isFloat;
        const char *text;
        boost::json::value expected;
    };
    // The whole text must parse, so "12a" stays a string, and so does "2.5" when only the integer
    // flag is set. With both flags set the float wins: "12" becomes 12.0.
    const NumberCase cases[] = {
        {true, false, "12", boost::json::value(std::int64_t(12))},
        {true, true, "12", boost::json::value(12.0)},
        {false, true, "2.5", boost::json::value(2.5)},
        {true, false, "12a", boost::json::value("12a")},
        {true, false, "2.5", boost::json::value("2.5")},
        {false, true, "x", boost::json::value("x")},
        {false, false, "12", boost::json::value("12")},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.text);
        FormFieldValue f = field(Kind::text, "t", "null");
        // Overwrites the parsed null with the raw text as a JSON string, which saves quoting it in
        // the table.
        f.serverValue = c.text;
        f.isNumber = c.isNumber;
        f.isFloat = c.isFloat;
        const boost::json::value result = FormValueExtraction::getOtherSeverValueData(f);
        EXPECT_EQ(result, c.expected);
        // Boost.JSON treats signed and unsigned integers of the same value as equal, so equality
        // alone would not notice a change of the number type.
        EXPECT_EQ(result.kind(), c.expected.kind());
    }
    // The number flag has an effect on text fields only: a select keeps its JSON object unchanged.
    FormFieldValue select = field(Kind::select, "s", R"({"id":"1"})");
    select.isNumber = true;
    EXPECT_EQ(FormValueExtraction::getOtherSeverValueData(select), boost::json::parse(R"({"id":"1"})"));
}

} // namespace

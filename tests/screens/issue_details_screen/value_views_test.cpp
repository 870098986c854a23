/*
 * Checks how raw Jira field values become the data an issue's field views show: chips for lists,
 * text for single values, bars for time tracking, and the JQL a tap on a value runs. Each test
 * parses JSON into a field through valueField, passes it to a builder and reads keys such as
 * "chips", "text" or "rows" from the returned map. The builders return an optional, and an empty
 * one means the field takes no room on the screen. Tables of cases drive the loops, and each check
 * prints its row, so a failure names the value that caused it.
 */
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"
#include "screens/issue_details_screen/view/issue_fields/value_field_views.h"

#include "model/instance_field.h"

#include <boost/json.hpp>

#include <QVariantList>

#include <gtest/gtest.h>

namespace {

// Stands in for the translator timeTracking asks for: it drops the first argument and hands back
// the English text, so labels can be compared with plain literals.
QString englishText(const QString &, const QString &text)
{
    return text;
}

// Builds a field in two steps: fromJson reads the id, name and schema, then the value is parsed
// and assigned on its own. The id doubles as the name. Pass a null system for a custom field.
model::InstanceField valueField(const char *id, const char *system, std::string_view value)
{
    boost::json::object schema{{"type", "any"}};
    // The key is left out for a null pointer, because a JSON string cannot be made from one.
    if (system)
        schema["system"] = system;
    model::InstanceField field = model::InstanceField::fromJson(boost::json::object{{"id", id}, {"name", id}, {"schema", schema}});
    // parse throws on malformed text, so a typo in a table row fails the test instead of passing
    // as an empty value.
    field.value = boost::json::parse(value);
    return field;
}

// Collects the chip labels in order. Missing data gives an empty list, just as data without chips
// does, while a chip without a label keeps its place as an empty string.
QStringList chipLabels(const std::optional<QVariantMap> &data)
{
    QStringList labels;
    if (data) {
        for (const QVariant &chip : data->value(QStringLiteral("chips")).toList())
            labels << chip.toMap().value(QStringLiteral("label")).toString();
    }
    return labels;
}

TEST(ListValueViewsTest, EmptyListsTakeNoRoom)
{
    // An unset list can arrive as null or as an empty array, and both must give no data at all
    // rather than a map with zero chips.
    for (const char *value : {"null", "[]"}) {
        EXPECT_FALSE(list_value_views::labels(valueField("labels", "labels", value))) << value;
        EXPECT_FALSE(list_value_views::versions(valueField("fixVersions", "fixVersions", value))) << value;
        EXPECT_FALSE(list_value_views::multiSelect(valueField("customfield_3", nullptr, value))) << value;
        EXPECT_FALSE(list_value_views::sprint(valueField("customfield_4", nullptr, value))) << value;
    }
    // A project is a single object, so null is its only empty form here.
    EXPECT_FALSE(list_value_views::project(valueField("project", "project", "null")));
}

TEST(ListValueViewsTest, ChipsOfEachValue)
{
    EXPECT_EQ(chipLabels(list_value_views::labels(valueField("labels", "labels", R"(["ui","needs review"])"))),
              QStringList({QStringLiteral("ui"), QStringLiteral("needs review")}));
    // The second version has no name but still gets a chip with an empty label, so there are as
    // many chips as values.
    EXPECT_EQ(chipLabels(list_value_views::versions(valueField("fixVersions", "fixVersions", R"([{"name":"1.0"},{}])"))),
              QStringList({QStringLiteral("1.0"), QString()}));
    // A single-version field holds one object.
    EXPECT_EQ(chipLabels(list_value_views::versions(valueField("customfield_5", nullptr, R"({"name":"2.0"})"))),
              QStringList({QStringLiteral("2.0")}));
    const auto options = list_value_views::multiSelect(valueField("customfield_3", nullptr, R"([{"value":"Red"},{"value":"Blue"}])"));
    EXPECT_EQ(chipLabels(options), QStringList({QStringLiteral("Red"), QStringLiteral("Blue")}));
    // A missing "tap" key and an empty one both read as an empty string here, so either form
    // passes.
    EXPECT_EQ(options->value(QStringLiteral("chips")).toList()[0].toMap().value(QStringLiteral("tap")), QString())
        << "options do not react";
}

// firstSprint must read two shapes: an array of objects, and an array of strings that list
// key=value pairs inside square brackets. A sprint without a name counts as no sprint, even when
// its id is known.
TEST(ListValueViewsTest, SprintNamesOnCloudAndDataCenter)
{
    struct Case
    {
        const char *value;
        // No value here means that firstSprint must return nothing, whatever else the entry holds.
        std::optional<QString> name;
        // No value here goes with a sprint that has a name but no id, which is still a valid
        // result.
        std::optional<qint64> id;
    };
    // With two sprints the first wins, so the opening row expects 7 and not 8. In the string form
    // a name ends where the next key=value pair starts: "Alpha, beta,gamma" stops at ",goal=".
    // When no pair follows, it ends at the closing bracket, as in "Last entry".
    for (const Case &row : {
             Case{R"([{"id":7,"name":"Sprint 7"},{"id":8,"name":"Sprint 8"}])", QStringLiteral("Sprint 7"), 7},
             Case{R"([{"name":"No id"}])", QStringLiteral("No id"), std::nullopt},
             Case{R"(["com.atlassian.greenhopper.service.sprint.Sprint@1f[id=3,rapidViewId=1,state=ACTIVE,name=Sprint 3,startDate=2024-01-01]"])",
                  QStringLiteral("Sprint 3"), 3},
             // A name holding commas stays whole.
             Case{R"(["Sprint@2[id=4,rapidViewId=1,state=ACTIVE,name=Alpha, beta,gamma,goal=x]"])", QStringLiteral("Alpha, beta,gamma"), 4},
             Case{R"(["Sprint@2[id=5,name=Last entry]"])", QStringLiteral("Last entry"), 5},
             Case{R"(["Sprint@2[id=6,state=ACTIVE]"])", std::nullopt, std::nullopt},
             Case{R"([])", std::nullopt, std::nullopt},
         }) {
        const auto sprint = list_value_views::firstSprint(boost::json::parse(row.value));
        // Once this holds, both sides are set or both are empty, so *row.name below is read only
        // when there is a name.
        ASSERT_EQ(sprint.has_value(), row.name.has_value()) << row.value;
        if (!sprint)
            continue;
        EXPECT_EQ(sprint->name, *row.name) << row.value;
        // Two optionals are compared, so an absent id has to stay absent and may not turn into 0.
        EXPECT_EQ(sprint->id, row.id) << row.value;
    }
}

// valueQuery takes the field, the name of its view and the position of the tapped value, and
// returns the JQL to run with a title for the list. The clause name follows the field: fixVersions
// searches by fixVersion, versions by affectedVersion, and customfield_10030 by cf[10030].
TEST(ListValueViewsTest, EachTapQueriesByItsOwnClauseQuoted)
{
    struct Case
    {
        const char *view;
        const char *id;
        const char *system;
        const char *value;
        // Zero-based position in the value. A value that is a single object, such as a project, is
        // reached with 0.
        int index;
        // The expected query, in which double quotes and backslashes inside the value gain a
        // backslash, while single quotes stay as they are.
        const char *jql;
        // The value as a reader knows it, without the escapes of the query.
        const char *title;
    };
    // A sprint with an id is searched by number, so id 12 gives sprint = 12 with no quotes while
    // the title keeps its name. Without an id, the quoted name takes its place. A project is
    // searched by its key, TRL, but titled by its name. The label say "hi" becomes "say \"hi\"" in
    // the query and stays unescaped in the title.
    for (const Case &row : {
             Case{"LabelsFieldWidget", "labels", "labels", R"(["a b","it's"])", 0, R"(labels = "a b")", "a b"},
             Case{"LabelsFieldWidget", "labels", "labels", R"(["a b","it's"])", 1, R"(labels = "it's")", "it's"},
             Case{"LabelsFieldWidget", "customfield_10030", nullptr, R"(["say \"hi\""])", 0, R"(cf[10030] = "say \"hi\"")",
                  R"(say "hi")"},
             Case{"LabelsFieldWidget", "labels", "labels", R"(["back\\slash"])", 0, R"(labels = "back\\slash")", R"(back\slash)"},
             Case{"VersionsFieldWidget", "fixVersions", "fixVersions", R"([{"name":"1.0"},{"name":"2.0 'beta'"}])", 1,
                  R"(fixVersion = "2.0 'beta'")", "2.0 'beta'"},
             Case{"VersionsFieldWidget", "versions", "versions", R"([{"name":"1.0"}])", 0, R"(affectedVersion = "1.0")", "1.0"},
             Case{"VersionsFieldWidget", "customfield_10040", nullptr, R"({"name":"3\""})", 0, R"(cf[10040] = "3\"")", "3\""},
             Case{"SprintFieldWidget", "customfield_10020", nullptr, R"([{"id":12,"name":"S \"12\""}])", 0, "sprint = 12",
                  "S \"12\""},
             Case{"SprintFieldWidget", "customfield_10020", nullptr, R"(["Sprint@1[rapidViewId=1,name=O'Neil, Team]"])", 0,
                  R"(sprint = "O'Neil, Team")", "O'Neil, Team"},
             Case{"ProjectFieldWidget", "project", "project", R"({"key":"TRL","name":"Trelliq \\ Demo"})", 0,
                  R"(project = "TRL")", R"(Trelliq \ Demo)"},
         }) {
        const auto query = list_value_views::valueQuery(valueField(row.id, row.system, row.value), QString::fromLatin1(row.view), row.index);
        // Fatal, because the next two checks dereference the query.
        ASSERT_TRUE(query) << row.view << " " << row.value;
        EXPECT_EQ(query->jql, QString::fromUtf8(row.jql)) << row.view << " " << row.value;
        EXPECT_EQ(query->title, QString::fromUtf8(row.title)) << row.view;
    }
    // No value at the index, or a view without taps: no list.
    EXPECT_FALSE(list_value_views::valueQuery(valueField("labels", "labels", R"(["a"])"), QStringLiteral("LabelsFieldWidget"), 3));
    EXPECT_FALSE(list_value_views::valueQuery(valueField("customfield_3", nullptr, R"([{"value":"a"}])"),
                                              QStringLiteral("MultiSelectCustomFieldWidget"), 0));
}

// Runs the builders that take nothing but a field through one table and compares the "text" they
// return.
TEST(ValueFieldViewsTest, SingleValues)
{
    struct Case
    {
        const char *what;
        // A plain function pointer, so that a row can name its builder. timeTracking needs two
        // more arguments and has a test of its own.
        std::optional<QVariantMap> (*build)(const model::InstanceField &);
        const char *value;
        // No value means the builder returns no data. An empty string means it does return data,
        // only with nothing to read in it, as for a resolution without a name.
        std::optional<QString> text;
    };
    // Only the exact option "No" is hidden; "no" and "No " are shown. A cascade writes the parent
    // and a blank, then " - " and the child, which gives two blanks in "EU  - DE" and a trailing
    // one in "EU ". A script's object is printed without quotes around keys or strings. A url must
    // be a JSON string, so an object gives no data.
    for (const Case &row : {
             Case{"priority", value_field_views::priority, R"({"name":"High"})", QStringLiteral("High")},
             Case{"no priority", value_field_views::priority, "null", std::nullopt},
             Case{"resolution", value_field_views::named, R"({"name":"Done"})", QStringLiteral("Done")},
             Case{"a resolution without name", value_field_views::named, R"({})", QString()},
             Case{"option No", value_field_views::singleSelect, R"({"value":"No"})", std::nullopt},
             Case{"option no", value_field_views::singleSelect, R"({"value":"no"})", QStringLiteral("no")},
             Case{"option No with a blank", value_field_views::singleSelect, R"({"value":"No "})", QStringLiteral("No ")},
             Case{"cascade with child", value_field_views::optionWithChild, R"({"value":"EU","child":{"value":"DE"}})",
                  QStringLiteral("EU  - DE")},
             Case{"cascade without child", value_field_views::optionWithChild, R"({"value":"EU"})", QStringLiteral("EU ")},
             Case{"tempo account", value_field_views::tempoAccount, R"({"key":"A1","name":"Acme"})", QStringLiteral("Acme")},
             Case{"script text", value_field_views::scriptRunner, R"("done")", QStringLiteral("done")},
             Case{"script number", value_field_views::scriptRunner, "42", QStringLiteral("42")},
             Case{"script object", value_field_views::scriptRunner, R"({"a":1,"b":[true,null,"x"]})",
                  QStringLiteral("{a: 1, b: [true, null, x]}")},
             Case{"url object", value_field_views::url, R"({"url":"https://a.example"})", std::nullopt},
             Case{"url text", value_field_views::url, R"("https://a.example/x")", QStringLiteral("https://a.example/x")},
         }) {
        // Each row uses the same id and no system, so a builder has only the value to go by.
        const auto data = row.build(valueField("f", nullptr, row.value));
        ASSERT_EQ(data.has_value(), row.text.has_value()) << row.what;
        if (data) {
            EXPECT_EQ(data->value(QStringLiteral("text")).toString(), *row.text) << row.what;
        }
    }
    // A priority without an icon still names itself; its icon place shows the loader's failure.
    const auto bare = value_field_views::priority(valueField("priority", "priority", R"({"name":"Low"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->value(QStringLiteral("icon")).toString(), QString());
}

// opensInWebPage decides whether an address may open, and url turns that answer into the "openUrl"
// tap. An address that may not open still returns data, but with an empty tap.
TEST(ValueFieldViewsTest, OnlyWebAddressesOpen)
{
    struct Case
    {
        const char *address;
        bool opens;
    };
    for (const Case &row : {Case{"https://a.example/x?y=1", true}, Case{"HTTP://a.example", true}, Case{"javascript:alert(1)", false},
                            Case{"file:///etc/passwd", false}, Case{"ftp://a.example", false}, Case{"https://", false},
                            Case{"not a url", false}}) {
        EXPECT_EQ(value_field_views::opensInWebPage(QString::fromLatin1(row.address)), row.opens) << row.address;
        // The added quotes make the address a JSON string. No address in the table holds a quote
        // or a backslash, so none needs escaping.
        const auto data = value_field_views::url(valueField("u", nullptr, "\"" + std::string(row.address) + "\""));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->value(QStringLiteral("tap")).toString(), row.opens ? QStringLiteral("openUrl") : QString()) << row.address;
    }
}

// A bar's ratio is its seconds divided by those of the original estimate, capped at 1. With 7200
// estimated, 5400 remaining gives 0.75 and 3600 worked gives 0.5. Working 10800 against 3600 would
// give 3 and is cut to 1.
TEST(TimeTrackingViewTest, BarsAgainstTheOriginalEstimate)
{
    struct Bar
    {
        const char *label;
        const char *value;
        double ratio;
    };
    struct Case
    {
        const char *what;
        const char *value;
        // No value means the builder returns no data, while an empty vector means it returns data
        // with no rows. So {"timeSpent":"1h"}, which lacks the seconds, shows nothing, whereas {}
        // shows the empty text.
        std::optional<std::vector<Bar>> bars;
        const char *empty;
    };
    // The bars come in a fixed order of original, remaining and worked, and a part the value lacks
    // gets no bar. A missing or zero original estimate does not divide by zero: the 300 seconds
    // worked fill the bar.
    const std::vector<Case> cases{
        {"2h estimated, 1h worked",
         R"({"originalEstimate":"2h","originalEstimateSeconds":7200,"remainingEstimate":"1h 30m","remainingEstimateSeconds":5400,
             "timeSpent":"1h","timeSpentSeconds":3600})",
         std::vector<Bar>{{"Original Estimate", "2h", 1.0}, {"Remaining Estimate", "1h 30m", 0.75}, {"Worked", "1h", 0.5}}, ""},
        {"no original estimate: the divisor is 1", R"({"timeSpent":"5m","timeSpentSeconds":300})",
         std::vector<Bar>{{"Worked", "5m", 1.0}}, ""},
        {"an original estimate of 0", R"({"originalEstimate":"0m","originalEstimateSeconds":0,"timeSpent":"1m","timeSpentSeconds":60})",
         std::vector<Bar>{{"Original Estimate", "0m", 1.0}, {"Worked", "1m", 1.0}}, ""},
        {"over the estimate", R"({"originalEstimate":"1h","originalEstimateSeconds":3600,"timeSpent":"3h","timeSpentSeconds":10800})",
         std::vector<Bar>{{"Original Estimate", "1h", 1.0}, {"Worked", "3h", 1.0}}, ""},
        {"none of the seconds", R"({"timeSpent":"1h"})", std::nullopt, ""},
        {"an empty object", R"({})", std::vector<Bar>{}, "No time tracking"},
        {"no value", "null", std::vector<Bar>{}, "No time tracking"},
    };
    for (const Case &row : cases) {
        const auto data = value_field_views::timeTracking(valueField("timetracking", "timetracking", row.value), false, englishText);
        ASSERT_EQ(data.has_value(), row.bars.has_value()) << row.what;
        if (!data)
            continue;
        const QVariantList rows = data->value(QStringLiteral("rows")).toList();
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(rows.size(), qsizetype(row.bars->size())) << row.what;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QVariantMap shown = rows[i].toMap();
            const Bar &bar = (*row.bars)[std::size_t(i)];
            EXPECT_EQ(shown.value(QStringLiteral("label")).toString(), QLatin1String(bar.label)) << row.what;
            EXPECT_EQ(shown.value(QStringLiteral("value")).toString(), QLatin1String(bar.value)) << row.what;
            EXPECT_DOUBLE_EQ(shown.value(QStringLiteral("ratio")).toDouble(), bar.ratio) << row.what << " " << bar.label;
        }
        EXPECT_EQ(data->value(QStringLiteral("emptyText")).toString(), QLatin1String(row.empty)) << row.what;
        // The action to log time is there without any bars too, so work can be logged on an issue
        // that has none yet.
        EXPECT_EQ(data->value(QStringLiteral("action")).toString(), QStringLiteral("logTime")) << row.what;
    }
    // The second argument says that tracking is loading. The same empty object offered "logTime"
    // in the table above, so only this flag takes the action away.
    const auto loading = value_field_views::timeTracking(valueField("timetracking", "timetracking", "{}"), true, englishText);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->value(QStringLiteral("action")).toString(), QString()) << "the spinner takes the action's place";
}

} // namespace

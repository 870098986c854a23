/*
 * Checks which fields an issue card takes from the site's list, and the rows it draws from them.
 * Field records and issues are parsed from JSON text by small helpers, and chosenFields joins the
 * two: it keeps selected records in list order and fills each with the issue's value or the
 * record's own. The parameterised cases compare the id, kind and serialized value of each entry.
 * The last test hands such entries on to rows and reads the resulting maps by field id, so it
 * depends on both steps.
 */
#include "screens/issue_details_screen/issue_card_fields.h"

#include <boost/json.hpp>

#include <QVariantList>

#include <gtest/gtest.h>

// Which fields a roomy issue card shows, with which value and kind, and what the card draws
// of them.
namespace {

using K = IssueFieldType;

// The id and schema parsed from the JSON have to survive copyWith, which is given only the
// selected flag here: the cases below compare both the id and the kind derived from the record.
model::InstanceField listField(const char *json, bool selected)
{
    model::InstanceField field = model::InstanceField::fromJson(boost::json::parse(json));
    return field.copyWith(std::nullopt, std::nullopt, selected);
}

/// The site's fields as the list holds them, in its order; the select's record carries a value.
QList<model::InstanceField> siteFields()
{
    // Built apart from the others because its value is set by hand after the copy. The other four
    // records carry no value, so where the issue has none either the entry ends up as null.
    model::InstanceField select = listField(
        R"({"id":"customfield_10","name":"Team","schema":{"type":"option","custom":"com.atlassian.jira.plugin.system.customfieldtypes:select"}})",
        true);
    // Differs from the "Core" that allValues gives the same field, so a case can tell which of the
    // two sources a value came from.
    select.value = boost::json::parse(R"({"value":"Platform"})");
    // The unselected assignee sits between selected fields: a choice that ignored the flag would
    // give five entries instead of four and fail the size check.
    return {
        listField(R"({"id":"labels","name":"Labels","schema":{"type":"array","items":"string","system":"labels"}})", true),
        listField(R"({"id":"assignee","name":"Assignee","schema":{"type":"user","system":"assignee"}})", false),
        listField(R"({"id":"duedate","name":"Due date","schema":{"type":"date","system":"duedate"}})", true),
        select,
        listField(R"({"id":"priority","name":"Priority","schema":{"type":"priority","system":"priority"}})", true),
    };
}

// The argument must be a whole JSON object, as it is pasted unquoted into the envelope:
// {"labels":[]} becomes {"id":"1","key":"TRL-1","fields":{"labels":[]}}. Malformed text makes
// parse throw. The std::string around the first literal is needed for + to join text, since two
// plain literals can't be added.
model::IssuePtr issueWith(const char *fields)
{
    return model::Issue::fromJson(boost::json::parse(std::string(R"({"id":"1","key":"TRL-1","fields":)") + fields + "}"));
}

// One expected entry. The value is compact JSON text as serialize writes it: a missing value is
// the word null, a string keeps its quotes, and an added space would fail the comparison.
struct Chosen
{
    QString id;
    K kind;
    std::string value;
};

struct ChosenCase
{
    const char *what;
    stored::IssueListViewEnum viewType;
    const char *issueFields;
    // In the order the card shows them; an empty list means that the card draws no field.
    std::vector<Chosen> chosen;
};

class ChosenFieldsTest : public testing::TestWithParam<ChosenCase>
{
};

TEST_P(ChosenFieldsTest, TakesTheSelectedFieldsInOrderWithTheIssuesValueOrTheRecords)
{
    const ChosenCase &row = GetParam();
    const model::IssuePtr issue = issueWith(row.issueFields);
    const QList<IssueFieldsWidget> entries = issue_card_fields::chosenFields(row.viewType, siteFields(), issue);
    // Fatal on purpose: the loop indexes row.chosen by the position of the entry, so a longer
    // result would read past its end.
    ASSERT_EQ(entries.size(), qsizetype(row.chosen.size())) << row.what;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(row.chosen[size_t(i)].id.toStdString());
        EXPECT_EQ(entries[i].field.id.value_or(QString()), row.chosen[size_t(i)].id);
        EXPECT_EQ(toString(entries[i].kind), toString(row.chosen[size_t(i)].kind));
        EXPECT_EQ(boost::json::serialize(entries[i].field.value), row.chosen[size_t(i)].value);
        // Compares pointers, not contents, so an entry that held a copy of the issue would fail.
        EXPECT_EQ(entries[i].issue, issue) << "the entry draws the card's own issue";
        EXPECT_TRUE(entries[i].field.isSelected.value_or(false)) << "the copy keeps the record's other members";
    }
}

// Has a value for all five site fields, the unselected assignee too, so the assignee's absence
// from the result is due to the selection and not to a missing value.
const char *const allValues = R"({"labels":["ui","backend"],"assignee":{"displayName":"Ada"},"duedate":"2024-05-31",)"
                              R"("customfield_10":{"value":"Core"},"priority":{"name":"High"}})";

// In the second case the issue holds only a priority: "Low" comes from the issue, "Platform" from
// the select's record, and labels and the due date, with a value in neither place, stay in the
// list as null. The third case separates empty from absent: [] is kept as a value.
INSTANTIATE_TEST_SUITE_P(
    Cards, ChosenFieldsTest,
    testing::Values(
        ChosenCase{"every chosen field from the issue, unselected ones skipped",
                   stored::IssueListViewEnum::roomy,
                   allValues,
                   {{"labels", K::array, R"(["ui","backend"])"},
                    {"duedate", K::date, R"("2024-05-31")"},
                    {"customfield_10", K::option, R"({"value":"Core"})"},
                    {"priority", K::priority, R"({"name":"High"})"}}},
        ChosenCase{"a page of default fields only: the record's values",
                   stored::IssueListViewEnum::roomy,
                   R"({"priority":{"name":"Low"}})",
                   {{"labels", K::array, "null"},
                    {"duedate", K::date, "null"},
                    {"customfield_10", K::option, R"({"value":"Platform"})"},
                    {"priority", K::priority, R"({"name":"Low"})"}}},
        ChosenCase{"a null in the issue counts as no value",
                   stored::IssueListViewEnum::roomy,
                   R"({"customfield_10":null,"labels":[]})",
                   {{"labels", K::array, "[]"},
                    {"duedate", K::date, "null"},
                    {"customfield_10", K::option, R"({"value":"Platform"})"},
                    {"priority", K::priority, "null"}}},
        ChosenCase{"a cozy card shows none", stored::IssueListViewEnum::cozy, allValues, {}},
        ChosenCase{"a compact card shows none", stored::IssueListViewEnum::compact, allValues, {}}));

TEST(ChosenFieldsTest, NoIssueOrNoChoiceShowsNone)
{
    // Empty although the select's record has a value of its own: without an issue the fallback
    // isn't used.
    EXPECT_TRUE(issue_card_fields::chosenFields(stored::IssueListViewEnum::roomy, siteFields(), nullptr).isEmpty());
    QList<model::InstanceField> unchosen = siteFields();
    for (model::InstanceField &field : unchosen)
        field = field.copyWith(std::nullopt, std::nullopt, false);
    // The view is roomy and the issue has every value, so only the cleared flags can empty the
    // list.
    EXPECT_TRUE(issue_card_fields::chosenFields(stored::IssueListViewEnum::roomy, unchosen, issueWith(allValues)).isEmpty());
}

// An unknown id gives an empty map, whose members read as empty text, false or 0. The checks below
// that expect such a result rely on the comparison of ids to show that the row is there.
QVariantMap rowOf(const QVariantList &rows, const QString &id)
{
    for (const QVariant &row : rows) {
        if (row.toMap().value(QStringLiteral("id")).toString() == id)
            return row.toMap();
    }
    return {};
}

TEST(CardFieldRowsTest, DrawsTheCardFormsAndLeavesOutWhatShowsNothing)
{
    QList<model::InstanceField> fields = siteFields();
    // customfield_20 is an array of strings like labels, but its schema is custom instead of
    // system; the last check rests on that contrast.
    fields << listField(R"({"id":"issuetype","name":"Type","schema":{"type":"issuetype","system":"issuetype"}})", true)
           << listField(R"({"id":"fixVersions","name":"Fix versions","schema":{"type":"array","items":"version","system":"fixVersions"}})", true)
           << listField(R"({"id":"timetracking","name":"Time","schema":{"type":"timetracking","system":"timetracking"}})", true)
           << listField(R"({"id":"customfield_20","name":"Notes","schema":{"type":"array","items":"string","custom":"x:y"}})", true);
    const model::IssuePtr issue = issueWith(
        R"({"labels":["ui"],"priority":{"name":"High","iconUrl":"https://jira/p.svg"},)"
        R"("issuetype":{"name":"Bug","iconUrl":"https://jira/t.svg"},"fixVersions":[{"name":"1.0"}],)"
        R"("timetracking":{"originalEstimateSeconds":7200,"timeSpentSeconds":3600},"customfield_20":["a"]})");
    // The last argument stands in for the translator and returns the English text it receives, so
    // the result depends on no language.
    const QVariantList rows = issue_card_fields::rows(
        issue_card_fields::chosenFields(stored::IssueListViewEnum::roomy, fields, issue), FieldViewContext{}, FieldViewer{},
        [](const QString &, const QString &english) { return english; });

    QStringList ids;
    for (const QVariant &row : rows)
        ids << row.toMap().value(QStringLiteral("id")).toString();
    // The due date has no value and takes no room; the select shows its record's value.
    EXPECT_EQ(ids, QStringList({QStringLiteral("labels"), QStringLiteral("customfield_10"), QStringLiteral("priority"),
                                QStringLiteral("issuetype"), QStringLiteral("fixVersions"), QStringLiteral("timetracking"),
                                QStringLiteral("customfield_20")}));
    const auto data = [&rows](const char *id) { return rowOf(rows, QString::fromLatin1(id)).value(QStringLiteral("data")).toMap(); };
    EXPECT_TRUE(data("labels").value(QStringLiteral("isIssueList")).toBool());
    EXPECT_EQ(data("labels").value(QStringLiteral("chips")).toList().first().toMap().value(QStringLiteral("tap")).toString(),
              QStringLiteral("openList"))
        << "a label stays tappable on a card";
    EXPECT_EQ(data("customfield_10").value(QStringLiteral("text")).toString(), QStringLiteral("Platform"));
    EXPECT_EQ(data("priority").value(QStringLiteral("icon")).toString(), QStringLiteral("https://jira/p.svg"));
    EXPECT_EQ(data("issuetype").value(QStringLiteral("icon")).toString(), QString()) << "only the priority keeps its icon";
    EXPECT_EQ(data("fixVersions").value(QStringLiteral("chips")).toList().first().toMap().value(QStringLiteral("tap")).toString(),
              QString())
        << "a version taps nothing on a card";
    // 3600 seconds spent of an estimate of 7200 gives 3600 / 7200 = 0.5.
    EXPECT_DOUBLE_EQ(data("timetracking").value(QStringLiteral("workedRatio")).toDouble(), 0.5);
    EXPECT_FALSE(data("customfield_20").value(QStringLiteral("isIssueList")).toBool()) << "a text list keeps its full form";
}

} // namespace

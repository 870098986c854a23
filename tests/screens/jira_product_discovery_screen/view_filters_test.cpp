/*
 * Checks both directions of the view filters: a field's choices written as update input, and saved
 * filters read back into field records. Reading changes the shared records in place and returns
 * those that a filter names, so the tests look at the returned pointers as well as at the members
 * of the records. The two directions use different keys: saved values hold stringValue or
 * numericValue, while the input holds text or value. Resetting a record's choices is checked last.
 */
#include "screens/jira_product_discovery_screen/bloc/view_filters.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace model;
using jpd_fields::FieldPtr;
using jpd_fields::JiraProductDiscoveryField;
using jpd_views::PolarisFilteringField;
namespace json = boost::json;

namespace {

const QString rating = QStringLiteral("jira.polaris:rating");
const QString interval = QStringLiteral("jira.polaris:interval");
const QString select = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:select");

// Gives a new record with only key and type set, so every choice starts at its default. The type
// decides how the filter is written and read.
FieldPtr field(const QString &key, const QString &type)
{
    auto made = std::make_shared<JiraProductDiscoveryField>();
    made->key = key;
    made->type = type;
    return made;
}

// A saved filter in the form the view query reads.
PolarisFilteringField saved(const char *key, const char *kind, const char *values)
{
    return PolarisFilteringField::fromJson(json::object{
        {"type", kind}, {"field", {{"key", key}, {"__typename", "PolarisIdeaField"}}}, {"values", json::parse(values)}});
}

// One field type, a function that sets the choices on a fresh record, and the JSON expected from
// them. The name becomes the test's suffix, so it must be unique and alphanumeric.
struct InputCase
{
    const char *name;
    QString type;
    std::function<void(JiraProductDiscoveryField &)> choose;
    const char *input;
};

class FilterInput : public ::testing::TestWithParam<InputCase>
{
};

// No saved filters are passed, so the result can come only from the choices on the record.
TEST_P(FilterInput, IsWrittenInTheUpdateForm)
{
    const InputCase &c = GetParam();
    FieldPtr choice = field(QStringLiteral("f"), c.type);
    c.choose(*choice);
    const auto input = view_filters::filterInput(*choice, {});
    ASSERT_TRUE(input);
    // Boost.JSON ignores the order of keys in an object but doesn't treat a double and an integer
    // as equal. That is why the expected numbers are written as 3.0 and not 3.
    EXPECT_EQ(*input, json::parse(c.input)) << json::serialize(*input);
}

// Index 0 is written as EQ, 1 as NEQ, 2 as GT and 3 as LT. Index 4 is a range that also uses
// upper, and 5 asks for an empty value.
auto ratingAt(int index, double number, double upper = 0)
{
    // Captures by value, because the function runs long after the arguments of ratingAt() are
    // gone.
    return [=](JiraProductDiscoveryField &f) {
        f.operatorIndex = index;
        f.filterNumber = number;
        f.filterUpperNumber = upper;
    };
}

// For numbers the operator index shapes the values list. ratingAt(4, 2, 4) gives two entries, GTE
// 2.0 and LTE 4.0, while ratingAt(5, 3) drops the 3 and writes null with EQ. With no index the
// number is still written, with an empty operator. A boolean always carries 1.0 and differs only
// in EQ or NEQ.
INSTANTIATE_TEST_SUITE_P(
    EachKind, FilterInput,
    ::testing::Values(
        InputCase{"RatingIs", rating, ratingAt(0, 3), R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":3.0,"operator":"EQ"}]})"},
        InputCase{"RatingIsNot", rating, ratingAt(1, 3), R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":3.0,"operator":"NEQ"}]})"},
        InputCase{"SliderGreater", QStringLiteral("jira.polaris:slider"), ratingAt(2, 40),
                  R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":40.0,"operator":"GT"}]})"},
        InputCase{"RatingLess", rating, ratingAt(3, 2), R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":2.0,"operator":"LT"}]})"},
        InputCase{"RatingBetween", rating, ratingAt(4, 2, 4),
                  R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":2.0,"operator":"GTE"},{"value":4.0,"operator":"LTE"}]})"},
        InputCase{"RatingEmpty", rating, ratingAt(5, 3), R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":null,"operator":"EQ"}]})"},
        InputCase{"RatingWithoutOperator", rating, [](JiraProductDiscoveryField &f) { f.filterNumber = 1; },
                  R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":1.0,"operator":""}]})"},
        InputCase{"BooleanChecked", QStringLiteral("jira.polaris:boolean"), [](JiraProductDiscoveryField &f) { f.operatorIndex = 0; },
                  R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":1.0,"operator":"EQ"}]})"},
        InputCase{"BooleanNotChecked", QStringLiteral("jira.polaris:boolean"), [](JiraProductDiscoveryField &f) { f.operatorIndex = 1; },
                  R"({"kind":"FIELD_NUMERIC","field":"f","values":[{"value":1.0,"operator":"NEQ"}]})"},
        InputCase{"IntervalEndsNext", interval,
                  [](JiraProductDiscoveryField &f) {
                      // Intervals have their own operator list: index 3 is END_AFTER_NOW here but
                      // LT for a rating. The amount comes from filterMonths, not filterNumber.
                      f.operatorIndex = 3;
                      f.filterMonths = 6;
                  },
                  R"({"kind":"INTERVAL","field":"f","values":[{"value":6.0,"operator":"END_AFTER_NOW"}]})"},
        InputCase{"IntervalWithoutOperator", interval, [](JiraProductDiscoveryField &f) { f.filterMonths = 2; },
                  R"({"kind":"INTERVAL","field":"f","values":[{"value":2.0,"operator":""}]})"},
        InputCase{"SelectOptions", select,
                  [](JiraProductDiscoveryField &f) {
                      // The option is written by its id, not its value "Now", and the numeric id
                      // 10211 turns into the text "10211".
                      f.selectedOptions = QList<jpd_fields::Option>{jpd_fields::Option{json::value(10211), QStringLiteral("Now")}};
                  },
                  R"({"kind":"FIELD_IDENTITY","field":"f","values":[{"text":"10211"}]})"},
        InputCase{"SelectWithoutChoice", select, [](JiraProductDiscoveryField &) {}, R"({"kind":"FIELD_IDENTITY","field":"f","values":[]})"},
        InputCase{"LabelsWithAndWithoutLogic", QStringLiteral("labels"),
                  [](JiraProductDiscoveryField &f) {
                      jpd_fields::ValueDecoration mobile;
                      // A label's text is taken from the "==" list of its logic, here "mobile".
                      // The second decoration has no logic and is written as null.
                      mobile.logic = json::object{{"==", json::array{"mobile"}}};
                      f.selectedLabels = QList<jpd_fields::ValueDecoration>{mobile, jpd_fields::ValueDecoration{}};
                  },
                  R"({"kind":"FIELD_IDENTITY","field":"f","values":[{"text":"mobile"},{"text":null}]})"},
        InputCase{"PeopleWithNoUser", QStringLiteral("assignee"),
                  [](JiraProductDiscoveryField &f) {
                      jpd_search::JPDUsers alex;
                      alex.accountId = QStringLiteral("acc-1");
                      // The empty entry stands for no user and must stay in the list, where it is
                      // written as a null text.
                      f.selectedUsers = QList<std::optional<jpd_search::JPDUsers>>{alex, std::nullopt};
                  },
                  R"({"kind":"FIELD_IDENTITY","field":"f","values":[{"text":"acc-1"},{"text":null}]})"},
        InputCase{"Statuses", QStringLiteral("status"),
                  [](JiraProductDiscoveryField &f) {
                      jpd_search::JPDStatus parked;
                      parked.id = QStringLiteral("10300");
                      f.selectedStatuses = QList<jpd_search::JPDStatus>{parked};
                  },
                  R"({"kind":"FIELD_IDENTITY","field":"f","values":[{"text":"10300"}]})"}),
    [](const auto &info) { return std::string(info.param.name); });

// A text field has no choices of its own to write, so its saved filter is looked up by key and
// converted. The first filter has another key and must be passed over.
TEST(FilterInputOfOtherKinds, TheSavedFilterIsWrittenBackAndNothingWithoutOne)
{
    const FieldPtr text = field(QStringLiteral("customfield_10117"), QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield"));
    const QList<PolarisFilteringField> filters{
        saved("customfield_10103", "FIELD_IDENTITY", R"([{"stringValue":"10211"}])"),
        saved("customfield_10117", "FIELD_IDENTITY", R"([{"stringValue":"draft"},{"numericValue":2,"operator":"GT"}])")};
    const auto input = view_filters::filterInput(*text, filters);
    ASSERT_TRUE(input);
    // A stringValue becomes text and a numericValue becomes value, in the saved order. The 2 stays
    // an integer here, unlike the doubles written from a record's choices.
    EXPECT_EQ(*input, json::parse(R"({"kind":"FIELD_IDENTITY","field":"customfield_10117",
                                      "values":[{"text":"draft"},{"value":2,"operator":"GT"}]})"));
    // Only the other field's filter is left, so there is nothing to write and the result is empty.
    EXPECT_FALSE(view_filters::filterInput(*text, {filters.first()}));
}

// The project's fields as the reader meets them, and the site's people and statuses.
class SavedFilterReading : public ::testing::Test
{
protected:
    SavedFilterReading()
    {
        // The constructor body may use the records because their member initializers, declared
        // further down, have already run.
        auto &options = chosen->options.emplace();
        options.append(jpd_fields::Option{json::value(10210), QStringLiteral("Now")});
        options.append(jpd_fields::Option{json::value(10211), QStringLiteral("Next")});
        jpd_fields::ValueDecoration mobile;
        mobile.logic = json::object{{"==", json::array{"mobile"}}};
        // Makes "mobile" the one label the project knows; any other saved label has no decoration
        // to match.
        labels->configuration.emplace().valueDecorations = QList<jpd_fields::ValueDecoration>{mobile};
        jpd_search::JPDUsers alex;
        alex.accountId = QStringLiteral("acc-1");
        alex.displayName = QStringLiteral("Alex");
        // The empty entry comes first on purpose, so a lookup by account id has to get past it
        // before it reaches Alex.
        users = {std::nullopt, alex};
        jpd_search::JPDStatus parked;
        parked.id = QStringLiteral("10300");
        parked.name = QStringLiteral("Parking lot");
        statuses = {parked};
    }

    // Passes the fixture's own pointers, so results can be checked on the members afterwards. The
    // returned list follows the order of the filters, not the order of the fields given here.
    QList<FieldPtr> read(const QList<PolarisFilteringField> &filters)
    {
        return view_filters::read(filters, {chosen, labels, impact, when, done, owner, state, text}, users, statuses);
    }

    FieldPtr chosen = field(QStringLiteral("sel"), select);
    FieldPtr labels = field(QStringLiteral("labels"), QStringLiteral("labels"));
    FieldPtr impact = field(QStringLiteral("impact"), rating);
    FieldPtr when = field(QStringLiteral("when"), interval);
    FieldPtr done = field(QStringLiteral("done"), QStringLiteral("jira.polaris:boolean"));
    FieldPtr owner = field(QStringLiteral("assignee"), QStringLiteral("assignee"));
    FieldPtr state = field(QStringLiteral("status"), QStringLiteral("status"));
    FieldPtr text = field(QStringLiteral("text"), QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield"));
    QList<std::optional<jpd_search::JPDUsers>> users;
    QList<jpd_search::JPDStatus> statuses;
};

TEST_F(SavedFilterReading, OptionsMatchByIdThenByValueElseEmpty)
{
    // "10211" matches the second option by id although that id is a number, and "Now" matches the
    // first by value. "gone" matches neither and keeps its place as an option with a null id and
    // no value.
    const auto fields = read({saved("sel", "FIELD_IDENTITY", R"([{"stringValue":"10211"},{"stringValue":"Now"},{"stringValue":"gone"}])")});
    // Compares pointers: the very record that was passed in comes back, not a copy.
    ASSERT_EQ(fields, QList<FieldPtr>{chosen});
    ASSERT_TRUE(chosen->selectedOptions);
    ASSERT_EQ(chosen->selectedOptions->size(), 3);
    EXPECT_EQ(chosen->selectedOptions->at(0).value, QStringLiteral("Next"));
    EXPECT_EQ(chosen->selectedOptions->at(1).value, QStringLiteral("Now"));
    EXPECT_TRUE(chosen->selectedOptions->at(2).id.is_null());
    EXPECT_FALSE(chosen->selectedOptions->at(2).value);
}

TEST_F(SavedFilterReading, ALabelPersonOrStatusTheProjectLacksStaysAsItsId)
{
    // Each list mixes a known entry with an unknown one, and the people also hold a null. Nothing
    // may be dropped, or saving the view again would lose part of its filter.
    const auto fields = read({saved("labels", "FIELD_IDENTITY", R"([{"stringValue":"mobile"},{"stringValue":"retired"}])"),
                              saved("assignee", "FIELD_IDENTITY", R"([{"stringValue":"acc-1"},{"stringValue":null},{"stringValue":"acc-gone"}])"),
                              saved("status", "FIELD_IDENTITY", R"([{"stringValue":"10300"},{"stringValue":"10999"}])")});
    ASSERT_EQ(fields, (QList<FieldPtr>{labels, owner, state}));
    ASSERT_EQ(labels->selectedLabels->size(), 2);
    // A known label comes back as the project's whole decoration; an unknown one only has to yield
    // its text through matchingValue().
    EXPECT_EQ(labels->selectedLabels->at(0), labels->configuration->valueDecorations->first());
    EXPECT_EQ(labels->selectedLabels->at(1).matchingValue(), QStringLiteral("retired"));
    ASSERT_EQ(owner->selectedUsers->size(), 3);
    EXPECT_EQ(owner->selectedUsers->at(0)->displayName, QStringLiteral("Alex"));
    // A saved null reads as no user, which differs from "acc-gone", a user with an account id but
    // no display name.
    EXPECT_FALSE(owner->selectedUsers->at(1));
    EXPECT_EQ(owner->selectedUsers->at(2)->accountId, QStringLiteral("acc-gone"));
    EXPECT_FALSE(owner->selectedUsers->at(2)->displayName);
    ASSERT_EQ(state->selectedStatuses->size(), 2);
    EXPECT_EQ(state->selectedStatuses->at(0).name, QStringLiteral("Parking lot"));
    EXPECT_EQ(state->selectedStatuses->at(1).id, QStringLiteral("10999"));
    // Written back, each keeps its id.
    EXPECT_EQ(*view_filters::filterInput(*labels, {}), json::parse(R"({"kind":"FIELD_IDENTITY","field":"labels","values":[{"text":"mobile"},{"text":"retired"}]})"));
    // Compares the serialized text, so the order of the keys counts here too, unlike in a
    // comparison of parsed values.
    EXPECT_EQ(json::serialize(*view_filters::filterInput(*owner, {})),
              R"({"kind":"FIELD_IDENTITY","field":"assignee","values":[{"text":"acc-1"},{"text":null},{"text":"acc-gone"}]})");
    EXPECT_EQ(json::serialize(*view_filters::filterInput(*state, {})),
              R"({"kind":"FIELD_IDENTITY","field":"status","values":[{"text":"10300"},{"text":"10999"}]})");
}

// The saved values as JSON text, and the operator index, number and upper number the record should
// hold after reading.
struct NumericCase
{
    const char *name;
    const char *values;
    std::optional<qint64> index;
    double number;
    double upper;
};

// Takes the parameter through WithParamInterface because SavedFilterReading is already a test
// fixture.
class NumericReading : public SavedFilterReading, public ::testing::WithParamInterface<NumericCase>
{
};

TEST_P(NumericReading, SetsTheOperatorAndNumbers)
{
    const NumericCase &c = GetParam();
    // Starts from values that reading would otherwise not produce together, so a member left
    // untouched shows as 9, or as index 1.
    impact->filterNumber = 9;
    impact->filterUpperNumber = 9;
    impact->operatorIndex = 1;
    read({saved("impact", "FIELD_NUMERIC", c.values)});
    EXPECT_EQ(impact->operatorIndex, c.index);
    EXPECT_EQ(impact->filterNumber, c.number);
    EXPECT_EQ(impact->filterUpperNumber, c.upper);
}

// One value sets the index and number and leaves upper at 9; a null number reads as 0. GTE on its
// own isn't a known single operator and gives index 5, yet the number 3 is kept. Two values form
// the range: 2 with GTE and 4 with LTE give index 4, number 2 and upper 4. Three values leave the
// record as it was: 1, 9, 9.
INSTANTIATE_TEST_SUITE_P(
    RatingValues, NumericReading,
    ::testing::Values(NumericCase{"Is", R"([{"numericValue":3,"operator":"EQ"}])", 0, 3, 9},
                      NumericCase{"IsNot", R"([{"numericValue":3,"operator":"NEQ"}])", 1, 3, 9},
                      NumericCase{"Greater", R"([{"numericValue":3,"operator":"GT"}])", 2, 3, 9},
                      NumericCase{"Less", R"([{"numericValue":3,"operator":"LT"}])", 3, 3, 9},
                      NumericCase{"UnknownOperatorIsEmpty", R"([{"numericValue":3,"operator":"GTE"}])", 5, 3, 9},
                      NumericCase{"EmptyValueIsZero", R"([{"numericValue":null,"operator":"EQ"}])", 0, 0, 9},
                      NumericCase{"Between", R"([{"numericValue":2,"operator":"GTE"},{"numericValue":4,"operator":"LTE"}])", 4, 2, 4},
                      NumericCase{"ThreeValuesChangeNothing", R"([{"numericValue":1},{"numericValue":2},{"numericValue":3}])", 1, 9, 9}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SavedFilterReading, IntervalAndBooleanReadTheirOperators)
{
    read({saved("when", "INTERVAL", R"([{"numericValue":6,"operator":"START_AFTER_NOW"}])"),
          saved("done", "FIELD_NUMERIC", R"([{"numericValue":1,"operator":"EQ"}])")});
    EXPECT_EQ(when->operatorIndex, std::optional<qint64>(2));
    EXPECT_EQ(when->filterMonths, 6);
    EXPECT_EQ(done->operatorIndex, std::optional<qint64>(0));
    // The boolean's saved number lands in filterMonths, the member that intervals use as well.
    EXPECT_EQ(done->filterMonths, 1);
    // Reads into the same records again, so the earlier choices must be overwritten. An unknown
    // interval operator clears the index, where a rating would get 5. An empty boolean list gives
    // index 1, not checked, and the number 0.
    read({saved("when", "INTERVAL", R"([{"numericValue":3,"operator":"SOMETIME"}])"), saved("done", "FIELD_NUMERIC", "[]")});
    EXPECT_FALSE(when->operatorIndex);
    EXPECT_EQ(when->filterMonths, 3);
    EXPECT_EQ(done->operatorIndex, std::optional<qint64>(1));
    EXPECT_EQ(done->filterMonths, 0);
}

TEST_F(SavedFilterReading, AnOtherKindStaysItsFieldAndAFilterOnNoFieldIsDropped)
{
    // The filter on "gone" matches none of the fields passed to read() and adds no entry, so four
    // filters give three results.
    const auto fields = read({saved("text", "FIELD_IDENTITY", R"([{"stringValue":"draft"}])"),
                              saved("gone", "FIELD_IDENTITY", R"([{"stringValue":"x"}])"),
                              saved("sel", "FIELD_IDENTITY", "[]"), saved("sel", "FIELD_IDENTITY", "[]")});
    // The first field record per saved filter; a field named twice is there twice.
    EXPECT_EQ(fields, (QList<FieldPtr>{text, chosen, chosen}));
}

TEST(ChoiceReset, ClearsEveryFilterChoiceButKeepsTheSort)
{
    FieldPtr f = field(QStringLiteral("f"), rating);
    f->operatorIndex = 2;
    f->filterNumber = 1;
    f->filterUpperNumber = 2;
    f->filterMonths = 3;
    // An empty list that is present still counts as a choice, so the reset has to clear the
    // optional itself and not just its contents.
    f->selectedOptions.emplace();
    f->selectedLabels.emplace();
    f->selectedUsers.emplace();
    f->selectedStatuses.emplace();
    f->isAscending = true;
    view_filters::resetFilterChoices(*f);
    EXPECT_FALSE(f->operatorIndex);
    EXPECT_EQ(f->filterNumber + f->filterUpperNumber + f->filterMonths, 0);
    // Tests whether the optionals hold a list at all, not whether the lists are empty.
    EXPECT_FALSE(f->selectedOptions || f->selectedLabels || f->selectedUsers || f->selectedStatuses);
    // The sort direction lives on the same record but isn't a filter choice, so clearing the
    // filters must not touch it.
    EXPECT_EQ(f->isAscending, std::optional<bool>(true));
}

} // namespace

/*
 * Checks which cards a view's filters let through, mostly from a table: each row gives a field
 * type, one value per card, a choice to set on the field and the keys that must remain. The rows
 * run through `FilterFunctionality::filterFieldsFunc` with a fixed day in place of today, so that
 * month ranges do not move with the clock. Further tests cover several filters at once, calendar
 * months at their ends in another time zone, and the in-place comparison of ids, which must agree
 * with `card_values::idText`.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/bloc/filter_bloc/filter_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine_cards;
using model::jpd_fields::JiraProductDiscoveryField;
using model::jpd_search::JPDStatus;
using model::jpd_search::JPDUsers;
namespace json = boost::json;

namespace view_filtering_test {

// The day all table rows count from. Being in the middle of a month, it shows that whole months
// count: 31 March is still this month and 1 February is within the past two.
const QDate march15(2024, 3, 15);

// One row of the table. The position of a value gives its card's key, so a value moved in the list
// means another key in `kept`.
struct Case
{
    const char *name;
    const char *type;
    /// The card values, one card each: "c0", "c1", ...; a card for a missing value has no field value.
    std::vector<std::optional<json::value>> values;
    // Sets the choice on a newly made field. A row may leave the field untouched to test a filter
    // for which nothing was chosen.
    std::function<void(JiraProductDiscoveryField &)> choose;
    // The keys that remain, in card order, since the comparison is between lists and not sets.
    QStringList kept;
};

// Only the account id is set, as the people filter matches by it; "a-2" is found both as a bare
// text and as an object's "accountId".
JPDUsers user(const char *accountId)
{
    JPDUsers made;
    made.accountId = QString::fromUtf8(accountId);
    return made;
}

// Only the id is set, because a status matches by id: "10001" fits the number 10001 as well as an
// object with that id.
JPDStatus status(const char *id)
{
    JPDStatus made;
    made.id = QString::fromUtf8(id);
    return made;
}

// The form in which a site gives an interval. The table also has the same object written as text,
// which is read in the same way.
json::value interval(const char *start, const char *end)
{
    return json::value(json::object{{"start", start}, {"end", end}});
}

// For numbers, 0 is "is", 1 "is not", 2 "greater than", 3 "less than", 4 "between" with both ends
// included, and 5 "empty". Only "between" uses `to`. Boolean rows share the helper, with 0 for
// checked and 1 for not checked.
void operatorOf(JiraProductDiscoveryField &field, int index, double from = 0, double to = 0)
{
    field.operatorIndex = index;
    field.filterNumber = from;
    field.filterUpperNumber = to;
}

// Operators 0 and 1 look back at the start and the end, 2 and 3 look ahead at them. From 15 March,
// 0 with 2 months takes starts from January to March. 2 with 2.9 drops the fraction and takes
// April and May, without March itself. 3 with 0 still takes ends in March, whereas 2 with 0 takes
// nothing.
void monthsOf(JiraProductDiscoveryField &field, int index, double months)
{
    field.operatorIndex = index;
    field.filterMonths = months;
}

// A field that is there with a null value. It differs from std::nullopt in a row, which gives a
// card without the field at all; filters must treat both as having no value.
const json::value none = nullptr;
const char *const selectType = "com.atlassian.jira.plugin.system.customfieldtypes:select";
const char *const checkType = "com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes";

// A missing number counts as 0 in comparisons: "rating is 0" and "slider less than 50" keep such
// cards, "greater than 0" drops them. For options, labels and people, a card without a value is
// kept only when the choice contains the entry for no value. A boolean is checked for any number
// but 0, so 1.5 passes, and null counts as not checked.
std::vector<Case> cases()
{
    // The ids are texts here, while other rows store 7, "7" or 7.0; all of these must meet the
    // same option, whichever form the choice itself uses.
    const json::value option7 = json::object{{"id", "7"}, {"value", "Now"}};
    const json::value option8 = json::object{{"id", "8"}, {"value", "Later"}};
    // What an unset choice does depends on the kind. Select, status and people fields keep nothing
    // when their choice is missing or empty, but a rating without an operator keeps every card, as
    // do text and formula fields whatever is set on them. An interval with an unknown operator
    // keeps the cards that have an interval, and a boolean with one keeps none. Lists pass when
    // one entry matches: [3, 5] passes a choice of 5.
    return {
        {"select: no value keeps the ideas without one", selectType, {option7, none, option8, std::nullopt},
         [](auto &f) { f.selectedOptions = {option(nullptr, "no value")}; }, {"c1", "c3"}},
        {"select: no value or 7", selectType, {option7, none, option8},
         [](auto &f) { f.selectedOptions = {option(nullptr, "no value"), option(7, "Now")}; }, {"c0", "c1"}},
        {"select: option 7 and the stored id 7 are one", selectType, {json::value(7), json::value("7"), json::value(7.0), option8},
         [](auto &f) { f.selectedOptions = {option("7", "Now")}; }, {"c0", "c1", "c2"}},
        {"select: an empty choice keeps nothing", selectType, {option7, none},
         [](auto &f) { f.selectedOptions = QList<model::jpd_fields::Option>{}; }, {}},
        {"select: a missing choice keeps nothing", selectType, {option7, none}, [](auto &) {}, {}},
        {"check boxes: [3, 5] pass 5; empty only with no value", checkType,
         {json::array{3, 5}, json::array{}, json::array{4}, std::nullopt},
         [](auto &f) { f.selectedOptions = {option(5, "five")}; }, {"c0"}},
        {"check boxes: no value", checkType, {json::array{3, 5}, json::array{}, none, std::nullopt},
         [](auto &f) { f.selectedOptions = {option(nullptr, "no value")}; }, {"c1", "c2", "c3"}},
        {"check boxes: the site's option objects", checkType, {json::array{option7}, json::array{option8}},
         [](auto &f) { f.selectedOptions = {option("8", "Later")}; }, {"c1"}},
        {"labels: ux; none only with no value", "labels", {json::array{"ux"}, json::array{}, json::array{"api", "ux"}, json::array{"api"}},
         [](auto &f) { f.selectedLabels = {decoration("ux")}; }, {"c0", "c2"}},
        {"labels: no value", "labels", {json::array{"ux"}, json::array{}, std::nullopt},
         [](auto &f) { f.selectedLabels = {decoration("no value")}; }, {"c1", "c2"}},
        {"rating is 0: none and 0", "jira.polaris:rating", {none, json::value(0), json::value(3), std::nullopt},
         [](auto &f) { operatorOf(f, 0, 0); }, {"c0", "c1", "c3"}},
        {"rating is 3", "jira.polaris:rating", {none, json::value(3), json::value(3.0), json::value(4)},
         [](auto &f) { operatorOf(f, 0, 3); }, {"c1", "c2"}},
        {"rating isNot 3 keeps those without one", "jira.polaris:rating", {none, json::value(3), json::value(2)},
         [](auto &f) { operatorOf(f, 1, 3); }, {"c0", "c2"}},
        {"rating greaterThan 0 drops those without one", "jira.polaris:rating", {none, json::value(1), json::value(0)},
         [](auto &f) { operatorOf(f, 2, 0); }, {"c1"}},
        {"slider lessThan 50", "jira.polaris:slider", {json::value(49), json::value(50), none},
         [](auto &f) { operatorOf(f, 3, 50); }, {"c0", "c2"}},
        {"rating between 2 and 4, both ends", "jira.polaris:rating",
         {json::value(1), json::value(2), json::value(3), json::value(4), json::value(5)},
         [](auto &f) { operatorOf(f, 4, 2, 4); }, {"c1", "c2", "c3"}},
        {"rating empty", "jira.polaris:rating", {none, json::value(0), json::value(2)},
         [](auto &f) { operatorOf(f, 5); }, {"c0", "c1"}},
        {"rating without an operator keeps all", "jira.polaris:rating", {none, json::value(2)}, [](auto &) {}, {"c0", "c1"}},
        {"interval started within 2 months, 15 March", "jira.polaris:interval",
         {interval("2024-01-31", "2024-05-01"), interval("2024-02-01", "2024-02-02"), interval("2024-03-31", "2024-04-01"),
          interval("2023-12-31", "2024-05-01"), interval("2024-04-01", "2024-05-01"), none, std::nullopt},
         [](auto &f) { monthsOf(f, 0, 2); }, {"c0", "c1", "c2"}},
        {"interval starts within the next 2 months", "jira.polaris:interval",
         {interval("2024-04-01", "2024-05-01"), interval("2024-05-31", "2024-06-01"), interval("2024-03-31", "2024-04-01"),
          interval("2024-06-01", "2024-06-02")},
         [](auto &f) { monthsOf(f, 2, 2.9); }, {"c0", "c1"}},
        {"interval ended within the past month", "jira.polaris:interval",
         {interval("2023-01-01", "2024-02-29"), interval("2023-01-01", "2024-03-01"), interval("2023-01-01", "2024-01-31")},
         [](auto &f) { monthsOf(f, 1, 1); }, {"c0", "c1"}},
        {"interval ends within the next 0 months: this month", "jira.polaris:interval",
         {interval("2023-01-01", "2024-03-31"), interval("2023-01-01", "2024-04-01")},
         [](auto &f) { monthsOf(f, 3, 0); }, {"c0"}},
        {"interval starts within the next 0 months: nothing", "jira.polaris:interval",
         {interval("2024-03-01", "2024-03-31"), interval("2024-04-01", "2024-04-30")},
         [](auto &f) { monthsOf(f, 2, 0); }, {}},
        {"interval as text, and unreadable ones fail", "jira.polaris:interval",
         {json::value(R"({"start":"2024-03-02","end":"2024-03-09"})"), json::value("not json"),
          interval("someday", "2024-03-09"), json::value(R"({"start":"2024-03-02"})"), json::value("[1, 2]"), json::value(3)},
         [](auto &f) { monthsOf(f, 0, 0); }, {"c0"}},
        {"interval with another operator keeps those with one", "jira.polaris:interval",
         {interval("2020-01-01", "2020-02-01"), none}, [](auto &f) { monthsOf(f, 7, 1); }, {"c0"}},
        {"boolean isChecked", "jira.polaris:boolean", {json::value(1), json::value(true), json::value(0), none, json::value(1.5)},
         [](auto &f) { operatorOf(f, 0); }, {"c0", "c1", "c4"}},
        {"boolean isNotChecked", "jira.polaris:boolean", {json::value(1), json::value(false), json::value(0), none, std::nullopt},
         [](auto &f) { operatorOf(f, 1); }, {"c1", "c2", "c3", "c4"}},
        {"boolean with another operator keeps nothing", "jira.polaris:boolean", {json::value(1), none},
         [](auto &f) { operatorOf(f, 2); }, {}},
        {"people: the empty entry keeps those without a user", "com.atlassian.jira.plugin.system.customfieldtypes:people",
         {json::value("a-1"), none, json::object{{"accountId", "a-2"}}, std::nullopt},
         [](auto &f) { f.selectedUsers = QList<std::optional<JPDUsers>>{std::nullopt, user("a-2")}; }, {"c1", "c2", "c3"}},
        {"people: an empty choice keeps nothing", "assignee", {json::value("a-1"), none},
         [](auto &f) { f.selectedUsers = QList<std::optional<JPDUsers>>{}; }, {}},
        {"status compares texts", "status", {json::value(10001), json::object{{"id", "10001"}}, json::value("10002"), none},
         [](auto &f) { f.selectedStatuses = QList<JPDStatus>{status("10001")}; }, {"c0", "c1"}},
        {"status without a choice keeps nothing", "status", {json::value(10001)}, [](auto &) {}, {}},
        {"a text field keeps every card", "com.atlassian.jira.plugin.system.customfieldtypes:textfield",
         {json::value("x"), none}, [](auto &f) { operatorOf(f, 3); }, {"c0", "c1"}},
        {"a formula field keeps every card", "jira.polaris:formula", {json::value(1), none}, [](auto &) {}, {"c0", "c1"}},
    };
}

TEST(ViewFiltering, EachKindKeepsTheCardsItsChoiceAllows)
{
    for (const Case &c : cases()) {
        // Puts the row's name in a failure message, as all rows share the same expectation line.
        SCOPED_TRACE(c.name);
        const auto filter = makeField("f", c.type);
        // A second field with a value on every card, placed first, so that the filter has to find
        // its value by field and not by position.
        const auto other = makeField("other", "summary");
        c.choose(*filter);
        QList<JiraProductDiscoveryCard> cards;
        for (size_t i = 0; i < c.values.size(); ++i) {
            const QString key = QStringLiteral("c%1").arg(i);
            // An absent optional leaves the field off the card, while a JSON null is stored as a
            // value; the table needs both forms.
            cards.append(c.values[i] ? makeCard(key, {}, {{other, "s"}, {filter, *c.values[i]}}) : makeCard(key, {}, {{other, "s"}}));
        }
        EXPECT_EQ(cardKeys(FilterFunctionality::filterFieldsFunc(cards, {filter}, march15)), c.kept);
    }
}

TEST(ViewFiltering, FiltersCombineWithAndInTheCardsOrder)
{
    const auto rating = makeField("r", "jira.polaris:rating");
    const auto labels = makeField("l", "labels");
    // Greater than 2, which the "high" cards meet with 5, 3 and 4 and "low-ux" fails with 1.
    operatorOf(*rating, 2, 2);
    // Within one filter either entry is enough, so a card labelled ux and one without labels both
    // pass. "high-api" has the rating but neither of these, so it falls out.
    labels->selectedLabels = {decoration("ux"), decoration("no value")};
    const QList<JiraProductDiscoveryCard> cards{
        makeCard("high-ux", {}, {{rating, 5}, {labels, json::array{"ux"}}}),
        makeCard("low-ux", {}, {{rating, 1}, {labels, json::array{"ux"}}}),
        makeCard("high-none", {}, {{rating, 3}, {labels, json::array{}}}),
        makeCard("high-api", {}, {{rating, 4}, {labels, json::array{"api"}}}),
    };
    EXPECT_EQ(cardKeys(FilterFunctionality::filterFieldsFunc(cards, {rating, labels}, march15)),
              QStringList({"high-ux", "high-none"}));
    // With no filters at all every card stays, in the same order.
    EXPECT_EQ(cardKeys(FilterFunctionality::filterFieldsFunc(cards, {}, march15)), cardKeys(cards));
}

// Month ends and a far-east zone: the month is the one the date text names, never shifted by the zone.
TEST(ViewFiltering, IntervalsCountCalendarMonthsOfTheTextsAtMonthEnds)
{
    // Kept so that the process gets its own zone back, as the change would otherwise reach the
    // tests that run later.
    const QByteArray zone = qgetenv("TZ");
    // This zone is ahead of UTC, so 23:30 UTC on 31 January is already February there. If the time
    // were converted, the second row would pass on 1 March with one month back; it must fail
    // because its text says January.
    qputenv("TZ", "Pacific/Auckland");
    // Makes the C library read TZ again; setting the variable alone need not change a zone that is
    // already in use.
    tzset();
    struct Row
    {
        const char *start;
        QDate today;
        int operatorIndex;
        double months;
        bool passes;
    };
    // Months are compared by year and month, not by counting days. 31 March passes on 1 March with
    // 0 months although it lies ahead, and 29 February fails on 31 March. Looking one month ahead
    // from 31 December reaches January of the next year, but neither December itself nor February.
    const Row rows[] = {
        {"2024-01-31", QDate(2024, 2, 1), 0, 1, true},
        {"2024-01-31T23:30:00.000+0000", QDate(2024, 3, 1), 0, 1, false},
        {"2024-02-29", QDate(2024, 3, 31), 0, 0, false},
        {"2024-03-31", QDate(2024, 3, 1), 0, 0, true},
        {"2024-12-31", QDate(2024, 11, 30), 2, 1, true},
        {"2025-01-01", QDate(2024, 12, 31), 2, 1, true},
        {"2024-12-01", QDate(2024, 12, 31), 2, 1, false},
        {"2025-02-28", QDate(2024, 12, 31), 2, 1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.start) + " on " + row.today.toString(Qt::ISODate).toStdString());
        // The end date is the same for every row, since operators 0 and 2 look at the start only.
        EXPECT_EQ(FilterFunctionality::selectedMonthsRangeContainsFieldData(interval(row.start, "2030-01-01"), row.operatorIndex,
                                                                            row.months, row.today),
                  row.passes);
    }
    // isNull() tells a variable that was not set from one set to an empty text, so each is put
    // back as it was. The loop uses EXPECT and not ASSERT, so a failing row does not skip this.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// A value's id compared in place reads as its text would: the same answer as idText for every
// form of value and every kind of text, non-ASCII, prefixes and none included.
TEST(CardIds, AnIdComparedInPlaceIsItsTextForm)
{
    const std::vector<json::value> values{
        "10", "1", "100", "", nullptr, 7, 7.0, 7.5, true, json::array{"10"},
        json::object{{"id", "10"}}, json::object{{"id", 10}}, json::object{{"id", ""}, {"accountId", "10"}},
        json::object{{"accountId", "Zoë"}}, json::object{{"id", json::object{{"id", "10"}}}}, json::object{},
        json::object{{"name", "10"}}, json::object{{"accountId", nullptr}, {"value", "10"}},
        "Zoë", "Zo\xC3", "Zo\x80", "caf\xC3\xA9s"};
    // Absent and empty are different entries here: a value without an id equals std::nullopt, but
    // not an empty QString.
    const std::vector<std::optional<QString>> ids{
        std::nullopt, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("7"),
        QStringLiteral("7.5"), QString(), QStringLiteral("Zoë"), QStringLiteral("Zo"), QStringLiteral("Zo\uFFFD"),
        QStringLiteral("cafés"), QStringLiteral("cafe")};
    // Fixes the results of idText() itself. The loop further down only compares the matcher with
    // idText(), so a mistake shared by both would pass there. An object's "id" wins over
    // "accountId", an empty "id" falls back to it, and "name", "value" or a nested object give no
    // id.
    const std::pair<json::value, std::optional<QString>> read[] = {
        {json::object{{"id", "10"}, {"accountId", "a"}}, QStringLiteral("10")},
        {json::object{{"accountId", "a"}, {"id", ""}}, QStringLiteral("a")},
        {json::object{{"name", "10"}}, std::nullopt},
        {json::object{{"accountId", nullptr}, {"value", "10"}}, std::nullopt},
        {json::object{{"id", json::object{{"id", "10"}}}}, std::nullopt},
        {7.0, QStringLiteral("7")},
        {"", std::nullopt},
    };
    for (const auto &[value, text] : read)
        EXPECT_EQ(card_values::idText(value), text) << json::serialize(value);
    for (const json::value &value : values) {
        const card_values::IdMatcher matcher(value);
        const std::optional<QString> text = card_values::idText(value);
        EXPECT_EQ(matcher.none(), !text) << json::serialize(value);
        // Every value meets every id. When both are absent `text == id` is true, so
        // is(std::nullopt) has to be true for a value without an id.
        for (const std::optional<QString> &id : ids)
            EXPECT_EQ(matcher.is(id), text == id) << json::serialize(value) << " against " << id.value_or("none").toStdString();
    }
}

} // namespace view_filtering_test


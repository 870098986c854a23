/*
 * Checks how SortFunctionality orders cards by one or more sorters, with the rank deciding between
 * equals. A sort reads each card's value for the sorter's field and, for statuses, people and
 * votes, looks up names or totals in a context made of the project's plays, statuses, users and
 * ideas. The context can also carry lookups kept between sorts; the later tests make sure these
 * never show in the result, whatever changed in between. The last two areas covered are a large
 * shuffled list, which must end in one order, and sorting by rank alone.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine_cards;
using model::jpd_fields::FieldPtr;
namespace json = boost::json;

namespace card_sorting_test {

// The project data a sort looks things up in. Everything defaults to empty, which is enough for
// the kinds that sort by the card's own value.
struct Project
{
    json::value plays;
    QList<model::jpd_search::JPDStatus> statuses;
    // Starts with an entry that holds no user, so looking people up has to cope with one.
    QList<std::optional<model::jpd_search::JPDUsers>> users{std::nullopt};
    QList<model::jpd_search::JiraProductDiscoveryIssues> ideas;

    // Leaves out the pointer to kept lookups, so sorts through this context start fresh.
    SortFunctionality::SortContext context() const { return {plays, statuses, users, ideas}; }
};

FieldPtr sorter(const char *type, bool ascending, const char *name = "")
{
    // Every sorter made here has the key "s". A test that puts two of them on one card must give
    // one of them another key.
    FieldPtr made = makeField("s", type, name);
    made->isAscending = ascending;
    return made;
}

/// The cards' keys after sorting cards "c0", "c1", ... that hold the values, ranked in that order.
QStringList sorted(const FieldPtr &by, const std::vector<json::value> &values, const Project &project = {})
{
    QList<JiraProductDiscoveryCard> cards;
    // Ranks rise with the index, so equal values come out as c0, c1, ... when ascending. This
    // holds for up to ten cards: the parts compare as text, and "a10:" would sort before "a2:".
    for (size_t i = 0; i < values.size(); ++i)
        cards.append(makeCard(QStringLiteral("c%1").arg(i), QStringLiteral("0|a%1:").arg(i), {{by, values[i]}}));
    // Sorts the list in place; the keys are read from it afterwards.
    SortFunctionality::sortCardsFunc(cards, {by}, project.context());
    return cardKeys(cards);
}

TEST(CardSorting, EachKindOrdersByItsKeyAndThenByRank)
{
    const json::value none = nullptr;
    struct Case
    {
        const char *name;
        const char *type;
        bool ascending;
        // Entry i becomes the value of card "c" + i. The interval rows give one interval as an
        // object and one as a string holding JSON, and both forms must be read.
        std::vector<json::value> values;
        QStringList order;
    };
    // Where a card without a value goes depends on the kind. With a slider it is last in both
    // directions; with a select it is last ascending but first descending; in the formula row it
    // comes before the numbers. Select ids compare as numbers: 3 before 20, though as text "20"
    // would come first. Check boxes compare by how many are ticked. Labels have no order of their
    // own, so the rank decides, and it turns round with the direction.
    const Case cases[] = {
        {"slider ascending: without a value last", "jira.polaris:slider", true, {3, none, 1}, {"c2", "c0", "c1"}},
        {"slider descending: without a value last", "jira.polaris:slider", false, {3, none, 1}, {"c0", "c2", "c1"}},
        {"select ascending: without a value last", "com.atlassian.jira.plugin.system.customfieldtypes:select", true,
         {json::object{{"id", "20"}}, none, json::object{{"id", "3"}}}, {"c2", "c0", "c1"}},
        {"select descending: without a value first", "com.atlassian.jira.plugin.system.customfieldtypes:select", false,
         {json::object{{"id", "20"}}, none, json::object{{"id", "3"}}}, {"c1", "c0", "c2"}},
        {"documents: an empty value last", "com.atlassian.jira.plugin.system.customfieldtypes:url", true, {"", "b", "a"}, {"c2", "c1", "c0"}},
        {"documents descending: an empty value last", "com.atlassian.jira.plugin.system.customfieldtypes:url", false,
         {none, "a", "b"}, {"c2", "c1", "c0"}},
        {"interval ascending: without one last", "jira.polaris:interval", true,
         {none, json::object{{"start", "2024-05-01"}, {"end", "2024-06-01"}}, json::value(R"({"start":"2024-01-01","end":"2024-02-01"})")},
         {"c2", "c1", "c0"}},
        {"interval descending: without one last", "jira.polaris:interval", false,
         {none, json::object{{"start", "2024-05-01"}, {"end", "2024-06-01"}}, json::value(R"({"start":"2024-01-01","end":"2024-02-01"})")},
         {"c1", "c2", "c0"}},
        {"check boxes ascending: fewer first", "com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes", true,
         {json::array{1, 2, 3}, json::array{1}, json::array{}}, {"c2", "c1", "c0"}},
        {"labels: the rank decides, ascending", "labels", true, {json::array{"b"}, json::array{"a"}}, {"c0", "c1"}},
        {"labels: the rank decides, descending", "labels", false, {json::array{"b"}, json::array{"a"}}, {"c1", "c0"}},
        {"date: chronological", "created", true, {"2024-03-01T10:00:00.000+0000", "2024-01-01T10:00:00.000+0000"}, {"c1", "c0"}},
        {"numbers before texts, descending keeps them apart", "jira.polaris:formula", true, {"x", 2, none, 1},
         {"c2", "c3", "c1", "c0"}},
        {"comments descending: none last", "comments", false, {none, 4, 9}, {"c2", "c1", "c0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sorted(sorter(c.type, c.ascending), c.values), c.order);
    }
}

TEST(CardSorting, StatusesPeopleAndVotesAreLookedUp)
{
    Project project;
    // The names run against the ids on purpose: Doing has id 2 but sorts before Later with id 1.
    for (const auto &[id, name] : {std::pair{"1", "Later"}, std::pair{"2", "Doing"}}) {
        model::jpd_search::JPDStatus status;
        status.id = QString::fromUtf8(id);
        status.name = QString::fromUtf8(name);
        project.statuses.append(status);
    }
    model::jpd_search::JPDUsers zoe;
    zoe.accountId = QStringLiteral("z");
    zoe.displayName = QStringLiteral("Zoe");
    project.users.append(zoe);
    // The keys are "Later", "Doing" and, for the unknown id 9, an empty name, hence c2, c1, c0.
    EXPECT_EQ(sorted(sorter("status", true), {json::object{{"id", "1"}}, json::object{{"id", "2"}}, "9"}, project),
              QStringList({"c2", "c1", "c0"}))
        << "an unknown status sorts as the empty name";
    // "-1" sorts before "Zoe" because the minus sign has a smaller code than any letter.
    EXPECT_EQ(sorted(sorter("assignee", true), {json::object{{"accountId", "z"}}, nullptr}, project), QStringList({"c1", "c0"}))
        << "no user is \"-1\", before a name";

    for (int id : {101, 102, 103}) {
        model::jpd_search::JiraProductDiscoveryIssues idea;
        idea.id = id;
        // Ties the ideas to the cards by key: 101 is c0, 102 is c1 and 103 is c2. Votes name the
        // idea's id, while a card is known by its key.
        idea.key = QStringLiteral("c%1").arg(id - 101);
        project.ideas.append(idea);
    }
    // Builds a contribution whose subject ends in the idea's id, the only part of it that names
    // the idea.
    const auto vote = [](int idea, json::value amount) {
        return json::object{{"subject", "ari:cloud:jira:x:issue/" + std::to_string(idea)}, {"amount", amount}};
    };
    // Only the play whose label equals the sorter's name counts. The 50 votes under "Other" would
    // lift c0 above c1, and the play with a number as its label must be passed over without an
    // error.
    project.plays = json::object{{"data", {{"polarisProject", {{"plays", json::array{
        json::object{{"label", "Other"}, {"contributions", json::array{vote(101, 50)}}},
        json::object{{"label", 5}, {"contributions", json::array{vote(103, 40)}}},
        json::object{{"label", "Votes"}, {"contributions", json::array{vote(101, 2), vote(101, nullptr), vote(102, 1), vote(1010, 9),
            // Not an idea's vote: no subject, a number, an id written with a leading zero, not an object.
            json::object{{"amount", 30}}, json::object{{"subject", 103}, {"amount", 30}},
            json::object{{"subject", "ari:cloud:jira:x:issue/0103"}, {"amount", 30}}, "loose",
            // The id is the part after the first "/", whatever follows it.
            json::object{{"subject", "ari:cloud:jira:x:issue/102/extra"}, {"amount", 5}}}}},
    }}}}}}};
    // Totals: c0 has 2, its null amount adding nothing; c1 has 1 + 5 = 6; c2 has 0, because none
    // of the entries aimed at 103 is valid. Ascending gives c2, c0, c1. The vote for 1010 must not
    // count for 101, or c0 would reach 11 and come last.
    EXPECT_EQ(sorted(sorter("jira.polaris:votes", true, "Votes"), {nullptr, nullptr, nullptr}, project),
              QStringList({"c2", "c0", "c1"}));
    // A vote on no idea's id counts for none, also for a card whose idea is not listed.
    project.plays.at("data").at("polarisProject").at("plays").as_array()[2].at("contributions").as_array().push_back(
        json::object{{"subject", "unsplit"}, {"amount", 100}});
    // Takes idea 103 away, so card c2 has no id to look up. Were a missing id to match the subject
    // without a "/", c2 would get 100 votes and come last.
    project.ideas.removeLast();
    EXPECT_EQ(sorted(sorter("jira.polaris:votes", true, "Votes"), {nullptr, nullptr, nullptr}, project),
              QStringList({"c2", "c0", "c1"}));
    EXPECT_EQ(sorted(sorter("jira.polaris:votes", true, "Nobody's"), {nullptr, nullptr, nullptr}, project),
              QStringList({"c0", "c1", "c2"}))
        << "no play of the name: every total is 0 and the rank decides";
    for (json::value contributions : {json::value(nullptr), json::value("none")}) {
        json::object votes{{"label", "Votes"}};
        // For null the member is left out altogether; the other turn sets it to a string where a
        // list belongs.
        if (!contributions.is_null())
            votes["contributions"] = contributions;
        project.plays = json::object{{"data", {{"polarisProject", {{"plays", json::array{votes}}}}}}};
        EXPECT_EQ(sorted(sorter("jira.polaris:votes", true, "Votes"), {nullptr, nullptr, nullptr}, project),
                  QStringList({"c0", "c1", "c2"}))
            << "a play without its list of contributions counts nothing";
    }
}

TEST(CardSorting, TwoSortersThenTheRankInTheLastDirection)
{
    const FieldPtr status = makeField("st", "status");
    status->isAscending = true;
    const FieldPtr rating = makeField("r", "jira.polaris:rating");
    rating->isAscending = false;
    Project project;
    model::jpd_search::JPDStatus open;
    open.id = QStringLiteral("1");
    open.name = QStringLiteral("Open");
    project.statuses = {open};
    QList<JiraProductDiscoveryCard> cards{
        makeCard("low", "0|a", {{status, "1"}, {rating, 1}}),
        makeCard("high-early", "0|b", {{status, "1"}, {rating, 5}}),
        makeCard("high-late", "0|c", {{status, "1"}, {rating, 5}}),
    };
    SortFunctionality::sortCardsFunc(cards, {status, rating}, project.context());
    // All three share a status, so the rating decides, highest first: 5, 5, 1. The two fives are
    // equal, and the rank follows the direction of the last sorter, which is descending, so "0|c"
    // comes before "0|b". Ascending would swap them.
    EXPECT_EQ(cardKeys(cards), QStringList({"high-late", "high-early", "low"}));
}

// The keys kept between sorts are read again for what changed since: a card's values or rank,
// the sorters, a second card of one key; a new text takes its place among the kept ones.
TEST(CardSorting, KeptKeysFollowWhatChanged)
{
    const FieldPtr name = sorter("com.atlassian.jira.plugin.system.customfieldtypes:url", true);
    const FieldPtr rating = sorter("jira.polaris:rating", true);
    // sorter() gave both fields the key "s"; they need different keys to stand on one card.
    rating->key = QStringLiteral("r");
    Project project;
    SortFunctionality::SortLookups kept;
    // The last member points to the lookups that outlive a single sort; the sorts in this test all
    // share them.
    const SortFunctionality::SortContext keeping{project.plays, project.statuses, project.users, project.ideas, &kept};
    // Takes the cards by value, so the caller's list keeps its own order. The edits below rely on
    // that: cards[0] is still card "b" after a sort.
    const auto sort = [&](QList<JiraProductDiscoveryCard> cards, const QList<FieldPtr> &by) {
        SortFunctionality::sortCardsFunc(cards, by, keeping);
        return cardKeys(cards);
    };
    QList<JiraProductDiscoveryCard> cards{makeCard("b", "0|a", {{name, "b"}}), makeCard("d", "0|b", {{name, "d"}}),
                                          makeCard("a", "0|c", {{name, "a"}})};
    EXPECT_EQ(sort(cards, {name}), QStringList({"a", "b", "d"}));
    EXPECT_EQ(kept.cardKeys.size(), 3) << "the cards' keys are kept";

    // Card "b" now holds "e", so it has to move behind "d". A sort key kept under the card's key
    // alone would leave it in second place.
    cards[0].fields[0].value = "e";
    EXPECT_EQ(sort(cards, {name}), QStringList({"a", "d", "b"})) << "a changed value";
    cards.append(makeCard("c", "0|d", {{name, "c"}}));
    EXPECT_EQ(sort(cards, {name}), QStringList({"a", "c", "d", "b"})) << "a new text among the kept ones";
    // Shares the key "a" with the first card but holds "f". It must sort by its own value and come
    // last, not borrow the kept key of its namesake.
    cards.append(makeCard("a", "0|e", {{name, "f"}}));
    EXPECT_EQ(sort(cards, {name}), QStringList({"a", "c", "d", "b", "a"})) << "a second card of one key";
    // The same sort again, now that the lookups have already met two cards of one key.
    EXPECT_EQ(sort(cards, {name}), QStringList({"a", "c", "d", "b", "a"})) << "and again";

    // Both hold the same text, so the rank alone orders them and a stale rank would show.
    QList<JiraProductDiscoveryCard> ranked{makeCard("x", "0|b", {{name, "same"}}), makeCard("y", "0|c", {{name, "same"}})};
    EXPECT_EQ(sort(ranked, {name}), QStringList({"x", "y"}));
    // Moves x from before y's "0|c" to behind it.
    ranked[0].rank = QStringLiteral("0|d");
    EXPECT_EQ(sort(ranked, {name}), QStringList({"y", "x"})) << "a changed rank";

    const FieldPtr otherName = sorter("com.atlassian.jira.plugin.system.customfieldtypes:url", true);
    // Differs from the first sorter only in its key, since type and direction are the same.
    otherName->key = QStringLiteral("other");
    QList<JiraProductDiscoveryCard> two{makeCard("p", "0|a", {{name, "b"}, {otherName, "z"}, {rating, 1}}),
                                        makeCard("q", "0|b", {{name, "a"}, {otherName, "y"}, {rating, 2}})};
    EXPECT_EQ(sort(two, {name}), QStringList({"q", "p"}));
    EXPECT_EQ(sort(two, {rating}), QStringList({"p", "q"})) << "another sorter";
    EXPECT_EQ(sort(two, {otherName}), QStringList({"q", "p"})) << "another field of the same type";
    // The cards hold the same field object, so only the direction changes, not their values.
    rating->isAscending = false;
    EXPECT_EQ(sort(two, {rating}), QStringList({"q", "p"})) << "a sorter turned";
}

// Equal, empty and unreadable ranks among many cards: whatever order they come in, one result.
TEST(CardSorting, FiveThousandCardsFromTwoShufflesGiveOneOrder)
{
    const FieldPtr status = makeField("st", "status");
    status->isAscending = true;
    // The direction of this sorter and of the votes sorter is left as makeField sets it; the test
    // asks only that the order be the same each time, not which one it is.
    const FieldPtr rating = makeField("r", "jira.polaris:rating");
    const FieldPtr votes = makeField("v", "jira.polaris:votes", "Votes");
    Project project;
    for (int s = 0; s < 3; ++s) {
        model::jpd_search::JPDStatus entry;
        entry.id = QString::number(s);
        entry.name = QStringLiteral("S%1").arg(s);
        project.statuses.append(entry);
    }
    QList<JiraProductDiscoveryCard> cards;
    for (int n = 0; n < 5000; ++n) {
        // Makes many ties: every seventh card has no rank, other multiples of 11 have an
        // unreadable one, and the rest share at most 50 ranks. For n = 77 the first test wins and
        // the rank is empty.
        QString rank = n % 7 == 0 ? QString() : (n % 11 == 0 ? QStringLiteral("x|") : QStringLiteral("0|i%1:").arg(n % 50));
        cards.append(makeCard(QStringLiteral("PD-%1").arg(n), rank,
                              {{status, json::value(std::to_string(n % 3))},
                               {rating, n % 13 == 0 ? json::value(nullptr) : json::value(n % 5)},
                               {votes, nullptr}}));
    }
    QList<JiraProductDiscoveryCard> first = cards;
    QList<JiraProductDiscoveryCard> second = cards;
    // A fixed seed makes a failure repeatable. The generator moves on between the calls, so the
    // two shuffles differ.
    std::mt19937 random(7);
    std::shuffle(first.begin(), first.end(), random);
    std::shuffle(second.begin(), second.end(), random);
    SortFunctionality::sortCardsFunc(first, {status, rating, votes}, project.context());
    SortFunctionality::sortCardsFunc(second, {status, rating, votes}, project.context());
    EXPECT_EQ(cardKeys(first), cardKeys(second));
    // Two equal results could both be unsorted; this also requires a card of status 0, named "S0",
    // to come first.
    EXPECT_EQ(first.first().fields.first().value, json::value("0"));
    // Tables kept from one sort to the next, as the component keeps them, give that order too.
    SortFunctionality::SortLookups kept;
    SortFunctionality::SortContext keeping{project.plays, project.statuses, project.users, project.ideas, &kept};
    // The first turn fills the kept tables and the second sorts with them already filled, each
    // from a new shuffle.
    for (int sort = 0; sort < 2; ++sort) {
        QList<JiraProductDiscoveryCard> again = cards;
        std::shuffle(again.begin(), again.end(), random);
        SortFunctionality::sortCardsFunc(again, {status, rating, votes}, keeping);
        EXPECT_EQ(cardKeys(again), cardKeys(first));
    }
    // Shows that the sorts really used the kept tables; otherwise the loop would only repeat the
    // check above.
    EXPECT_TRUE(kept.statusNames.has_value());
}

TEST(CardSorting, WithoutSortersTheRankOrders)
{
    QList<JiraProductDiscoveryCard> cards{makeCard("b", "0|b", {}), makeCard("none", "", {}), makeCard("a", "0|a", {}),
                                          makeCard("a2", "0|a", {})};
    SortFunctionality::sortByRank(cards);
    // The two cards ranked "0|a" come out as a, a2, and the card without a rank goes last although
    // it was in the middle.
    EXPECT_EQ(cardKeys(cards), QStringList({"a", "a2", "b", "none"}));
}

} // namespace card_sorting_test

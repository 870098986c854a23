/*
 * Checks the functions that turn lanes and cards into the flat rows of the list and the table, and
 * the small texts and settings around them. A row is a kind, a lane index and a card index, with
 * -1 where an index does not apply, so the expected lists can be written out in full. Lanes and
 * cards are made by hand, and translation is replaced by a function that returns the fallback
 * text.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/view/jpd_screen_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace jpd_screen_rows;
using engine_cards::makeCard;
using Row = ListRow;
namespace json = boost::json;

QString english(const QString &, const QString &fallback)
{
    return fallback;
}

// Card keys start at PD-0 in each lane and so repeat between lanes; rows refer to cards by index,
// not by key.
GroupByContainer laneOf(int cards)
{
    GroupByContainer lane;
    for (int n = 0; n < cards; ++n)
        lane.cards.append(makeCard(QStringLiteral("PD-%1").arg(n), QString(), {}));
    return lane;
}

TEST(ScreenRows, LanesListTheirHeadingsAndTheCardsOfOpenLanes)
{
    const QList<GroupByContainer> lanes = {laneOf(2), laneOf(0), laneOf(1)};
    // The lanes hold 2, 0 and 1 cards. Leaving out the empty one does not renumber the rest: the
    // last heading keeps lane index 2.
    EXPECT_EQ(listRows(lanes, 3, {true, true, true}, false),
              (QList<Row>{{Row::Kind::lane, 0, -1}, {Row::Kind::card, 0, 0}, {Row::Kind::card, 0, 1},
                          {Row::Kind::lane, 2, -1}, {Row::Kind::card, 2, 0}}))
        << "an empty lane is left out unless empty groups show";
    EXPECT_EQ(listRows(lanes, 3, {false, true, true}, true),
              (QList<Row>{{Row::Kind::lane, 0, -1}, {Row::Kind::lane, 1, -1}, {Row::Kind::lane, 2, -1},
                          {Row::Kind::card, 2, 0}}))
        << "a closed lane shows its heading alone";
    // Without lanes, the rows come from the card count alone and carry lane index -1.
    EXPECT_EQ(listRows({}, 2, {}, false), (QList<Row>{{Row::Kind::card, -1, 0}, {Row::Kind::card, -1, 1}}));
    EXPECT_TRUE(listRows({}, 0, {}, true).isEmpty());
    // A lane not seen before starts open.
    EXPECT_EQ(listRows({laneOf(1)}, 1, {}, false).size(), 2);
}

TEST(ScreenRows, AViewWithoutFieldsShowsLaneHeadingsOnly)
{
    const QList<GroupByContainer> lanes = {laneOf(2), laneOf(1)};
    // The last argument is the number of fields. With 0, open lanes still give no card rows; with
    // 2 there are 2 headings and 2 + 1 cards, 5 rows in all.
    EXPECT_EQ(tableRows(lanes, 3, {true, true}, false, 0), (QList<Row>{{Row::Kind::lane, 0, -1}, {Row::Kind::lane, 1, -1}}));
    EXPECT_EQ(tableRows(lanes, 3, {true, true}, false, 2).size(), 5);
}

TEST(ScreenRows, TheCounterCountsLanesElseCards)
{
    EXPECT_EQ(itemCount(3, 40), 3);
    EXPECT_EQ(itemCount(0, 40), 40);
    EXPECT_EQ(itemOfRow({Row::Kind::card, 2, 5}), 2) << "a lane's card counts as its lane";
    EXPECT_EQ(itemOfRow({Row::Kind::card, -1, 5}), 5);
    // The index counts from zero and is shown plus one while it lies below the total: 11 of 12
    // reads "12 of 12". Otherwise it is shown as it stands, which also gives "0 of 0" for an empty
    // view.
    EXPECT_EQ(counterText(0, 0, english), QStringLiteral("0 of 0"));
    EXPECT_EQ(counterText(0, 12, english), QStringLiteral("1 of 12"));
    EXPECT_EQ(counterText(11, 12, english), QStringLiteral("12 of 12"));
    // A view with fewer items: the stored index itself, until new positions come.
    EXPECT_EQ(counterText(11, 5, english), QStringLiteral("11 of 5"));
    // Returns an empty string for other keys, so the word appears only if it is looked up under
    // "of".
    EXPECT_EQ(counterText(3, 3, [](const QString &key, const QString &) { return key == u"of" ? QStringLiteral("من") : QString(); }),
              QStringLiteral("3 من 3"));
}

TEST(ScreenRows, PinnedFieldsEmptyGroupsAndTheCountWord)
{
    EXPECT_EQ(pinnedCount({}, 4), 1) << "one pinned field when not configured";
    // The configured number is capped by the fields there are: 3 configured with 2 fields gives 2.
    // A configured 0 is kept and is not the same as a missing setting, which gives 1.
    EXPECT_EQ(pinnedCount({{"numberOfPinnedFields", 3}}, 2), 2);
    EXPECT_EQ(pinnedCount({{"numberOfPinnedFields", 0}}, 2), 0);
    EXPECT_EQ(pinnedCount({{"numberOfPinnedFields", 2}}, 5), 2);
    EXPECT_FALSE(showsEmptyGroups({}));
    // Only a boolean true switches empty groups on; the text "true" does not.
    EXPECT_FALSE(showsEmptyGroups({{"showEmptyGroups", "true"}}));
    EXPECT_TRUE(showsEmptyGroups({{"showEmptyGroups", true}}));
    // Only the plural form starts at 2, so zero takes the singular word.
    EXPECT_EQ(countText(0, english), QStringLiteral("0 idea"));
    EXPECT_EQ(countText(1, english), QStringLiteral("1 idea"));
    EXPECT_EQ(countText(2, english), QStringLiteral("2 ideas"));
}

// Equal, prefix, empty and unreadable ranks: one order whatever the cards' order before.
TEST(ScreenRows, LanesAreInOneTotalRankOrder)
{
    const auto card = [](const char *key, const char *rank) {
        return makeCard(QString::fromLatin1(key), QString::fromLatin1(rank), {});
    };
    QList<JiraProductDiscoveryCard> cards = {card("PD-5", ""),   card("PD-4", "0|b"), card("PD-3", "0|a|b"),
                                             card("PD-2", "0|a"), card("PD-1", "0|a"), card("PD-6", "x|"),
                                             card("PD-7", "")};
    // PD-1 and PD-2 share the rank "0|a" and are ordered by key, though PD-2 comes first in the
    // input; PD-5 and PD-7, both without a rank, likewise. The unreadable "x|" goes after the
    // empty ranks.
    const QStringList expected = {"PD-1", "PD-2", "PD-3", "PD-4", "PD-5", "PD-7", "PD-6"};
    for (int turn = 0; turn < 3; ++turn) {
        GroupByContainer lane;
        lane.cards = cards;
        EXPECT_EQ(engine_cards::cardKeys(rankOrdered({lane}).first().cards), expected) << turn;
        // Shifts the input by two, so each turn sorts the same cards from another starting order.
        std::rotate(cards.begin(), cards.begin() + 2, cards.end());
    }
}

TEST(ScreenRows, ACardShowsTheFieldsOfTheViewInItsOrder)
{
    auto shown = engine_cards::makeField("a", "summary");
    auto hidden = engine_cards::makeField("b", "labels");
    auto second = engine_cards::makeField("c", "jira.polaris:rating");
    shown->isInView = true;
    second->isInView = true;
    // The middle field has a value on the card but was not marked as in view, so the flag decides
    // and not the value.
    const JiraProductDiscoveryCard card = makeCard("PD-1", "", {{shown, "s"}, {hidden, json::array{}}, {second, 3}});
    QStringList keys;
    for (const JPDFieldWidget &widget : shownFields(card))
        keys << *widget.field->key;
    EXPECT_EQ(keys, QStringList({"a", "c"}));
}

} // namespace

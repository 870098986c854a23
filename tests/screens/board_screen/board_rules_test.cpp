// The board rules that need no request: quick-filter JQL, placing by status, drop targets of a
// drag and where a rank puts a card.
#include "screens/board_screen/board_rules/board_filters_stored.h"
#include "screens/board_screen/board_rules/board_rules.h"

#include <boost/json.hpp>

#include <cstring>

#include <gtest/gtest.h>

using namespace model;
using namespace board_rules;

namespace {

// The id is the part of the key behind its first dash, so "TRL-12" gets id "12". The key must
// therefore hold a dash: strchr's result is used unchecked. Two cards with the same number share
// an id whatever their prefix, which matters wherever issues are matched by id.
IssuePtr card(const char *key, const char *status = nullptr)
{
    // Both the fields object and the issue object stay open here, so that a status can still be
    // appended inside fields. The two closing braces come with the parse.
    std::string text = std::string(R"({"id":")") + (std::strchr(key, '-') + 1) + R"(","key":")" + key + R"(","fields":{"summary":"Card )"
                       + key + R"(")";
    // Without a status the fields hold the summary alone; the issue then has fields but no status
    // in them.
    if (status)
        text += std::string(R"(,"status":{"id":")") + status + R"("})";
    return Issue::fromJson(boost::json::parse(text + "}}"));
}

// The statuses carry an id and nothing else. Leaving the issues out suits the tests that let
// placeIssues fill the column, while the drag tests pass the cards a column already holds.
BoardColumn column(const char *name, std::initializer_list<const char *> statuses, QList<IssuePtr> issues = {})
{
    BoardColumn result;
    result.name = QString::fromUtf8(name);
    for (const char *status : statuses)
        result.statuses.append(Status::fromJson(boost::json::parse(std::string(R"({"id":")") + status + R"("})")));
    return result.copyWith(std::nullopt, issues);
}

// A null target leaves the transition's `to` unset, the case of a transition that leads to no
// known status. Id 31 gives the name "T31".
Transitions transition(qint64 id, const char *target)
{
    Transitions result;
    result.id = id;
    result.name = QStringLiteral("T%1").arg(id);
    // Name and category are the same for each target id, so the tests of targetStatusOf can expect
    // "Target" and "done" without setting them.
    if (target)
        result.to = TransitionTo::fromJson(boost::json::parse(std::string(R"({"id":")") + target
                                                              + R"(","name":"Target","statusCategory":{"id":3,"key":"done","colorName":"green"}})"));
    return result;
}

// A missing jql and an empty one are different inputs: std::nullopt leaves the query unset, ""
// sets it to an empty text. Both must end up adding nothing to the combined query.
BoardQuickFilter filter(qint64 id, std::optional<const char *> jql, bool selected = false)
{
    BoardQuickFilter result;
    result.id = id;
    if (jql)
        result.query = QString::fromUtf8(*jql);
    result.isSelected = selected;
    return result;
}

// An issue without a key shows up as "?" instead of being skipped, so a comparison fails visibly
// when an unexpected issue was placed.
QStringList keysOf(const QList<IssuePtr> &issues)
{
    QStringList keys;
    for (const IssuePtr &issue : issues)
        keys << issue->key.value_or(QStringLiteral("?"));
    return keys;
}

TEST(QuickFilterQuery, BracketsEachFilterAndSkipsEmptyOnes)
{
    struct Case
    {
        QList<BoardQuickFilter> filters;
        QString query;
    };
    // The brackets keep the meaning of a filter that holds an OR, because AND binds tighter in
    // JQL. Without them, "type = Bug OR type = Task and assignee = me" would return the bugs of
    // everybody. An empty, missing or blank query must leave no "()" and no dangling "and" behind,
    // wherever in the list it stands.
    const Case cases[] = {
        {{}, QString()},
        {{filter(1, "type = Bug")}, QStringLiteral("(type = Bug)")},
        {{filter(1, "A = 1"), filter(2, "B = 2")}, QStringLiteral("(A = 1) and (B = 2)")},
        {{filter(1, "type = Bug OR type = Task"), filter(2, "assignee = me")},
         QStringLiteral("(type = Bug OR type = Task) and (assignee = me)")},
        {{filter(1, "A = 1"), filter(2, ""), filter(3, std::nullopt), filter(4, "  ")}, QStringLiteral("(A = 1)")},
        {{filter(1, ""), filter(2, "B = 2")}, QStringLiteral("(B = 2)")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(quickFilterQuery(c.filters), c.query) << c.query.toStdString();
    // Filter 2 is offered but not selected, so it drops out and the other two keep their order.
    const QList<BoardQuickFilter> offered{filter(1, "A = 1", true), filter(2, "B = 2"), filter(3, "C = 3", true)};
    EXPECT_EQ(quickFilterQuery(selectedFilters(offered)), QStringLiteral("(A = 1) and (C = 3)"));
}

TEST(StoredFilters, ReadBackSelectedAndMarkOnlyOfferedOnes)
{
    const QList<BoardQuickFilter> offered{filter(1, "A = 1"), filter(2, "B = 2"), filter(3, "C = 3")};
    // Stored in the order 3, 1, unlike the offered list, so that marking by position would give a
    // wrong result below.
    const QList<stored::BoardQuickFilter> kept = toStored({offered.at(2), offered.at(0)});
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.at(0).jql, QStringLiteral("C = 3"));
    // Filter 3 was not selected when it was stored, yet it reads back selected: having been stored
    // is what counts. The added entry 9 is on no board and is still read, since reading does not
    // compare with what a board offers.
    const QList<BoardQuickFilter> read = fromStored(kept + QList{stored::BoardQuickFilter{.id = 9, .jql = QStringLiteral("gone")}});
    EXPECT_TRUE(read.at(0).isSelected);
    EXPECT_EQ(read.at(2).query, QStringLiteral("gone"));
    // The result keeps the offered order 1, 2, 3 and not the stored one, with 1 and 3 marked.
    const QList<BoardQuickFilter> marked = markStored(offered, kept);
    EXPECT_EQ((QList<bool>{marked.at(0).isSelected, marked.at(1).isSelected, marked.at(2).isSelected}),
              (QList<bool>{true, false, true}));
}

TEST(PlaceIssues, ByStatusInTheGivenOrderWithColours)
{
    const QList<BoardColumn> columns{column("To Do", {"1"}), column("Review", {"2", "3"}), column("Done", {"4"})};
    // TRL-5 has no status and the last issue no fields: neither is placed.
    const QList<IssuePtr> issues{card("TRL-1", "3"), card("TRL-2", "1"), card("TRL-3", "2"), card("TRL-4", "9"),
                                 card("TRL-5"), std::make_shared<Issue>()};
    // Within a column the cards follow the order of the issue list, not that of the column's
    // statuses: TRL-1 with status 3 stays ahead of TRL-3 with status 2. Status 9 belongs to no
    // column, so TRL-4 is left out as well.
    const auto placed = placeIssues(columns, issues);
    EXPECT_EQ(keysOf(*placed.at(0).issues), QStringList{"TRL-2"});
    EXPECT_EQ(keysOf(*placed.at(1).issues), (QStringList{"TRL-1", "TRL-3"}));
    EXPECT_TRUE(placed.at(2).issues->isEmpty());
    EXPECT_FALSE(issues.at(0)->color) << "no colouring asked";

    // A separate object with the same id as the first issue, so the colour has to travel through
    // the lookup by id.
    const IssuePtr coloured = card("TRL-1", "3");
    coloured->color = QStringLiteral("#f00");
    const auto colours = byId({coloured});
    issues.at(2)->color = QStringLiteral("stale");
    // The returned columns are not needed here. The colours are written to the issues themselves,
    // which the list shares through its pointers, so the effect shows in `issues`.
    placeIssues(columns, issues, &colours);
    EXPECT_EQ(issues.at(0)->color, QStringLiteral("#f00"));
    EXPECT_EQ(issues.at(2)->color, std::nullopt) << "an issue without an entry loses its colour";
    EXPECT_EQ(numericId(*card("TRL-12")), 12);
    // An issue without an id gives -1 instead of failing.
    EXPECT_EQ(numericId(Issue{}), -1);
}

// A board configured oddly: a status in two columns shows its issue in both, a status listed twice
// in one column shows it once, and a column of no statuses stays empty.
TEST(PlaceIssues, AStatusOfSeveralColumnsAndAStatusListedTwice)
{
    const QList<BoardColumn> columns{column("A", {"1", "2"}), column("B", {"2", "2"}), column("C", {}),
                                     column("D", {"3", "1"})};
    const QList<IssuePtr> issues{card("TRL-1", "2"), card("TRL-2", "1"), card("TRL-3", "3"), card("TRL-4", "2")};
    const auto placed = placeIssues(columns, issues);
    ASSERT_EQ(placed.size(), 4);
    EXPECT_EQ(keysOf(*placed.at(0).issues), (QStringList{"TRL-1", "TRL-2", "TRL-4"}));
    EXPECT_EQ(keysOf(*placed.at(1).issues), (QStringList{"TRL-1", "TRL-4"}));
    EXPECT_TRUE(placed.at(2).issues->isEmpty());
    // Column D lists status 3 before 1, but TRL-2 still comes before TRL-3 as in the issue list.
    EXPECT_EQ(keysOf(*placed.at(3).issues), (QStringList{"TRL-2", "TRL-3"}));
    EXPECT_EQ(placed.at(3).name, QStringLiteral("D"));
}

TEST(DropTargets, TwoStatusesOwnColumnAndASecondDrag)
{
    const IssuePtr a = card("TRL-1", "1");
    const IssuePtr b = card("TRL-2", "4");
    const QList<BoardColumn> columns{column("To Do", {"1"}, {a}), column("Review", {"2", "3"}),
                                     column("Done", {"4"}, {b})};
    // Two transitions into the two statuses of one column are both listed, in order; a transition
    // into the dragged card's own column makes it no target.
    const auto marked = markDropTargets(columns, *a, {transition(31, "3"), transition(11, "1"), transition(21, "2")});
    EXPECT_FALSE(marked.at(0).canAcceptDrop);
    EXPECT_TRUE(marked.at(0).transitions->isEmpty());
    EXPECT_TRUE(marked.at(1).canAcceptDrop);
    ASSERT_EQ(marked.at(1).transitions->size(), 2);
    EXPECT_EQ(marked.at(1).transitions->at(0).id, 31);
    EXPECT_EQ(marked.at(1).transitions->at(1).id, 21);
    EXPECT_FALSE(marked.at(2).canAcceptDrop);

    // Dragging B next: the column that accepted A but not B is no target any more.
    const auto second = markDropTargets(marked, *b, {transition(41, "1"), transition(51, nullptr)});
    EXPECT_TRUE(second.at(0).canAcceptDrop);
    EXPECT_FALSE(second.at(1).canAcceptDrop);
    EXPECT_TRUE(second.at(1).transitions->isEmpty());
    EXPECT_FALSE(second.at(2).canAcceptDrop);
    for (const BoardColumn &cleared : clearDropFlags(second))
        EXPECT_FALSE(cleared.canAcceptDrop);
    // The column a drop names is found by name and statuses, whatever it holds or accepts.
    EXPECT_EQ(second.indexOf(column("Review", {"2", "3"})), 1);
    // One status fewer makes it a different column, even under the same name.
    EXPECT_EQ(second.indexOf(column("Review", {"2"})), -1);
}

TEST(BoardTransitions, TakeTheBoardsViewFlag)
{
    Transitions onBoard = transition(31, "4");
    onBoard.hasTransitionView = true;
    Transitions own = transition(11, "2");
    own.hasTransitionView = true;
    // The flags are matched by transition id. 31 takes the flag from the board's entry, 11 keeps
    // its own because the board's entry says nothing, and 21 has no entry and stays unset, which
    // is not the same as false.
    const auto merged = withBoardViewFlags({transition(31, "4"), own, transition(21, "1")}, {onBoard, transition(11, "2")});
    EXPECT_EQ(merged.at(0).hasTransitionView, true);
    EXPECT_EQ(merged.at(1).hasTransitionView, true) << "a board transition without the flag keeps the issue's";
    EXPECT_EQ(merged.at(2).hasTransitionView, std::nullopt);
    const Status status = targetStatusOf(transition(31, "4"));
    EXPECT_EQ(status.id, QStringLiteral("4"));
    EXPECT_EQ(status.name, QStringLiteral("Target"));
    EXPECT_EQ(status.statusCategory->key, QStringLiteral("done"));
    EXPECT_FALSE(targetStatusOf(transition(1, nullptr)).id);
}

TEST(RankMoves, ReferencesAndLocalOrder)
{
    QList<IssuePtr> list;
    for (const char *key : {"K-1", "K-2", "K-3", "K-4", "K-5", "K-6"})
        list.append(card(key));
    // `issue` and `anchor` are positions in the list, with -1 for no anchor. An `order` of
    // std::nullopt means that no move takes place, which differs from a move that ends in the same
    // order.
    struct Case
    {
        const char *name;
        int issue;
        int anchor;
        bool top;
        bool bottom;
        const char *after;
        const char *before;
        std::optional<QStringList> order;
    };
    // Moving K-1 behind K-3 shows why the removal matters: once K-1 is out, K-3 slides from
    // position 2 to 1, and an insert position taken earlier would land one place too far, behind
    // K-4. "Top when first" refers to the card itself, K-1 before K-1, and must still return the
    // full unchanged list.
    const Case cases[] = {
        {"after the third from the sixth", 5, 2, false, false, "K-3", nullptr,
         QStringList{"K-1", "K-2", "K-3", "K-6", "K-4", "K-5"}},
        {"after the third from the first", 0, 2, false, false, "K-3", nullptr,
         QStringList{"K-2", "K-3", "K-1", "K-4", "K-5", "K-6"}},
        {"top", 3, -1, true, false, nullptr, "K-1", QStringList{"K-4", "K-1", "K-2", "K-3", "K-5", "K-6"}},
        {"top when first", 0, -1, true, false, nullptr, "K-1", QStringList{"K-1", "K-2", "K-3", "K-4", "K-5", "K-6"}},
        {"bottom", 1, -1, false, true, "K-6", nullptr, QStringList{"K-1", "K-3", "K-4", "K-5", "K-6", "K-2"}},
        {"no anchor, no flag", 1, -1, false, false, nullptr, nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        const IssuePtr anchor = c.anchor >= 0 ? list.at(c.anchor) : nullptr;
        const RankReferences references = rankReferences(list, anchor, c.top, c.bottom);
        EXPECT_EQ(references.after ? references.after->key->toStdString() : "", c.after ? c.after : "") << c.name;
        EXPECT_EQ(references.before ? references.before->key->toStdString() : "", c.before ? c.before : "") << c.name;
        const auto ranked = rankedList(list, list.at(c.issue), references);
        EXPECT_EQ(ranked ? std::optional(keysOf(*ranked)) : std::nullopt, c.order) << c.name;
    }
    // An anchor or an issue outside the list moves nothing.
    EXPECT_FALSE(rankedList(list, list.at(0), RankReferences{card("X-9"), nullptr}));
    EXPECT_FALSE(rankedList(list, card("X-9"), RankReferences{list.at(1), nullptr}));
    // With both flags set but no cards, there is no first or last card to refer to.
    EXPECT_FALSE(rankReferences({}, nullptr, true, true).after);
}

TEST(Search, KeyOrSummaryWithTheAskedCase)
{
    // The key is "TRL-12" and the summary "Card TRL-12", so "Card" can match through the summary
    // alone.
    const IssuePtr issue = card("TRL-12");
    EXPECT_TRUE(matchesSearch(*issue, QStringLiteral("TRL-1"), Qt::CaseSensitive));
    EXPECT_TRUE(matchesSearch(*issue, QStringLiteral("Card"), Qt::CaseSensitive));
    EXPECT_FALSE(matchesSearch(*issue, QStringLiteral("trl-1"), Qt::CaseSensitive));
    EXPECT_TRUE(matchesSearch(*issue, QStringLiteral("trl-1"), Qt::CaseInsensitive));
    // Neither key nor summary is set; that counts as no match.
    EXPECT_FALSE(matchesSearch(Issue{}, QStringLiteral("x"), Qt::CaseInsensitive));
}

} // namespace

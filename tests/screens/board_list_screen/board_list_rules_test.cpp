// The board list's rules: the type and search tests, the type a recent board takes from the
// boards of its name, and what a picked row opens and records.
#include "screens/board_list_screen/bloc/board_list_filter.h"
#include "screens/board_list_screen/view/board_tap.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using model::BoardType;
using model::FavoritBoardItem;
using model::board_list::Views;

namespace {

// A board as the site lists it. The sprint flag has three states: true makes a scrum board, while
// false and unset both count as kanban in the tests below.
Views view(qint64 id, const char *name, std::optional<bool> sprints)
{
    Views board;
    board.id = id;
    board.name = QString::fromUtf8(name);
    board.sprintSupportEnabled = sprints;
    return board;
}

// A recent board as the menu gives it: the id is text, unlike the number in Views, and both label
// and type can be missing.
FavoritBoardItem recent(const char *id, std::optional<QString> label, std::optional<BoardType> type = std::nullopt)
{
    FavoritBoardItem item;
    item.id = QString::fromUtf8(id);
    item.label = std::move(label);
    item.boardType = type;
    return item;
}

// A type passes only if the filter holds it and holds it as true, so an empty filter lets nothing
// through.
TEST(BoardListRules, TheTypeTest)
{
    const struct
    {
        BoardTypeFilter filter;
        BoardType type;
        bool passes;
    } cases[] = {
        {board_list_filter::initialFilter(), BoardType::kanban, true},
        {board_list_filter::initialFilter(), BoardType::scrum, true},
        {{{BoardType::kanban, false}, {BoardType::scrum, true}}, BoardType::kanban, false},
        {{{BoardType::kanban, false}, {BoardType::scrum, true}}, BoardType::scrum, true},
        {{{BoardType::kanban, true}, {BoardType::scrum, false}}, BoardType::scrum, false},
        // A type the filter does not hold fails.
        {{{BoardType::kanban, true}}, BoardType::scrum, false},
        {{}, BoardType::kanban, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(board_list_filter::passesType(c.filter, c.type), c.passes) << int(c.type) << " of " << c.filter.size();
    // Both types have to be present, not just passing: a missing type would fail the test above.
    EXPECT_EQ(board_list_filter::initialFilter(),
              (BoardTypeFilter{{BoardType::kanban, true}, {BoardType::scrum, true}}));

    // A recent board without a type counts as kanban.
    const BoardTypeFilter scrumOnly{{BoardType::kanban, false}, {BoardType::scrum, true}};
    EXPECT_FALSE(board_list_filter::passesType(scrumOnly, recent("1", QStringLiteral("A"))));
    // The same entry with its type set passes, so the refusal before it comes from the missing
    // type alone.
    EXPECT_TRUE(board_list_filter::passesType(scrumOnly, recent("1", QStringLiteral("A"), BoardType::scrum)));
}

// An empty search passes even a board without a name, while a search with text fails such a board.
TEST(BoardListRules, TheSearchTestIgnoresCaseOnNamesAndLabels)
{
    // "l b" is found inside "TRL board", so the match is on any part of the name and not on the
    // start of a word. "équ" finds "Équipe", so case is ignored beyond ASCII too.
    const struct
    {
        std::optional<QString> name;
        const char *search;
        bool passes;
    } cases[] = {
        {QStringLiteral("TRL board"), "", true},
        {std::nullopt, "", true},
        {QStringLiteral("TRL board"), "trl", true},
        {QStringLiteral("TRL board"), "BOARD", true},
        {QStringLiteral("TRL board"), "l b", true},
        {QStringLiteral("TRL board"), "flow", false},
        {std::nullopt, "a", false},
        {QStringLiteral("Équipe"), "équ", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(board_list_filter::passesSearch(c.name, QString::fromUtf8(c.search)), c.passes)
            << c.name.value_or(QStringLiteral("(none)")).toStdString() << " / " << c.search;

    // One board for each state of the sprint flag: scrum, kanban, and unset.
    const QList<Views> all{view(1, "TRL board", true), view(2, "Support flow", false), view(3, "Ops Flow", std::nullopt)};
    // Reads the name without a check, which holds because view() sets one on every board.
    const auto names = [](const QList<Views> &boards) {
        QStringList shown;
        for (const Views &board : boards)
            shown << *board.name;
        return shown;
    };
    // Boards 2 and 3 match, and they keep the order of the input.
    EXPECT_EQ(names(board_list_filter::boards(all, board_list_filter::initialFilter(), QStringLiteral("FLOW"))),
              (QStringList{"Support flow", "Ops Flow"}));
    // The empty search leaves the type as the only test. Board 3 stays although its sprint flag is
    // unset, as that counts as kanban.
    EXPECT_EQ(names(board_list_filter::boards(all, {{BoardType::kanban, true}, {BoardType::scrum, false}}, QString())),
              (QStringList{"Support flow", "Ops Flow"}));
    EXPECT_EQ(names(board_list_filter::boards(all, {{BoardType::kanban, false}, {BoardType::scrum, false}}, QString())),
              QStringList());
    // Both types pass the initial filter, so only the label decides: "sUPP" is in "Support flow"
    // and not in "TRL board".
    const QList<FavoritBoardItem> recents{recent("1", QStringLiteral("TRL board"), BoardType::scrum),
                                          recent("2", QStringLiteral("Support flow"), BoardType::kanban)};
    const auto shown = board_list_filter::recentBoards(recents, board_list_filter::initialFilter(), QStringLiteral("sUPP"));
    // Fatal, since the next line reads the first element.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).id, QStringLiteral("2"));
}

// The match goes by name and not by id. The recent entry "7" has the same id as the scrum board 7,
// yet it becomes kanban, because board 3 of the same name comes first.
TEST(BoardListRules, RecentBoardsTakeTheTypeOfTheFirstBoardOfTheirName)
{
    const QList<Views> boards{view(3, "Ops flow", false), view(7, "Ops flow", true), view(1, "TRL board", true),
                              view(4, "Ops releases", std::nullopt)};
    const QList<FavoritBoardItem> typed = board_list_filter::withTypes(
        {recent("7", QStringLiteral("Ops flow")), recent("1", QStringLiteral("TRL board")),
         recent("88", QStringLiteral("Archived board")), recent("4", QStringLiteral("Ops releases")),
         recent("9", std::nullopt)},
        boards);
    // No entry is dropped, not even one without a label or without a matching board.
    ASSERT_EQ(typed.size(), 5);
    EXPECT_EQ(typed.at(0).boardType, BoardType::kanban) << "the first of two boards of one name";
    EXPECT_EQ(typed.at(1).boardType, BoardType::scrum);
    EXPECT_EQ(typed.at(2).boardType, BoardType::kanban) << "a label that matches no board";
    EXPECT_EQ(typed.at(3).boardType, BoardType::kanban);
    // An entry with no label has nothing to match, so it falls back to kanban.
    EXPECT_EQ(typed.at(4).boardType, BoardType::kanban);
    // Only the type is taken from the matching board 3; the entry keeps its own id.
    EXPECT_EQ(typed.at(0).id, QStringLiteral("7"));
}

TEST(BoardListRules, APickedRowOpensItsBoardOnlyWithANumericId)
{
    const auto fromView = board_tap::boardOf(view(7, "Ops flow", true));
    ASSERT_TRUE(fromView);
    EXPECT_EQ(fromView->id, 7);
    EXPECT_EQ(fromView->name, QStringLiteral("Ops flow"));
    EXPECT_EQ(fromView->type, QStringLiteral("scrum"));
    // An unset sprint flag becomes "kanban" here as well, in line with the filter.
    EXPECT_EQ(board_tap::boardOf(view(3, "Ops flow", std::nullopt))->type, QStringLiteral("kanban"));
    Views noId = view(1, "x", true);
    noId.id.reset();
    EXPECT_FALSE(board_tap::boardOf(noId));

    // The whole text has to be a number: "4x" fails although it starts with a digit. "-1" passes,
    // so the rule is about being numeric and not about being positive.
    const struct
    {
        const char *id;
        std::optional<qint64> board;
    } recents[] = {{"42", 42}, {"support", std::nullopt}, {"", std::nullopt}, {"4x", std::nullopt}, {"-1", -1}};
    for (const auto &c : recents) {
        const auto board = board_tap::boardOf(recent(c.id, QStringLiteral("B"), BoardType::scrum));
        // No board and a board without an id both come out as nullopt, so one comparison covers
        // the rows that open and those that do not.
        EXPECT_EQ(board ? board->id : std::nullopt, c.board) << c.id;
    }
    EXPECT_EQ(board_tap::boardOf(recent("5", QStringLiteral("B")))->type, QStringLiteral("kanban"));

    // A copy, as its type is changed further down to show what follows from it.
    model::Board board = *fromView;
    // The id goes into both itemURL and itemKeys as text, and the user and time are passed through
    // as given.
    const RecentlyViewed item = board_tap::viewedItemFor(board, 3, 1'700'000'000'000);
    EXPECT_EQ(item.currentClickTimesStamp, 1'700'000'000'000);
    EXPECT_EQ(item.itemURL, QStringLiteral("7"));
    EXPECT_EQ(item.itemKeys, QStringLiteral("7"));
    EXPECT_EQ(item.itemType, QStringLiteral("board"));
    EXPECT_EQ(item.itemName, QStringLiteral("Ops flow"));
    EXPECT_EQ(item.userID, 3);
    EXPECT_EQ(item.sprintSupportEnabled, true);
    board.type = QStringLiteral("kanban");
    // The sprint flag is derived from the board's type: "scrum" gave true above, "kanban" gives
    // false.
    EXPECT_EQ(board_tap::viewedItemFor(board, 3, 0).sprintSupportEnabled, false);

    // Built after the type was changed, hence "kanban" in its arguments.
    const HomePage page = board_tap::pageFor(board);
    EXPECT_EQ(page.screen, HomePageScreens::boardView);
    EXPECT_EQ(page.arguments.value(QStringLiteral("boardId")).toLongLong(), 7);
    EXPECT_EQ(page.arguments.value(QStringLiteral("name")).toString(), QStringLiteral("Ops flow"));
    EXPECT_EQ(page.arguments.value(QStringLiteral("type")).toString(), QStringLiteral("kanban"));
    EXPECT_NE(board_tap::pageFor(board).identity, page.identity) << "each pick builds the board afresh";
}

} // namespace

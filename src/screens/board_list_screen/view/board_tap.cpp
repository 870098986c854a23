/*
 * Turns a picked row of either list into one model::Board, and that board into the recently viewed
 * record and the Home page. Both boardOf overloads end in the same helper, so the type text
 * isScrum compares with is written in one place.
 */
#include "screens/board_list_screen/view/board_tap.h"

namespace board_tap {

namespace {

QString typeText(model::BoardType type)
{
    return type == model::BoardType::scrum ? QStringLiteral("scrum") : QStringLiteral("kanban");
}

model::Board board(qint64 id, const std::optional<QString> &name, model::BoardType type)
{
    model::Board board;
    board.id = id;
    board.name = name.value_or(QString());
    board.type = typeText(type);
    return board;
}

} // namespace

std::optional<model::Board> boardOf(const model::board_list::Views &view)
{
    if (!view.id)
        return std::nullopt;
    return board(*view.id, view.name, view.boardType());
}

std::optional<model::Board> boardOf(const model::FavoritBoardItem &recent)
{
    bool numeric = false;
    // "42" gives board 42. A missing id becomes the empty string, which fails the conversion just
    // as "abc" does.
    const qint64 id = recent.id.value_or(QString()).toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    return board(id, recent.label, recent.boardType.value_or(model::BoardType::kanban));
}

bool isScrum(const model::Board &board)
{
    // The comparison is exact: "Scrum" or a missing type is not scrum.
    return board.type == u"scrum";
}

RecentlyViewed viewedItemFor(const model::Board &board, qint64 userId, qint64 nowMs)
{
    RecentlyViewed item;
    item.currentClickTimesStamp = nowMs;
    // The address and the key both hold the board's id as text, "42" for board 42 and "-1" for a
    // board without an id.
    item.itemURL = QString::number(board.id.value_or(-1));
    item.itemType = QStringLiteral("board");
    item.itemKeys = item.itemURL;
    item.itemName = board.name.value_or(QString());
    item.userID = userId;
    item.sprintSupportEnabled = isScrum(board);
    return item;
}

HomePage pageFor(const model::Board &board)
{
    return HomePages::fresh(HomePageScreens::boardView, {{QStringLiteral("boardId"), board.id.value_or(-1)},
                                                        {QStringLiteral("name"), board.name.value_or(QString())},
                                                        {QStringLiteral("type"), board.type.value_or(QString())},
                                                        {QStringLiteral("isHomePage"), true}});
}

} // namespace board_tap

#include "model/boards/favorit_board_item.h"

#include "model/json_reader.h"

namespace model {

FavoritBoardItem FavoritBoardItem::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FavoritBoardItem");
    FavoritBoardItem item;
    // "rapidb_lnk_42" becomes "42". An absent id becomes an empty string inside a filled optional,
    // so test for emptiness, not for has_value.
    item.id = r.asText("id").value_or(QString()).remove(QStringLiteral("rapidb_lnk_"));
    item.label = r.text("label");
    item.url = r.text("url");
    return item;
}

FavoritBoardItem FavoritBoardItem::copyWith(BoardType type) const
{
    // Works on a copy, so the original item keeps its board type.
    FavoritBoardItem copy = *this;
    copy.boardType = type;
    return copy;
}

} // namespace model

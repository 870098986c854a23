#pragma once

#include "model/boards/board_list_filter.h"
#include "model/boards/board_type.h"

// One board of the older board list and who administers it.

namespace model::board_list {

struct UserKeys
{
    OptString key;
    OptString displayName;

    static UserKeys fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const UserKeys &) const = default;
};

struct BoardAdmins
{
    QList<UserKeys> userKeys;

    static BoardAdmins fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const BoardAdmins &) const = default;
};

struct Views
{
    OptInt id;
    OptString name;
    OptBool canEdit;
    OptBool sprintSupportEnabled;
    std::optional<Filter> filter;
    std::optional<BoardAdmins> boardAdmins;

    /// Scrum when the board has sprints; kanban when the flag is false or absent.
    BoardType boardType() const { return boardTypeOf(sprintSupportEnabled.value_or(false)); }

    static Views fromJson(const boost::json::value &json);
    /// The six keys read; the board type is not written.
    boost::json::object toJson() const;
    bool operator==(const Views &) const = default;
};

} // namespace model::board_list

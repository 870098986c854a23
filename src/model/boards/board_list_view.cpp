/*
 * Reads and writes one entry of the board list together with its filter and administrators. Views
 * is the root; it asks the reader for a Filter and for BoardAdmins, which holds a list of
 * UserKeys. Missing nested records leave their optionals empty.
 */
#include "model/boards/board_list_view.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::board_list {

UserKeys UserKeys::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "UserKeys");
    return UserKeys{r.text("key"), r.text("displayName")};
}

boost::json::object UserKeys::toJson() const
{
    return JsonWriter(2).add("key", key).add("displayName", displayName).take();
}

BoardAdmins BoardAdmins::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardAdmins");
    return BoardAdmins{r.list<UserKeys>("userKeys")};
}

boost::json::object BoardAdmins::toJson() const
{
    return JsonWriter(1).add("userKeys", userKeys).take();
}

Views Views::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Views");
    // Assigned by name because texts, flags and nested records are mixed here; the board type is
    // not stored, since it follows from sprintSupportEnabled.
    Views view;
    view.id = r.integer("id");
    view.name = r.text("name");
    view.canEdit = r.flag("canEdit");
    view.sprintSupportEnabled = r.flag("sprintSupportEnabled");
    view.filter = r.record<Filter>("filter");
    view.boardAdmins = r.record<BoardAdmins>("boardAdmins");
    return view;
}

boost::json::object Views::toJson() const
{
    return JsonWriter(6)
        .add("id", id)
        .add("name", name)
        .add("canEdit", canEdit)
        .add("sprintSupportEnabled", sprintSupportEnabled)
        .add("filter", filter)
        .add("boardAdmins", boardAdmins)
        .take();
}

} // namespace model::board_list

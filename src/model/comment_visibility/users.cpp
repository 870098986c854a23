/*
 * Reads one user of a project role and writes it back under the same eight keys. RolesModel uses
 * it as the element type of its "users" list.
 */
#include "model/comment_visibility/users.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Users Users::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Users");
    Users user;
    user.name = r.text("name");
    user.emailAddress = r.text("emailAddress");
    user.avatarUrl = r.text("avatarUrl");
    user.lastSession = r.text("lastSession");
    user.displayName = r.text("displayName");
    user.active = r.flag("active");
    user.key = r.text("key");
    // The check keeps an absent list as none; without it the member would be set even when the
    // answer has no such key.
    if (r.has("applicationRoleNames"))
        user.applicationRoleNames = r.textList("applicationRoleNames");
    return user;
}

// None for applicationRoleNames is passed on as a JSON null, not as an empty array.
boost::json::object Users::toJson() const
{
    return JsonWriter()
        .add("name", name)
        .add("emailAddress", emailAddress)
        .add("avatarUrl", avatarUrl)
        .add("lastSession", lastSession)
        .add("displayName", displayName)
        .add("active", active)
        .add("key", key)
        .add("applicationRoleNames", applicationRoleNames ? boost::json::value(JsonWriter::array(*applicationRoleNames))
                                                          : boost::json::value())
        .take();
}

} // namespace model

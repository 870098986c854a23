#include "model/author.h"

#include "model/json_reader.h"

namespace model {

Author Author::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Author");
    Author user;
    user.self = r.text("self");
    user.name = r.text("name");
    user.key = r.text("key");
    user.emailAddress = r.text("emailAddress");
    user.avatarUrls = r.record<AvatarUrls>("avatarUrls");
    user.displayName = r.text("displayName");
    user.active = r.flag("active");
    user.timeZone = r.text("timeZone");
    return user;
}

} // namespace model

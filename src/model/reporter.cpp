#include "model/reporter.h"

#include "model/json_reader.h"

namespace model {

Reporter Reporter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Reporter");
    Reporter user;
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

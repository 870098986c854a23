#include "model/voter.h"

#include "model/json_reader.h"

namespace model {

Voter Voter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Voter");
    if (!r.has("avatarUrls"))
        r.fail("avatarUrls", "an object");
    Voter user;
    user.self = r.text("self");
    user.key = r.textOrEmpty("key");
    user.accountId = r.text("accountId");
    user.name = r.textOrEmpty("name");
    user.avatarUrls = r.record<AvatarUrls>("avatarUrls");
    user.displayName = r.text("displayName");
    user.active = r.flag("active");
    return user;
}

QList<OptString> Voter::props() const
{
    return {self, key, name};
}

} // namespace model

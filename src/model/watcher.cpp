#include "model/watcher.h"

#include "model/json_reader.h"

namespace model {

Watcher::Watcher(const JiraUser &user, bool isWatching)
    : JiraUser(user)
    , isWatching(isWatching)
{
}

Watcher Watcher::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Watcher");
    if (!r.has("avatarUrls"))
        r.fail("avatarUrls", "an object");
    Watcher user;
    user.self = r.text("self");
    user.name = r.text("name");
    user.key = r.text("key");
    user.accountId = r.text("accountId");
    user.emailAddress = r.text("emailAddress");
    user.avatarUrls = r.record<AvatarUrls>("avatarUrls");
    user.displayName = r.text("displayName");
    user.active = r.flag("active");
    user.timeZone = r.text("timeZone");
    return user;
}

Watcher Watcher::copyWith(OptBool isWatching) const
{
    JiraUser user;
    user.key = key;
    user.name = name;
    user.self = self;
    user.emailAddress = emailAddress;
    user.avatarUrls = avatarUrls;
    user.displayName = displayName;
    user.accountId = accountId;
    user.active = active;
    user.timeZone = timeZone;
    return Watcher(user, isWatching.value_or(this->isWatching));
}

QList<OptString> Watcher::props() const
{
    return {self, name, key};
}

} // namespace model

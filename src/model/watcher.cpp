/*
 * Reads a watcher through the shared user reader and adds a watching flag, which does not come
 * from the JSON: a watcher just read has it false until copyWith or a caller sets it.
 */
#include "model/watcher.h"

#include "model/json_reader.h"
#include "model/user_reader.h"

namespace model {

Watcher::Watcher(const JiraUser &user, bool isWatching)
    : JiraUser(user)
    , isWatching(isWatching)
{
}

Watcher Watcher::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    Watcher user;
    UserReader::read(JsonReader(json, "Watcher"), user,
                     {{self}, {name}, {key}, {accountId}, {emailAddress},
                      {avatarUrls}, {displayName}, {active}, {timeZone}}, true);
    return user;
}

// Rebuilds the user from the same nine fields that fromJson reads, so a field added there has to
// be added here as well.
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
    // The parameter hides the member of the same name, hence `this->` for the fallback.
    return Watcher(user, isWatching.value_or(this->isWatching));
}

QList<OptString> Watcher::props() const
{
    return {self, name, key};
}

} // namespace model

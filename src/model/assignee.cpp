#include "model/assignee.h"

#include "model/json_reader.h"

namespace model {

namespace {

// Only a key missing altogether gives the empty text; a key holding null stays empty.
OptString textOrEmptyWhenMissing(const JsonReader &r, std::string_view key)
{
    return r.object().contains(key) ? r.text(key) : OptString(QString());
}

} // namespace

Assignee Assignee::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Assignee");
    Assignee user;
    user.self = r.text("self");
    user.name = textOrEmptyWhenMissing(r, "name");
    user.accountId = textOrEmptyWhenMissing(r, "accountId");
    user.key = textOrEmptyWhenMissing(r, "key");
    user.emailAddress = r.text("emailAddress");
    user.avatarUrls = r.record<AvatarUrls>("avatarUrls");
    user.displayName = r.text("displayName");
    user.active = r.flag("active");
    user.timeZone = r.text("timeZone");
    return user;
}

} // namespace model

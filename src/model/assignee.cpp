#include "model/assignee.h"

#include "model/json_reader.h"
#include "model/user_reader.h"

namespace model {

Assignee Assignee::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    // Only a key missing altogether gives the empty text; a key holding null stays empty.
    constexpr auto orEmpty = UserReader::Missing::EmptyTextWhenAbsent;
    Assignee user;
    UserReader::read(JsonReader(json, "Assignee"), user,
                     {{self}, {name, orEmpty}, {accountId, orEmpty}, {key, orEmpty}, {emailAddress},
                      {avatarUrls}, {displayName}, {active}, {timeZone}});
    return user;
}

} // namespace model

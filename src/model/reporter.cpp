/*
 * Reads a reporter by letting the shared UserReader fill the fields inherited from JiraUser.
 */
#include "model/reporter.h"

#include "model/json_reader.h"
#include "model/user_reader.h"

namespace model {

Reporter Reporter::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    Reporter user;
    // The list names the members to read; the account id is left out on purpose of the type.
    UserReader::read(JsonReader(json, "Reporter"), user,
                     {{self}, {name}, {key}, {emailAddress}, {avatarUrls}, {displayName}, {active}, {timeZone}});
    return user;
}

} // namespace model

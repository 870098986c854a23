/*
 * Reads a voter through the shared user reader and names the fields that identify one.
 */
#include "model/voter.h"

#include "model/json_reader.h"
#include "model/user_reader.h"

namespace model {

// The enumerators brought in here hide the inherited members of the same names, so `self` and
// `key` in the list are key names, not fields.
Voter Voter::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    constexpr auto orEmpty = UserReader::Missing::EmptyText;
    Voter user;
    UserReader::read(JsonReader(json, "Voter"), user,
                     {{self}, {key, orEmpty}, {accountId}, {name, orEmpty},
                      {avatarUrls}, {displayName}, {active}}, true);
    return user;
}

QList<OptString> Voter::props() const
{
    return {self, key, name};
}

} // namespace model

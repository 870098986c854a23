/*
 * Fills an author through the shared user reader, naming the fields to take.
 */
#include "model/author.h"

#include "model/json_reader.h"
#include "model/user_reader.h"

namespace model {

Author Author::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    Author user;
    // No field asks for the empty-text fallback, and accountId is not in the list.
    UserReader::read(JsonReader(json, "Author"), user,
                     {{self}, {name}, {key}, {emailAddress}, {avatarUrls}, {displayName}, {active}, {timeZone}});
    return user;
}

} // namespace model

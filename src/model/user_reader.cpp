/*
 * Fills a JiraUser from the keys a caller lists, so each kind of user can state its own keys and
 * rules for missing ones. A table maps each key name to its JSON text and, for text keys, to the
 * member it fills; avatar and active flag have readers of their own.
 */
#include "model/user_reader.h"

#include "model/json_reader.h"

#include <array>

namespace model {

namespace {

// Ties a JSON key to a pointer to member, which lets one line of code assign whichever text field
// is asked for.
struct KeyOf
{
    std::string_view json;
    /// The text field the key fills; avatarUrls and active have none.
    OptString JiraUser::*text;
};

// Indexed by UserReader::Name.
constexpr std::array<KeyOf, 10> kKeys = {{
    {"self", &JiraUser::self},
    {"key", &JiraUser::key},
    {"accountId", &JiraUser::accountId},
    {"name", &JiraUser::name},
    {"emailAddress", &JiraUser::emailAddress},
    {"picture", &JiraUser::picture},
    {"avatarUrls", nullptr},
    {"displayName", &JiraUser::displayName},
    {"active", nullptr},
    {"timeZone", &JiraUser::timeZone},
}};

// Picks the reader call for the missing-key rule. The return after the switch is reached only by a
// value outside the enumerators.
OptString readText(const JsonReader &r, std::string_view key, UserReader::Missing missing)
{
    switch (missing) {
    case UserReader::Missing::Empty:
        return r.text(key);
    case UserReader::Missing::EmptyText:
        return r.textOrEmpty(key);
    case UserReader::Missing::EmptyTextWhenAbsent:
        return r.textOrEmptyWhenAbsent(key);
    }
    return std::nullopt;
}

} // namespace

void UserReader::read(const JsonReader &r, JiraUser &user, std::initializer_list<Key> keys, bool avatarRequired)
{
    // Checked before the loop, so a user refused for this reason has had no field changed.
    if (avatarRequired && !r.has("avatarUrls"))
        r.fail("avatarUrls", "an object");
    for (const Key &key : keys) {
        // The enumerator's number is the index: `name` is 3 and gives the fourth entry. A new or
        // moved enumerator needs the same change in the table.
        const KeyOf &of = kKeys[std::size_t(key.name)];
        // The two entries with a null member pointer must be caught before the last branch, which
        // dereferences it.
        if (key.name == Name::avatarUrls)
            user.avatarUrls = r.record<AvatarUrls>(of.json);
        else if (key.name == Name::active)
            user.active = r.flag(of.json);
        else
            user.*of.text = readText(r, of.json, key.missing);
    }
}

} // namespace model

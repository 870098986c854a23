#pragma once

#include "model/jira_user.h"

#include <initializer_list>

namespace model {

class JsonReader;

/// Reads the keys of one user kind into a JiraUser. The kinds differ only in which of the user's
/// keys they read, in what order, and what a missing key gives.
class UserReader
{
public:
    /// What a key that is absent (or null) gives.
    enum class Missing {
        /// The field stays empty.
        Empty,
        /// The empty text, for a key absent or null.
        EmptyText,
        /// The empty text only for a key absent from the object altogether; null stays empty.
        EmptyTextWhenAbsent,
    };

    /// The user's keys, by their JSON names.
    enum class Name { self, key, accountId, name, emailAddress, picture, avatarUrls, displayName, active, timeZone };

    struct Key
    {
        Name name;
        Missing missing = Missing::Empty;
    };

    /// Reads `keys` in order into `user`. With
    /// `avatarRequired` a user without "avatarUrls" cannot be read.
    static void read(const JsonReader &r, JiraUser &user, std::initializer_list<Key> keys, bool avatarRequired = false);
};

} // namespace model

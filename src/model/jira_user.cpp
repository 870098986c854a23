/*
 * Reads, writes, copies and compares users. Equality and hash both build on the virtual props()
 * and the dynamic type, so a role that overrides props() changes both together. What is read and
 * what is written differ: toJson leaves out picture and isSelected.
 */
#include "model/jira_user.h"

#include "model/json_reader.h"
#include "model/user_reader.h"
#include "model/json_writer.h"

#include <QHashFunctions>

#include <typeinfo>

namespace model {

JiraUser JiraUser::fromJson(const boost::json::value &json)
{
    using enum UserReader::Name;
    JiraUser user;
    UserReader::read(JsonReader(json, "JiraUser"), user,
                     {{self}, {key}, {accountId}, {name}, {emailAddress},
                      {picture}, {avatarUrls}, {displayName}, {active}, {timeZone}});
    return user;
}

boost::json::object JiraUser::toJson() const
{
    return JsonWriter(9)
        .add("self", self)
        .add("key", key)
        .add("displayName", displayName)
        .add("accountId", accountId)
        .add("name", name)
        .add("emailAddress", emailAddress)
        .add("avatarUrls", avatarUrls)
        .add("active", active)
        .add("timeZone", timeZone)
        .take();
}

JiraUser JiraUser::copyWith(OptBool isSelected) const
{
    JiraUser copy(*this); // slices a role down to a plain user, as intended
    // An omitted argument keeps the mark already on this user; passing false stores false, so no
    // call resets it to unset.
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

JiraUser JiraUser::empty()
{
    // self stays unset, so this entry equals any other plain JiraUser without self, whatever its
    // name.
    JiraUser user;
    user.accountId = QStringLiteral("-1");
    user.name = QStringLiteral("-1");
    user.displayName = QStringLiteral("Unassigned");
    return user;
}

QList<OptString> JiraUser::props() const
{
    return {self};
}

bool JiraUser::operator==(const JiraUser &other) const
{
    return typeid(*this) == typeid(other) && props() == other.props();
}

std::size_t qHash(const JiraUser &user, std::size_t seed)
{
    seed = ::qHash(QLatin1String(typeid(user).name()), seed);
    // Multiplying by 31 makes the field order matter; an unset field adds 7 in place of a text.
    for (const OptString &prop : user.props())
        seed = prop ? ::qHash(*prop, seed) * 31u : seed * 31u + 7u;
    return seed;
}

} // namespace model

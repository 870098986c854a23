/*
 * Keeps the permissions answer as a map from key to Permission, writes it back and looks up single
 * keys.
 */
#include "model/permissions/user_permissions.h"

#include "model/json_reader.h"

namespace model {

UserPermissions UserPermissions::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "UserPermissions");
    const boost::json::value *value = r.find("permissions");
    if (!value)
        return UserPermissions{};
    // An object without members passes this check and gives an empty map, unlike an absent one,
    // which leaves the map unset.
    if (!value->is_object())
        r.fail("permissions", "an object");
    QMap<QString, Permission> permissions;
    for (const auto &entry : value->get_object())
        permissions.insert(JsonReader::toQString(entry.key()), Permission::fromJson(entry.value()));
    return UserPermissions{std::move(permissions)};
}

boost::json::object UserPermissions::toJson() const
{
    if (!permissions)
        return boost::json::object{{"permissions", nullptr}};
    boost::json::object all;
    // QMap iterates in key order, so the members are written sorted, whatever order they were read
    // in.
    for (auto it = permissions->cbegin(); it != permissions->cend(); ++it)
        all[it.key().toStdString()] = it.value().toJson();
    return boost::json::object{{"permissions", std::move(all)}};
}

std::optional<Permission> UserPermissions::permission(const QString &key) const
{
    // QMap::value would return a default Permission for an unknown key, hence the test first.
    if (!permissions || !permissions->contains(key))
        return std::nullopt;
    return permissions->value(key);
}

} // namespace model

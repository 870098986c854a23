/*
 * Reads one filter choice by walking its optional fields in a fixed order of preference. The
 * functions keep no state and share one helper, so a missing part and a missing field inside a
 * present part both lead to the next fallback.
 */
#include "screens/asset_management/objects_list_screen/value_rules.h"

using model::assets::entry::AttributeEntrie;

namespace value_rules {

namespace {

// A project without an id gives the same empty optional as no project at all, so serverValue moves
// on to the user key either way.
template <class Part, class Field>
std::optional<QString> fieldOf(const std::optional<Part> &part, Field field)
{
    return part ? (*part).*field : std::nullopt;
}

} // namespace

QString serverValue(const AttributeEntrie &entry)
{
    if (entry.value)
        return *entry.value;
    // A reference without its object ends here with an empty string; project, user and status are
    // not tried.
    if (entry.referencedType == true)
        return fieldOf(entry.referencedObject, &model::assets::entry::ReferencedObject::id).value_or(QString());
    return fieldOf(entry.project, &model::assets::entry::Project::id)
        .value_or(fieldOf(entry.user, &model::assets::entry::User::key)
                      .value_or(fieldOf(entry.status, &model::assets::entry::Status::id).value_or(QString())));
}

QString displayValue(const AttributeEntrie &entry)
{
    if (entry.displayValue)
        return *entry.displayValue;
    if (entry.referencedType == true)
        return fieldOf(entry.referencedObject, &model::assets::entry::ReferencedObject::name).value_or(QString());
    return fieldOf(entry.project, &model::assets::entry::Project::name)
        .value_or(fieldOf(entry.user, &model::assets::entry::User::displayName)
                      .value_or(fieldOf(entry.status, &model::assets::entry::Status::name).value_or(QString())));
}

bool isApplied(const AttributeEntrie &entry, const QStringList &applied)
{
    // serverValue stops at the first key found, but here all five count: an entry with value "5"
    // and status id "12" is applied for ["12"], though its server value is "5".
    const std::optional<QString> keys[] = {
        entry.value,
        fieldOf(entry.project, &model::assets::entry::Project::id),
        fieldOf(entry.status, &model::assets::entry::Status::id),
        fieldOf(entry.user, &model::assets::entry::User::key),
        fieldOf(entry.referencedObject, &model::assets::entry::ReferencedObject::id),
    };
    for (const std::optional<QString> &key : keys)
        if (key && applied.contains(*key))
            return true;
    return false;
}

QString iconOf(const AttributeEntrie &entry)
{
    if (entry.referencedObject && entry.referencedObject->avatar) {
        const auto &avatar = *entry.referencedObject->avatar;
        // An avatar with neither size falls through to the user's picture, then the project's.
        if (avatar.url48 || avatar.url72)
            return avatar.url48.value_or(avatar.url72.value_or(QString()));
    }
    return fieldOf(entry.user, &model::assets::entry::User::avatarUrl)
        .value_or(fieldOf(entry.project, &model::assets::entry::Project::avatarUrl).value_or(QString()));
}

} // namespace value_rules

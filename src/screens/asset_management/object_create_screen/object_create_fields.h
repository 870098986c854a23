#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/assets/details/attributes.h"
#include "model/assets/object_schema_attribute.h"
#include "network/extensions/assets/asset_endpoints.h"

#include <boost/json/object.hpp>

#include <optional>

class FieldSession;

/// The fields of the Assets create and edit form: one per attribute by its kind, with the
/// object's current values as defaults, and where each field searches its choices.
namespace object_create {

/// Where the form's searches go: the account and the form's workspace and schema.
struct SearchSite
{
    QString siteUrl;
    bool cloud = true;
    /// The account's login kind: a cookie session reaches the Assets gateway through the site.
    QString authenticationType;
    AssetOrigins origins;
    QString workspaceId;
    QString schemaId;
};

/// The attribute kinds by the `type` number.
enum AttributeKind { Default = 0, Reference = 1, User = 2, Group = 4, Project = 6, Status = 7 };

/// No limit (-1) or more than one value.
bool isMultiValued(const model::assets::ObjectSchemaAttribute &attribute);

/// The address the attribute's choices are searched at, ending where the sheet appends the
/// typed text; empty where the deployment offers no choices for it.
QString searchUrl(const model::assets::ObjectSchemaAttribute &attribute, const SearchSite &site);
/// The request body of the searches that are sent as a POST (objects and users); the sheet
/// adds "query". None for the others.
std::optional<boost::json::object> searchBody(const model::assets::ObjectSchemaAttribute &attribute);

/// The attribute's field, prefilled from `current` (the object's values of it, edit only);
/// none for a repository or unknown kind, which is neither shown nor sent.
FieldModelPtr fieldFor(const model::assets::ObjectSchemaAttribute &attribute,
                       const model::assets::details::Attributes *current, const SearchSite &site,
                       const FieldSession &session);

} // namespace object_create

#pragma once

#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/assets/asset_object.h"
#include "model/assets/details/object_details.h"
#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"
#include "screens/home_screen/home_page.h"

#include <QVariantMap>

#include <optional>

/// How the Assets screens name each other: the home pages they put in the shell, the
/// arguments of the pages they push, the home-page choices they store.
namespace asset_pages {

inline const QString objectDetails = QStringLiteral("objectDetails");
inline const QString objectCreate = QStringLiteral("objectCreate");
inline const QString guideTitle = QStringLiteral("Assets onboarding guide");
inline const QString guidePath =
    QStringLiteral("/software/jira/service-management/product-guide/tips-and-tricks/assets-cloud-get-started");

HomePage schemasPage();
HomePage typesPage(const QString &workspaceId, const model::assets::ObjectSchema &schema);
/// A new objects list each time: it comes with a component of its own.
HomePage objectsPage(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                     const std::optional<model::assets::SchemaObjecttype> &objectType, const QString &aql,
                     bool showBackButton);
/// The arguments of an objects list pushed as a page (from the global search section).
QVariantMap objectsPageArguments(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                                 const model::assets::SchemaObjecttype &objectType);

/// The object details page's arguments: the object, its schema (JSON texts) and the workspace.
QVariantMap objectDetailsArguments(const model::assets::AssetObject &object,
                                   const model::assets::ObjectSchema &schema, const QString &workspaceId);
/// The create page's arguments: the workspace and, when given, the schema and type (JSON texts).
QVariantMap objectCreateArguments(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                                  const std::optional<model::assets::SchemaObjecttype> &objectType);

/// "SingleSchema": the schema as its JSON text written once more as a JSON string.
HomePageSelectionValues typesSelection(const QString &workspaceId, const model::assets::ObjectSchema &schema);
/// "ObjectsList" with its inputs.
HomePageSelectionValues objectsSelection(const QString &workspaceId,
                                         const std::optional<model::assets::ObjectSchema> &schema,
                                         const std::optional<model::assets::SchemaObjecttype> &objectType,
                                         const QString &aql, bool showBackButton);

/// The object a scanned code names: the text after the first "assets/" up to the next one,
/// when that is one plain path segment; none otherwise.
std::optional<QString> qrReference(const QString &link);

/// The list form of an object read by its details, in the workspace it was looked up in when
/// it names none.
model::assets::AssetObject objectOf(const model::assets::details::ObjectDetails &details, const QString &workspaceId);

/// The schema among `schemas` with the id, else one that holds only the id.
model::assets::ObjectSchema schemaWithId(const QList<model::assets::ObjectSchema> &schemas,
                                         const std::optional<QString> &id);

/// Inputs that come as JSON texts: none for an empty or unreadable text.
std::optional<model::assets::ObjectSchema> schemaFrom(const QString &json);
std::optional<model::assets::SchemaObjecttype> objectTypeFrom(const QString &json);

} // namespace asset_pages

#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/assets/asset_object.h"
#include "model/assets/object_schema.h"
#include "model/assets/schema_objecttype.h"
#include "screens/asset_management/common_widgets/others_section.h"

#include <functional>
#include <optional>

struct AssetBrowseServices;

/// The pages every Assets list opens: an object's details, the create form, a found type's
/// objects, the guide, and the scan of an object's code. Owned by a screen's adapter: what
/// answers after the screen has gone opens nothing.
class AssetActions
{
public:
    /// The schema a scanned object opens in, by the schema id its type names.
    using SchemaLookup = std::function<model::assets::ObjectSchema(const std::optional<QString> &schemaId)>;

    explicit AssetActions(AssetBrowseServices &services);

    void openObject(const model::assets::AssetObject &object, const model::assets::ObjectSchema &schema,
                    const QString &workspaceId);
    void openCreate(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema = std::nullopt,
                    const std::optional<model::assets::SchemaObjecttype> &objectType = std::nullopt);
    /// A row of the global search section: an object (`objectRow` true) or an object type.
    void openSectionRow(const OthersSection &section, bool objectRow, int index);
    void openGuide();
    /// The AQL sheet over the home content: its Search shows the query's objects as the home
    /// content, inside the schema when one is given.
    void openAqlOverHome(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema);
    /// Scans a code and opens the object it names in the workspace; a code that names none, or
    /// an object the site does not give, is said in a toast.
    void scan(const QString &workspaceId, SchemaLookup schemaFor);

    int runningCount() const { return m_tasks.runningCount(); }

private:
    void toast(const QString &key, const QString &english);
    void pushDetails(const model::assets::AssetObject &object, const model::assets::ObjectSchema &schema,
                     const QString &workspaceId);

    AssetBrowseServices &m_services;
    OwnedTasks m_tasks;
};

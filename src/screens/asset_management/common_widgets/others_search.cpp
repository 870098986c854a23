/*
 * Asks the workspace for objects and object types matching a text and packs both answers into one
 * section, with failed lookups counted as empty. The calls object is held by reference, so it must
 * outlive the returned task.
 */
#include "screens/asset_management/common_widgets/others_search.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/common_widgets/found_list.h"

namespace CommonAssetsWidgets {

QCoro::Task<std::optional<OthersSection>> searchOthers(AssetApiCalls &calls, QString text, QString workspaceId,
                                                       std::optional<QList<model::assets::ObjectSchema>> schemas,
                                                       bool ownMatches)
{
    // Both requests start before the first await, so the second does not wait for the first.
    auto objectsTask = calls.rapidSearchObjects(text, workspaceId);
    auto typesTask = calls.rapidSearchObjecttypes(text, workspaceId);
    const QList<model::assets::AssetObject> objects = foundList(co_await std::move(objectsTask));
    const QList<model::assets::SchemaObjecttype> types = foundList(co_await std::move(typesTask));
    // When the list has matches of its own, an empty section is still returned, which viewOf draws
    // as "empty".
    if (!ownMatches && objects.isEmpty() && types.isEmpty())
        co_return std::nullopt;
    co_return getOthersSection(false, objects, types, std::move(schemas), std::move(workspaceId));
}

} // namespace CommonAssetsWidgets

#pragma once

#include "screens/asset_management/common_widgets/others_section.h"

#include <qcoro/qcorotask.h>

class AssetApiCalls;

namespace CommonAssetsWidgets {

/// The workspace-wide lookups a list's search runs beside its own matches, the objects and the
/// object types both asked at once (a failure finds nothing): the section of what they found,
/// with `schemas` to open its rows in; none when neither they nor the list (`ownMatches`) found
/// anything.
QCoro::Task<std::optional<OthersSection>> searchOthers(AssetApiCalls &calls, QString text, QString workspaceId,
                                                       std::optional<QList<model::assets::ObjectSchema>> schemas,
                                                       bool ownMatches);

} // namespace CommonAssetsWidgets

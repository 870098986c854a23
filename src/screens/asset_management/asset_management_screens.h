#pragma once

#include <QString>

class Navigator;

/// The Assets object pages: an object's details ("workspaceId", "object" and "schema" as JSON
/// texts) and its create and edit form ("workspaceId", "schema", "objectType", "object" and
/// "attributes" as JSON texts, "edit").
namespace asset_management_screens {

inline const QString objectDetailsScreen = QStringLiteral("objectDetails");
inline const QString objectCreateScreen = QStringLiteral("objectCreate");

void registerScreens(Navigator &navigator);

} // namespace asset_management_screens

/*
 * Binds the two object page names to their QML files by full resource path, so moving a file means
 * changing its path here.
 */
#include "screens/asset_management/asset_management_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace asset_management_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(objectDetailsScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/AssetManagement/object_details_screen/qml/ObjectDetailsScreen.qml")));
    navigator.registerScreen(objectCreateScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/AssetManagement/object_create_screen/qml/ObjectCreateScreen.qml")));
}

} // namespace asset_management_screens

/*
 * Maps the names of the Assets list screens and their two sheets to QML files in the resources.
 * AssetActions pushes the objects list by the same constant that is registered here, so the two
 * have to change together.
 */
#include "screens/asset_management/asset_browse_screens.h"

#include "core/navigation/navigator.h"
#include "screens/asset_management/objects_list_screen/aql_sheet.h"
#include "screens/asset_management/objects_list_screen/object_value_sheet.h"
#include "screens/home_screen/home_page.h"

#include <QUrl>

namespace asset_browse_screens {

namespace {

// path is relative to the Assets resource folder; building the URL does not check that the file
// exists.
QUrl qml(const char *path)
{
    return QUrl(QStringLiteral("qrc:/Trelliq/AssetManagement/") + QString::fromLatin1(path));
}

} // namespace

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(HomePageScreens::objectSchemaList,
                             qml("object_schemas_list_screen/qml/ObjectSchemaListScreen.qml"));
    navigator.registerScreen(HomePageScreens::objectTypesList,
                             qml("objecttypes_list_screen/qml/ObjecttypesListScreen.qml"));
    navigator.registerScreen(HomePageScreens::objectsList, qml("objects_list_screen/qml/ObjectsListScreen.qml"));
    navigator.registerScreen(aql_sheet::screenName, qml("objects_list_screen/qml/FilterSheetDialog.qml"));
    navigator.registerScreen(object_value_sheet::screenName, qml("objects_list_screen/qml/ObjectValueSheet.qml"));
}

} // namespace asset_browse_screens

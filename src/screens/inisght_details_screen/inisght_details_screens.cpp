/*
 * Binds the insightDetailsScreen name to its QML page; the path must match the compiled-in
 * resource exactly, or the page cannot load.
 */
#include "screens/inisght_details_screen/inisght_details_screens.h"

#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include <QUrl>

namespace inisght_details_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(insightDetailsScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/InsightDetails/qml/InisghtDetailsScreen.qml")));
}

} // namespace inisght_details_screens

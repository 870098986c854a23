/*
 * Ties the names of the releases screens and sheets to their QML files, so that the navigator can
 * open them by name.
 */
#include "screens/releases/releases_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace releases_screens {

void registerScreens(Navigator &navigator)
{
    // The file name is put behind a fixed resource folder unchanged, so it must match the
    // resource's spelling, case included.
    const auto qml = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/Trelliq/Releases/qml/") + QLatin1String(file));
    };
    navigator.registerScreen(screenName, qml("ReleasesScreen.qml"));
    navigator.registerScreen(issuesScreenName, qml("ReleaseIssuesScreen.qml"));
    navigator.registerScreen(statusSheetName, qml("StatusFilterSheet.qml"));
    navigator.registerScreen(actionsSheetName, qml("VersionActionsSheet.qml"));
    navigator.registerScreen(createSheetName, qml("CreateVersionSheet.qml"));
    navigator.registerScreen(editSheetName, qml("EditVersionSheet.qml"));
    navigator.registerScreen(releaseSheetName, qml("HotReleaseSheet.qml"));
}

} // namespace releases_screens

#include "screens/tempo_time_sheets_screen/tempo_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace tempo_screens {

QStringList awaited()
{
    return {logTime, planTime, submitTimesheets, tracker, listView, boardView};
}

void registerScreens(Navigator &navigator)
{
    const auto qml = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/Trelliq/TempoTimeSheets/qml/") + QString::fromLatin1(file));
    };
    navigator.registerScreen(menu, qml("TempoScreen.qml"));
    navigator.registerScreen(timesheets, qml("TempoTimeSheetsScreen.qml"));
    navigator.registerScreen(authenticate, qml("TempoCloudAuthenticateScreen.qml"));
    navigator.registerScreen(generateToken, qml("TempoGenerateCloudTokenScreen.qml"));
    navigator.registerScreen(trackers, qml("TempoTrackersListScreen.qml"));
    navigator.registerScreen(logTime, qml("LogTempoTimeScreen.qml"));
    navigator.registerScreen(tracker, qml("TrackerTempoScreen.qml"));
    navigator.registerScreen(moveWorklog, qml("TempoMoveWorklogScreen.qml"));
}

} // namespace tempo_screens

/*
 * Ties the Tempo screen names to their QML pages in the Qt resources. registerScreens() hands each
 * name and its page address to the navigator, so it has to run before code pushes one of these
 * names or asks for its source.
 */
#include "screens/tempo_time_sheets_screen/tempo_screens.h"

#include "core/navigation/navigator.h"
#include "screens/home_screen/home_page.h"

#include <QUrl>

namespace tempo_screens {

QStringList awaited()
{
    // Each of these names is also registered below, so a name changed here must still match there.
    return {logTime, planTime, submitTimesheets, tracker, listView, boardView, moveWorklog};
}

void registerScreens(Navigator &navigator)
{
    // Puts the module's resource prefix before a relative path: "qml/TempoScreen.qml" becomes
    // "qrc:/Trelliq/TempoTimeSheets/qml/TempoScreen.qml". Paths are read as Latin-1.
    const auto qml = [](const char *path) {
        return QUrl(QStringLiteral("qrc:/Trelliq/TempoTimeSheets/") + QString::fromLatin1(path));
    };
    navigator.registerScreen(menu, qml("qml/TempoScreen.qml"));
    navigator.registerScreen(timesheets, qml("qml/TempoTimeSheetsScreen.qml"));
    navigator.registerScreen(authenticate, qml("qml/TempoCloudAuthenticateScreen.qml"));
    navigator.registerScreen(generateToken, qml("qml/TempoGenerateCloudTokenScreen.qml"));
    navigator.registerScreen(trackers, qml("qml/TempoTrackersListScreen.qml"));
    // The board and list views are looked up by name by the timesheet frame too, which shows them
    // as its body.
    navigator.registerScreen(boardView, qml("board_view/qml/TempoTimesheetsBoardViewScreen.qml"));
    navigator.registerScreen(listView, qml("list_view/qml/TempoTimesheetsListViewScreen.qml"));
    navigator.registerScreen(submitTimesheets, qml("submit/qml/SubmitTempoTimesheetViewScreen.qml"));
    navigator.registerScreen(submitForm, qml("submit/qml/SubmitTempoTimesheetScreen.qml"));
    navigator.registerScreen(submitDay, qml("submit/qml/SubmitTempoTimesheetsWorklogs.qml"));
    navigator.registerScreen(logTime, qml("qml/LogTempoTimeScreen.qml"));
    // A paused tracker leaves an empty form as the home page, with nothing to go back to.
    navigator.registerScreen(HomePageScreens::logTempoTime, qml("qml/LogTempoTimeScreen.qml"),
                             {{QStringLiteral("homePage"), true}});
    navigator.registerScreen(tracker, qml("qml/TrackerTempoScreen.qml"));
    navigator.registerScreen(moveWorklog, qml("qml/TempoMoveWorklogScreen.qml"));
    navigator.registerScreen(planTime, qml("qml/PlanTempoTimeScreen.qml"));
}

} // namespace tempo_screens

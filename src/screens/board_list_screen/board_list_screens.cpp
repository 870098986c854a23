/*
 * Ties the board list's screen name and its filter sheet's name to their QML files; the sheet's
 * name is the constant BoardsScreenAdapter opens it by, so the two cannot differ.
 */
#include "screens/board_list_screen/board_list_screens.h"

#include "core/navigation/navigator.h"
#include "screens/board_list_screen/view/boards_screen_adapter.h"

#include <QUrl>

namespace board_list_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/BoardListScreen/qml/BoardsScreen.qml")));
    navigator.registerScreen(BoardsScreenAdapter::filterSheetName,
                             QUrl(QStringLiteral("qrc:/Trelliq/BoardListScreen/qml/FilterBoardsBottomSheets.qml")));
}

} // namespace board_list_screens

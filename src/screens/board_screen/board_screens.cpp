/*
 * Registers the board screen and the quick-filter sheet with their QML files and builds the
 * arguments with which a board is opened.
 */
#include "screens/board_screen/board_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace board_screens {

QVariantMap argumentsFor(const model::Board &board)
{
    // Missing values still get their key: an absent id becomes -1, an absent name or type an empty
    // string.
    return {{QStringLiteral("boardId"), board.id.value_or(-1)},
            {QStringLiteral("name"), board.name.value_or(QString())},
            {QStringLiteral("type"), board.type.value_or(QString())}};
}

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(boardScreen, QUrl(QStringLiteral("qrc:/Trelliq/BoardScreen/active_boards/qml/BoardViewScreen.qml")));
    navigator.registerScreen(filterSheet, QUrl(QStringLiteral("qrc:/Trelliq/BoardScreen/dialogs/qml/BoardFilterBottomSheet.qml")));
}

} // namespace board_screens

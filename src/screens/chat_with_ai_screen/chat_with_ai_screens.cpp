/*
 * Ties the AI chat's screen name to its QML file, so the navigator can open it by name.
 */
#include "screens/chat_with_ai_screen/chat_with_ai_screens.h"

#include "app_util/common_functions.h"
#include "core/navigation/navigator.h"

#include <QUrl>

void registerChatWithAiScreens(Navigator &navigator)
{
    navigator.registerScreen(CommonFunctions::chatAIScreenName,
                             QUrl(QStringLiteral("qrc:/Trelliq/ChatWithAi/qml/ChatWithAiScreen.qml")));
}

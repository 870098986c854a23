#pragma once

#include "network/web_socket_manager/lumeq_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_services.h"

#include <QString>

#include <functional>

class Dialogs;
class Navigator;
class Toasts;
class UrlOpener;

/// What the chat screen works with; each opening makes its own component
/// over `chat` and, on Cloud accounts, its own socket service.
struct ChatWithAiScreenServices
{
    ChatWithAiServices chat;
    /// A connecting service for the active account.
    std::function<LumeqServicePtr()> webSocket;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    UrlOpener &urls;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// The AI assistant's page of the documentation.
    QString helpPageUrl;
};

#pragma once

#include <QString>
#include <QStringList>

#include <variant>

struct ChatInitial
{
    bool operator==(const ChatInitial &) const = default;
};

/// An answer is streaming: `messages` ends with its prompt.
struct ChatStreamingMessage
{
    QStringList messages;
    QString streamingText;
    bool isStreaming = true;
    bool operator==(const ChatStreamingMessage &) const = default;
};

/// The conversation at rest: prompts at even positions, each answer after its prompt.
struct ChatMessageReceived
{
    QStringList messages;
    bool operator==(const ChatMessageReceived &) const = default;
};

struct ChatErrorState
{
    QString message;
    bool operator==(const ChatErrorState &) const = default;
};

using ChatWithAiState = std::variant<ChatInitial, ChatStreamingMessage, ChatMessageReceived, ChatErrorState>;

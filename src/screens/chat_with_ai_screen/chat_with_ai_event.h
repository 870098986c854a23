#pragma once

#include <QString>

#include <optional>
#include <variant>

/// What the chat needs of its issue to write an answer back.
struct ChatIssue
{
    QString issueKey;
    /// The description as loaded; none when the issue has none.
    std::optional<QString> description;
    bool operator==(const ChatIssue &) const = default;
};

/// Sent once when the chat opens.
struct ChatInitialEvent
{
    bool operator==(const ChatInitialEvent &) const = default;
};

/// A prompt: `prompt` goes to the AI, `displayText` into the conversation.
struct SendMessageEvent
{
    QString prompt;
    QString displayText;
    bool operator==(const SendMessageEvent &) const = default;
};

/// The user stopped the streaming answer; `streamedText` is what was shown.
struct StopMessageEvent
{
    QString streamedText;
    bool operator==(const StopMessageEvent &) const = default;
};

struct ClearChatEvent
{
    bool operator==(const ClearChatEvent &) const = default;
};

/// An error text of the socket, shown through the error state.
struct ChatErrorEvent
{
    QString message;
    bool operator==(const ChatErrorEvent &) const = default;
};

/// A new answer for the answer at `index` of the conversation.
struct RegenerateMessageEvent
{
    int index = 0;
    bool operator==(const RegenerateMessageEvent &) const = default;
};

/// An answer becomes a comment on the issue.
struct AddCommentEvent
{
    ChatIssue issue;
    QString text;
    bool isInternal = false;
    bool operator==(const AddCommentEvent &) const = default;
};

/// An answer replaces (or with `append`, follows) the issue's description.
struct EditDescriptionEvent
{
    ChatIssue issue;
    QString text;
    bool append = false;
    bool operator==(const EditDescriptionEvent &) const = default;
};

using ChatWithAiEvent = std::variant<ChatInitialEvent, SendMessageEvent, StopMessageEvent, ClearChatEvent,
                                     ChatErrorEvent, RegenerateMessageEvent, AddCommentEvent, EditDescriptionEvent>;

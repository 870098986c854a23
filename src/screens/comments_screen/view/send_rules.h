#pragma once

#include <QString>

#include <optional>

/// What the composer hands over when the user sends: the text as Jira wiki markup, the
/// chosen visibility, whether the composer is the service-desk one and the reply-to-customer
/// choice.
struct ComposerSend
{
    QString markup;
    /// The document's plain text, to tell a blank one.
    QString plainText;
    QString visibilityValue;
    bool isServiceDesk = false;
    bool replyToCustomer = false;
};

/// The comment a send makes: internal and visibility as Jira takes them.
struct CommentToSend
{
    QString body;
    bool isInternal = false;
    /// Empty for no restriction.
    QString visibility;
    bool operator==(const CommentToSend &) const = default;
};

namespace send_rules {

/// None for a blank document (the composer then shows its alert). A service-desk comment is
/// internal unless it replies to the customer and never carries a visibility; any other
/// carries the chosen role.
std::optional<CommentToSend> commentFor(const ComposerSend &send);
/// The composer's visibility after a send: a software composer starts the next comment for
/// all users, the service-desk one keeps its own.
std::optional<QString> visibilityAfterSend(const ComposerSend &send, const std::optional<QString> &current);
/// An edit: the service-desk page decides internal by the reply choice; any other keeps the
/// comment's own internal flag.
CommentToSend editFor(const ComposerSend &send, bool commentIsInternal);

} // namespace send_rules

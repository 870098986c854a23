#include "screens/comments_screen/view/send_rules.h"

namespace send_rules {

namespace {
QString restriction(const QString &visibility)
{
    return visibility == u"All Users" ? QString() : visibility;
}

/// The markup without the line breaks that end it. Jira draws none of them, and its HTML
/// read back into the editor ends in a line break of its own: sent with them, a comment's
/// markup would change on every save, the blank line before the signature first.
QString withoutClosingLineBreaks(QString markup)
{
    while (markup.endsWith(QLatin1Char('\n')))
        markup.chop(1);
    return markup;
}
} // namespace

std::optional<CommentToSend> commentFor(const ComposerSend &send)
{
    if (send.plainText.trimmed().isEmpty())
        return std::nullopt;
    const QString body = withoutClosingLineBreaks(send.markup);
    if (send.isServiceDesk)
        return CommentToSend{body, !send.replyToCustomer, QString()};
    return CommentToSend{body, false, restriction(send.visibilityValue)};
}

std::optional<QString> visibilityAfterSend(const ComposerSend &send, const std::optional<QString> &current)
{
    return send.isServiceDesk ? current : std::optional<QString>(QStringLiteral("All Users"));
}

CommentToSend editFor(const ComposerSend &send, bool commentIsInternal)
{
    const QString body = withoutClosingLineBreaks(send.markup);
    if (send.isServiceDesk)
        return CommentToSend{body, !send.replyToCustomer, QString()};
    return CommentToSend{body, commentIsInternal, restriction(send.visibilityValue)};
}

} // namespace send_rules

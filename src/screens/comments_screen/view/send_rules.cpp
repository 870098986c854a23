#include "screens/comments_screen/view/send_rules.h"

namespace send_rules {

namespace {
QString restriction(const QString &visibility)
{
    return visibility == u"All Users" ? QString() : visibility;
}
} // namespace

std::optional<CommentToSend> commentFor(const ComposerSend &send)
{
    if (send.plainText.trimmed().isEmpty())
        return std::nullopt;
    if (send.isServiceDesk)
        return CommentToSend{send.markup, !send.replyToCustomer, QString()};
    return CommentToSend{send.markup, false, restriction(send.visibilityValue)};
}

std::optional<QString> visibilityAfterSend(const ComposerSend &send, const std::optional<QString> &current)
{
    return send.isServiceDesk ? current : std::optional<QString>(QStringLiteral("All Users"));
}

CommentToSend editFor(const ComposerSend &send, bool commentIsInternal)
{
    if (send.isServiceDesk)
        return CommentToSend{send.markup, !send.replyToCustomer, QString()};
    return CommentToSend{send.markup, commentIsInternal, restriction(send.visibilityValue)};
}

} // namespace send_rules

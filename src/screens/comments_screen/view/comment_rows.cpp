/*
 * Turns Jira's comment records into the rows the list shows. Creation times are parsed for
 * sorting, names are shortened, and the service-desk property and the restriction are reduced to
 * flags and one label. A row can then be turned back into the model the composer edits, with the
 * row's own label and flags.
 */
#include "screens/comments_screen/view/comment_rows.h"

#include <QRegularExpression>

#include <algorithm>

namespace comment_rows {

QDateTime parseCreated(const QString &text)
{
    // Qt reads offsets only with a colon; Jira writes "+0100".
    static const QRegularExpression compactOffset(QStringLiteral("([+-]\\d{2})(\\d{2})$"));
    // "2024-03-04T09:15:27.000+0100" ends in "+01:00" afterwards; an offset that already has its
    // colon doesn't match and stays as it is.
    QString withColon = text;
    withColon.replace(compactOffset, QStringLiteral("\\1:\\2"));
    return QDateTime::fromString(withColon, Qt::ISODateWithMs);
}

QString truncateString(const QString &text)
{
    // 25 characters stay whole, while 26 become 28: the first 25 and three dots.
    return text.size() > 25 ? text.left(25) + QStringLiteral("...") : text;
}

bool isInternal(const model::comment_list::CommentList &comment, const std::optional<QString> &projectTypeKey)
{
    // A missing project type compares unequal too, so such a comment counts as public.
    if (projectTypeKey != u"service_desk" || !comment.properties)
        return false;
    return std::any_of(comment.properties->cbegin(), comment.properties->cend(), [](const auto &property) {
        return property.key == u"sd.public.comment" && property.value && property.value->internal.is_bool()
            && property.value->internal.get_bool();
    });
}

std::optional<QString> visibilityValue(const model::comment_list::CommentList &comment,
                                       const std::optional<QString> &projectTypeKey, const QString &internalLabel)
{
    // A restriction that carries no value falls through to the internal check.
    if (comment.visibility && comment.visibility->value)
        return comment.visibility->value;
    if (isInternal(comment, projectTypeKey))
        return internalLabel;
    return std::nullopt;
}

QList<CommentRow> rows(const QList<model::comment_list::CommentList> &comments,
                       const std::optional<QString> &projectTypeKey, const std::optional<QString> &editedId,
                       const QString &internalLabel)
{
    // Sorting works on a copy, because the records are shared with the bloc's state and must keep
    // Jira's order there.
    QList<model::comment_list::CommentList> sorted = comments;
    const auto createdOf = [](const model::comment_list::CommentList &comment) {
        return parseCreated(comment.created.value_or(QString())).toMSecsSinceEpoch();
    };
    // The stable sort keeps comments with the same creation time in the order Jira sent them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto &a, const auto &b) { return createdOf(a) < createdOf(b); });
    QList<CommentRow> list;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const auto &comment = sorted[i];
        CommentRow row;
        if (comment.author) {
            row.displayName = truncateString(comment.author->displayName.value_or(QString()));
            if (comment.author->avatarUrls)
                row.avatarUrl = comment.author->avatarUrls->x48.value_or(QString());
        }
        row.created = comment.created.value_or(QString());
        row.showDivider = i != sorted.size() - 1;
        row.isRestricted = comment.visibility.has_value();
        row.isInternal = isInternal(comment, projectTypeKey);
        row.renderedBody = comment.renderedBody.value_or(QString());
        row.commentId = comment.id.value_or(QString());
        row.visibilityValue = visibilityValue(comment, projectTypeKey, internalLabel);
        // Without an edited id no row is marked, even one whose own id is missing and so reads as
        // empty.
        row.isBeingEdited = editedId && *editedId == row.commentId;
        list.append(row);
    }
    return list;
}

} // namespace comment_rows

EditModeModel CommentRow::editModel(const QString &issueKey, const std::optional<QString> &projectTypeKey) const
{
    return EditModeModel{renderedBody, issueKey, commentId, projectTypeKey, isRestricted, visibilityValue, isInternal};
}

#pragma once

#include "model/comment_list/comment_list.h"
#include "screens/comments_screen/bloc/edit_mode_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// What one row of the comments list shows of a comment.
struct CommentRow
{
    QString avatarUrl;
    QString displayName;
    QString created;
    bool showDivider = false;
    bool isRestricted = false;
    bool isInternal = false;
    QString renderedBody;
    QString commentId;
    /// The label beside the date: the restriction's value or the internal-note label.
    std::optional<QString> visibilityValue;
    bool isBeingEdited = false;

    bool operator==(const CommentRow &) const = default;
    /// The comment the composer edits when this row's edit entry is chosen.
    EditModeModel editModel(const QString &issueKey, const std::optional<QString> &projectTypeKey) const;
};

namespace comment_rows {

/// A time as Jira writes it ("2024-03-04T09:15:27.000+0100"); invalid when it is none.
QDateTime parseCreated(const QString &text);

/// A display name longer than 25 characters cut to its first 25 and "...".
QString truncateString(const QString &text);

/// A service-desk comment whose "sd.public.comment" property says internal is exactly true.
/// A comment without that property, or with an empty property list, is public.
bool isInternal(const model::comment_list::CommentList &comment, const std::optional<QString> &projectTypeKey);

/// The label a row shows: the restriction's value first, else the internal-note label.
std::optional<QString> visibilityValue(const model::comment_list::CommentList &comment,
                                       const std::optional<QString> &projectTypeKey, const QString &internalLabel);

/// The rows, newest last as in a conversation; the divider closes every row but the newest.
/// `editedId` is the comment in edit mode, if any.
QList<CommentRow> rows(const QList<model::comment_list::CommentList> &comments,
                       const std::optional<QString> &projectTypeKey, const std::optional<QString> &editedId,
                       const QString &internalLabel);

} // namespace comment_rows

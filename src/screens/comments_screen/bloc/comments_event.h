#pragma once

#include "screens/comments_screen/bloc/edit_mode_model.h"

#include <QString>

#include <optional>
#include <variant>

namespace comments {

struct RequestComments
{
    QString issueKey;
};

/// A new comment; once Jira has taken it the bloc names its `sender` in commentAdded().
struct AddComment
{
    QString issueKey;
    /// Jira wiki markup.
    QString body;
    bool isInternal = false;
    /// A role name; empty (or "All Users") for no restriction.
    QString visibilityValue;
    /// From CommentsBloc::newSender(); 0 for a sender that listens for nothing.
    quint64 sender = 0;
};

struct EditComment
{
    QString issueKey;
    QString commentId;
    QString body;
    bool isInternal = false;
    QString visibilityValue;
};

struct DeleteComment
{
    QString issueKey;
    QString commentId;
};

/// Enters edit mode for the model's comment, or leaves it (no model).
struct SetEditMode
{
    bool isEditMode = false;
    std::optional<EditModeModel> editModeModel;
};

using CommentsEvent = std::variant<RequestComments, DeleteComment, SetEditMode, EditComment, AddComment>;

} // namespace comments

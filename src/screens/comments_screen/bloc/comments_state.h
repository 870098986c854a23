#pragma once

#include "model/comment_list/comment_list.h"
#include "screens/comments_screen/bloc/edit_mode_model.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace comments {

using CommentRecords = std::shared_ptr<const QList<model::comment_list::CommentList>>;

// Every state the component emits reaches its listeners, even one with the content of the
// current state: each carries the number of its emission, and states compare by it alone.

struct CommentsInitial
{
    quint64 emission = 0;
    bool operator==(const CommentsInitial &other) const { return emission == other.emission; }
};

/// A request of the component runs.
struct LoadComments
{
    quint64 emission = 0;
    bool operator==(const LoadComments &other) const { return emission == other.emission; }
};

struct CommentsLoaded
{
    /// The issue the comments belong to.
    QString issueKey;
    /// In Jira's order; the list sorts them for showing.
    CommentRecords comments;
    bool isEditMode = false;
    /// Kept when edit mode is left.
    std::optional<EditModeModel> editModeModel;
    quint64 emission = 0;

    /// The same comments with the edit mode given; without a model the old one stays.
    CommentsLoaded copyWith(std::optional<EditModeModel> model, bool editMode) const;
    bool operator==(const CommentsLoaded &other) const { return emission == other.emission; }
};

struct ErrorLoadingComments
{
    QString message;
    quint64 emission = 0;
    bool operator==(const ErrorLoadingComments &other) const { return emission == other.emission; }
};

using CommentsState = std::variant<CommentsInitial, LoadComments, CommentsLoaded, ErrorLoadingComments>;

} // namespace comments

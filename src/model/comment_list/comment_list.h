#pragma once

#include "model/comment_list/properties.h"
#include "model/comment_list/update_author.h"
#include "model/comment_list/visibility.h"

#include <QList>

namespace model::comment_list {

/// One comment as Jira answers it.
struct CommentList
{
    OptString self;
    OptString id;
    std::optional<CommentAuthor> author;
    /// Jira wiki markup.
    OptString body;
    /// The body as Jira rendered it (HTML).
    OptString renderedBody;
    std::optional<UpdateAuthor> updateAuthor;
    OptString created;
    OptString updated;
    /// None for a comment everyone may see.
    std::optional<Visibility> visibility;
    /// None when the answer has no "properties"; an empty list when it has an empty one.
    std::optional<QList<Properties>> properties;

    static CommentList fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::comment_list

#pragma once

#include <QString>

#include <optional>

/// The comment resources (REST version 2 on every deployment).
enum class CommentsEndpoints { getComments, deleteComment, editComment, getAllVisibility, getCannedResponse, addComment };

struct CommentsEndpointValues
{
    std::optional<QString> id;
    std::optional<QString> query;
};

/// The project key of an issue key: the part before its first "-".
QString projectKeyOf(const QString &issueKey);

QString getStringPresentation(CommentsEndpoints endpoint, const QString &baseUrl, const QString &issueKey,
                              const CommentsEndpointValues &values = {});

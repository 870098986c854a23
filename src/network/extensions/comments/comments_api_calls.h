#pragma once

#include "model/canned_responses/canned_response.h"
#include "model/comment_list/comment_list.h"
#include "model/comment_visibility/roles_model.h"
#include "network/app_service/api_failure.h"
#include "network/extensions/response_or_failure.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <functional>
#include <optional>

class ApiService;

/// A new comment refused for its visibility level, with Jira's own text.
class CommentLevelRefusal : public ApiException
{
public:
    using ApiException::ApiException;
};

/// Lists, adds, edits and deletes the comments of an issue, reads the roles a
/// comment can be restricted to and the service-desk canned responses. Calls
/// that fail throw ApiException with the text the caller shows.
class CommentsApiCalls
{
public:
    /// The active account's comment signature.
    using SignatureSource = std::function<QString()>;

    CommentsApiCalls(ApiService &api, SignatureSource signature);

    /// The comment objects of the issue.
    QCoro::Task<std::optional<QList<model::comment_list::CommentList>>> getAllComments(QString issueKey);
    /// Posts a new comment with the signature; gives the new comment. Fails
    /// with CommentLevelRefusal holding the server's text for a rejected
    /// visibility level, else with "Failed to add Comment.".
    QCoro::Task<std::optional<model::comment_list::CommentList>> addAComment(std::optional<bool> internal,
                                                                             QString issueKey, QString text,
                                                                             QString className = {},
                                                                             QString value = {});
    QCoro::Task<std::optional<model::comment_list::CommentList>> editComment(QString commentId,
                                                                             std::optional<bool> internal,
                                                                             QString issueKey, QString text,
                                                                             QString visibility);
    QCoro::Task<std::optional<bool>> deleteComment(QString commentId, QString issueKey);
    /// The project roles of the issue's project ("roles" entries).
    QCoro::Task<QList<model::RolesModel>> getAllVisibility(QString issueKey);
    /// The canned responses of the issue's project matching the query.
    QCoro::Task<QList<model::CannedResponse>> getCannedResponse(QString issueKey, QString query);

    /// The comment body: the text (with the signature for a new comment), the
    /// service-desk internal flag and the visibility restriction.
    static boost::json::object commentBody(const QString &text, const std::optional<QString> &signature,
                                           std::optional<bool> internal, const QString &visibility);

private:
    /// GET with both callbacks handing over what they are given.
    QCoro::Task<std::optional<ResponseOrFailure>> anyAnswer(QString target);

    ApiService &m_api;
    SignatureSource m_signature;
};

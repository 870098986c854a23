#pragma once

#include "model/advanced_search/advanced_search_field.h"
#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"
#include "model/comment_list/comment_list.h"
#include "model/comment_visibility/roles_model.h"
#include "model/jira_user.h"

#include <QString>

#include <QCoroTask>


#include <optional>

class AdvancedSearchApiCalls;
class CommentsApiCalls;
class ProfileApiCalls;

/// What the comment, visibility, advanced-search and profile components ask of
/// the REST families. It forwards each call and hands its result back; a
/// failure of the call is its failure.
class JiraRepositories
{
public:
    JiraRepositories(CommentsApiCalls &comments, AdvancedSearchApiCalls &advancedSearch, ProfileApiCalls &profile);

    QCoro::Task<std::optional<QList<model::comment_list::CommentList>>> getAllComments(QString issueKey);
    QCoro::Task<std::optional<model::comment_list::CommentList>> addAComment(QString issueKey, QString text,
                                                                             std::optional<bool> internal,
                                                                             QString visibility);
    QCoro::Task<std::optional<model::comment_list::CommentList>> editComment(QString issueKey, QString commentId,
                                                                             QString text,
                                                                             std::optional<bool> internal,
                                                                             QString visibility);
    QCoro::Task<std::optional<bool>> deleteComment(QString commentId, QString issueKey);
    /// The project roles a comment of the issue can be restricted to.
    QCoro::Task<QList<model::RolesModel>> getAllVisibility(QString issueKey);

    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchField>>> getAdvancedSearchByOrder();
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchStatus>>> getAdvancedSearchStatus();
    /// The issue types, the first of each name only, in their order.
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchType>>> getAdvancedSearchType();
    QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchProject>>> getAdvancedSearchProject();

    QCoro::Task<std::optional<model::JiraUser>> updateUserSignature(QString signature);
    QCoro::Task<std::optional<model::JiraUser>> updateUserInfo(QString emailAddress, QString displayName,
                                                               QString password);

    /// Keeps the first issue type of each name (exact comparison), in place.
    static QList<model::advanced_search::AdvancedSearchType> firstOfEachName(
        const QList<model::advanced_search::AdvancedSearchType> &issueTypes);

private:
    CommentsApiCalls &m_comments;
    AdvancedSearchApiCalls &m_advancedSearch;
    ProfileApiCalls &m_profile;
};

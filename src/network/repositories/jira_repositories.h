#pragma once

#include "model/comment_visibility/roles_model.h"
#include "model/jira_user.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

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

    QCoro::Task<std::optional<boost::json::array>> getAllComments(QString issueKey);
    QCoro::Task<std::optional<boost::json::value>> addAComment(QString issueKey, QString text, std::optional<bool> internal,
                                                               QString visibility);
    QCoro::Task<std::optional<boost::json::value>> editComment(QString issueKey, QString commentId, QString text,
                                                               std::optional<bool> internal, QString visibility);
    QCoro::Task<std::optional<bool>> deleteComment(QString commentId, QString issueKey);
    /// The project roles a comment of the issue can be restricted to.
    QCoro::Task<QList<model::RolesModel>> getAllVisibility(QString issueKey);

    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchByOrder();
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchStatus();
    /// The issue types, the first of each name only, in their order.
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchType();
    QCoro::Task<std::optional<boost::json::array>> getAdvancedSearchProject();

    QCoro::Task<std::optional<model::JiraUser>> updateUserSignature(QString signature);
    QCoro::Task<std::optional<model::JiraUser>> updateUserInfo(QString emailAddress, QString displayName,
                                                               QString password);

    /// Keeps the first issue type of each name (exact comparison), in place.
    static boost::json::array firstOfEachName(const boost::json::array &issueTypes);

private:
    CommentsApiCalls &m_comments;
    AdvancedSearchApiCalls &m_advancedSearch;
    ProfileApiCalls &m_profile;
};

#include "network/repositories/jira_repositories.h"

#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"

#include <boost/json.hpp>

#include <QSet>

JiraRepositories::JiraRepositories(CommentsApiCalls &comments, AdvancedSearchApiCalls &advancedSearch,
                                   ProfileApiCalls &profile)
    : m_comments(comments)
    , m_advancedSearch(advancedSearch)
    , m_profile(profile)
{
}

QList<model::advanced_search::AdvancedSearchType> JiraRepositories::firstOfEachName(
    const QList<model::advanced_search::AdvancedSearchType> &issueTypes)
{
    QList<model::advanced_search::AdvancedSearchType> kept;
    QSet<QString> names;
    for (const auto &type : issueTypes) {
        // A type without a name has nothing to be a duplicate of.
        if (type.name) {
            if (names.contains(*type.name))
                continue;
            names.insert(*type.name);
        }
        kept.append(type);
    }
    return kept;
}

QCoro::Task<std::optional<QList<model::comment_list::CommentList>>> JiraRepositories::getAllComments(QString issueKey)
{
    return m_comments.getAllComments(std::move(issueKey));
}

QCoro::Task<std::optional<model::comment_list::CommentList>> JiraRepositories::addAComment(
    QString issueKey, QString text, std::optional<bool> internal, QString visibility)
{
    return m_comments.addAComment(internal, std::move(issueKey), std::move(text), QString(), std::move(visibility));
}

QCoro::Task<std::optional<model::comment_list::CommentList>> JiraRepositories::editComment(
    QString issueKey, QString commentId, QString text, std::optional<bool> internal, QString visibility)
{
    return m_comments.editComment(std::move(commentId), internal, std::move(issueKey), std::move(text),
                                  std::move(visibility));
}

QCoro::Task<std::optional<bool>> JiraRepositories::deleteComment(QString commentId, QString issueKey)
{
    return m_comments.deleteComment(std::move(commentId), std::move(issueKey));
}

QCoro::Task<QList<model::RolesModel>> JiraRepositories::getAllVisibility(QString issueKey)
{
    return m_comments.getAllVisibility(std::move(issueKey));
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchField>>>
JiraRepositories::getAdvancedSearchByOrder()
{
    return m_advancedSearch.getAdvancedSearchByOrder();
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchStatus>>>
JiraRepositories::getAdvancedSearchStatus()
{
    return m_advancedSearch.getAdvancedSearchStatus();
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchType>>>
JiraRepositories::getAdvancedSearchType()
{
    auto types = co_await m_advancedSearch.getAdvancedSearchType();
    if (!types)
        co_return std::nullopt;
    co_return firstOfEachName(*types);
}

QCoro::Task<std::optional<QList<model::advanced_search::AdvancedSearchProject>>>
JiraRepositories::getAdvancedSearchProject()
{
    return m_advancedSearch.getAdvancedSearchProject();
}

QCoro::Task<std::optional<model::JiraUser>> JiraRepositories::updateUserSignature(QString signature)
{
    return m_profile.updateUserSignature(std::move(signature));
}

QCoro::Task<std::optional<model::JiraUser>> JiraRepositories::updateUserInfo(QString emailAddress, QString displayName,
                                                                             QString password)
{
    return m_profile.updateUserProfile(std::move(emailAddress), std::move(displayName), std::move(password));
}

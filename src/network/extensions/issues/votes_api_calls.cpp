/*
 * Reads an issue's voters and casts or withdraws the user's vote through ApiService's typed
 * requests. Voting drops the answer's body, so an updated count takes another getIssueVoters call.
 */
#include "network/extensions/issues/votes_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/issues/issues_endpoints.h"

VotesApiCalls::VotesApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<model::VotersResponse>> VotesApiCalls::getIssueVoters(QString issueKey)
{
    return m_api.getRequest<model::VotersResponse>(
        getStringPresentation(VotesEndpoints::getVoters, m_api.currentBaseUrl(), m_api.currentEnvironment(), issueKey),
        [](boost::json::value &&body) { return model::VotersResponse::fromJson(body); });
}

QCoro::Task<Result<Nothing>> VotesApiCalls::voteUnvoteForAnIssue(bool hasVoted, QString issueKey)
{
    const QString target =
        getStringPresentation(VotesEndpoints::voteUnvoteForAnIssue, m_api.currentBaseUrl(), m_api.currentEnvironment(), issueKey);
    // hasVoted is the state before the call: true sends DELETE, false sends POST, both to the same
    // address.
    if (hasVoted)
        return m_api.deleteRequest<Nothing>(target, &ignoreBody);
    return m_api.postRequest<Nothing>(target, &ignoreBody);
}

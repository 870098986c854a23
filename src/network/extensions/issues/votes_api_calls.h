#pragma once

#include "model/voters_response.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

class ApiService;

/// The votes of an issue.
class VotesApiCalls
{
public:
    explicit VotesApiCalls(ApiService &api);

    /// The voters answer (an object with "votes", "hasVoted" and "voters").
    QCoro::Task<Result<model::VotersResponse>> getIssueVoters(QString issueKey);
    /// Withdraws the user's vote when it was cast, else casts it.
    QCoro::Task<Result<Nothing>> voteUnvoteForAnIssue(bool hasVoted, QString issueKey);

private:
    ApiService &m_api;
};

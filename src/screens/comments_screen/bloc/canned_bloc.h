#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "screens/comments_screen/bloc/canned_event.h"
#include "screens/comments_screen/bloc/canned_placeholders.h"
#include "screens/comments_screen/bloc/canned_state.h"

#include <functional>

class ApiService;

/// The service-desk canned responses of an issue's project, searched on the server at every
/// change of the search text, with the issue's values for their placeholders. One serves
/// the whole app; the newest search decides the state and the values.
class CannedBloc : public Bloc<comments::CannedEvent, comments::CannedState>
{
public:
    /// `baseUrl` is the signed-in site's, for the request's browse address.
    CannedBloc(ApiService &api, std::function<QString()> baseUrl);

    /// The values of the issue read last; all empty when that read failed.
    const comments::CannedIssueValues &values() const { return m_values; }
    const QList<model::CannedResponse> &cannedResponses() const { return m_responses; }

protected:
    ~CannedBloc() override = default;

    QCoro::Task<> onEvent(comments::CannedEvent event) override;

private:
    /// The issue's values, or all empty ones when it cannot be read.
    QCoro::Task<comments::CannedIssueValues> readIssue(QString issueKey);

    IssueDetailsApiCalls m_details;
    CommentsApiCalls m_calls;
    std::function<QString()> m_baseUrl;
    comments::CannedIssueValues m_values;
    QList<model::CannedResponse> m_responses;
    quint64 m_requests = 0;
};

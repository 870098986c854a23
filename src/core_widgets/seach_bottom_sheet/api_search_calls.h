/*
 * Implements the SearchCalls interface on three API call objects built from one ApiService. A
 * search works on these members, so the object has to outlive any search still running.
 */
#pragma once

#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"

class ApiService;

/// The picker searches over the app's HTTP service; a failed search answers
/// none. Requests name the sheet they serve for the request log.
class ApiSearchCalls final : public SearchCalls
{
public:
    // The caller name is kept for the requests that take one.
    ApiSearchCalls(ApiService &api, QString caller);

    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString url) override;
    QCoro::Task<std::optional<boost::json::value>> searchUsersInBottomSheet(QString url) override;
    QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString url) override;
    QCoro::Task<std::optional<boost::json::value>> searchOtherFieldInBottomSheet(QString url) override;
    QCoro::Task<std::optional<boost::json::value>> searchInsightInBottomSheet(QString url,
                                                                              boost::json::object body) override;
    QCoro::Task<std::optional<boost::json::value>> searchVlinksInBottomSheet(QString url,
                                                                             boost::json::object body) override;
    // The flag travels beside the body; AddOnSearches sets it for object references and clears it
    // for users.
    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheetMethodPost(QString url, bool isAsset,
                                                                                 boost::json::object body) override;
    // Answers the options object itself, which AddOnSearches wraps in a value.
    QCoro::Task<std::optional<boost::json::object>> getElementConnectOptions(boost::json::object body) override;
    QCoro::Task<std::optional<boost::json::value>> getAccountTempo(QString query, QString projectId) override;
    QCoro::Task<std::optional<boost::json::value>> getTeamTempo(QString query) override;

private:
    SearchApiCalls m_search;
    ElementConnectApiCalls m_elementConnect;
    TempoApiCalls m_tempo;
    // Passed along with the plain, insight, vlinks, POST and options searches; the users, groups,
    // other-field and Tempo searches go without it.
    QString m_caller;
};

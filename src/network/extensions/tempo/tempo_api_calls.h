#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/header_map.h"
#include "network/extensions/tempo/tempo_hosts.h"
#include "network/extensions/tempo/tempo_timesheet_endpoints.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <functional>
#include <optional>
#include <string_view>

class ApiService;
struct User;

/// What the Tempo calls read of the app: the active account (its Cloud flag, its
/// ids and its Tempo token) and the Tempo Cloud hosts.
struct TempoAccess
{
    std::function<std::optional<User>()> currentUser;
    TempoHosts hosts;
};

/// An answer handed back as Tempo gave it (status and body); none when there was
/// no answer, when Tempo asked for a token, or when none was stored.
using TempoAnswer = std::optional<ApiResponse>;

/// The Tempo requests. A call that exists on both back ends picks one from the
/// active account: Cloud accounts reach the Tempo API host with their own Tempo
/// token and nothing of their Jira login; Server accounts reach the Tempo
/// resources under their Jira site with their Jira login.
class TempoApiCalls
{
public:
    explicit TempoApiCalls(ApiService &api, TempoAccess access = {});

    // On both back ends.

    QCoro::Task<TempoAnswer> addTempoTimeSheetLogWork(boost::json::value body);
    QCoro::Task<TempoAnswer> editTempoLogTime(boost::json::value body, QString worklogId);
    QCoro::Task<TempoAnswer> getTempoLogTime(QString worklogId);
    QCoro::Task<TempoAnswer> deleteTempoWorkLog(QString worklogId);
    /// The user's worklogs from `from` to `to` ("yyyy-MM-dd"); on Cloud every page, in one "results".
    QCoro::Task<TempoAnswer> getTempoTimeSheets(QString from, QString to);
    /// The user's schedule; Cloud asks for the first of `userIds` only.
    QCoro::Task<TempoAnswer> getTempoTimeSheetsDays(QString from, QString to, QStringList userIds);
    /// The user's plans; Cloud asks for the active account's own and every page of them.
    QCoro::Task<TempoAnswer> getTempoPlansTimeSheets(QString from, QString to, QStringList userIds);
    QCoro::Task<TempoAnswer> addTempoPlan(boost::json::value body);
    /// On Server the plan's id travels in the body.
    QCoro::Task<TempoAnswer> editTempoPlan(boost::json::value body, QString planId);
    QCoro::Task<TempoAnswer> deleteTempoPlan(QString planId);
    QCoro::Task<TempoAnswer> getTempoTimeSheetsWorkAttribute();
    /// With a token (the token screen's check) Cloud is asked with that token, and
    /// a 401 comes back as an answer instead of opening the token screen.
    QCoro::Task<TempoAnswer> getTempoGlobalConfiguration(std::optional<QString> token = std::nullopt);
    QCoro::Task<TempoAnswer> submitTempoTimesheet(boost::json::value body, QString from, QString to);
    QCoro::Task<TempoAnswer> getTempoTimesheetReviewersForUser(QString from, QString to);
    /// On Cloud from the Tempo app host.
    QCoro::Task<TempoAnswer> getTempoFavoriteIssues();

    // On the Jira site with the Jira login, whatever the account.

    /// Marks or unmarks; the outcome is not reported.
    QCoro::Task<TempoAnswer> markUnmarkTempoIssueAsFavorite(QString issueId, bool mark);
    QCoro::Task<TempoAnswer> moveWorklog(boost::json::value body, QString issueId, QString worklogId);
    QCoro::Task<TempoAnswer> getTempoTimesheetIssuePicker();
    /// Whether the user may log work for others (on the issue, when a key is given).
    /// Throws std::runtime_error "Error " and the answer's text when the request fails.
    QCoro::Task<bool> getUerPermissionToLogWorkOnOthers(QString issueKey);

    /// The first 15 open accounts of the project or global ones whose name
    /// matches the trimmed query: the answer's "accounts".
    QCoro::Task<std::optional<boost::json::value>> getAccountTempo(QString query, QString projectId);
    /// The teams whose name matches the trimmed query: the answer's "objects".
    QCoro::Task<std::optional<boost::json::value>> getTeamTempo(QString query);
    /// One account by its id, as a map ("id", "key", "name", ...).
    QCoro::Task<std::optional<boost::json::value>> getAccount(QString id);

private:
    struct Request;

    QCoro::Task<std::optional<boost::json::value>> fetch(QString url, std::optional<std::string_view> member,
                                                         HeaderMap headers);
    /// One call of both back ends, built for the active account.
    QCoro::Task<TempoAnswer> tempo(QByteArray method, TempoTimesheetEndpoints endpoint, QString className,
                                   TempoTimesheetValues values = {},
                                   std::optional<boost::json::value> body = std::nullopt);
    QCoro::Task<TempoAnswer> send(Request request);
    /// A Cloud list with its further pages read in.
    QCoro::Task<TempoAnswer> allPages(Request request);
    QCoro::Task<TempoAnswer> site(QByteArray method, QString url, QString className,
                                  std::optional<boost::json::value> body = std::nullopt, HeaderMap headers = {});

    ApiService &m_api;
    TempoAccess m_access;
};

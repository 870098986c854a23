#pragma once

#include "model/history_response.h"
#include "model/issue_list.h"
#include "network/extensions/response_or_failure.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <variant>

class ApiService;

/// The JQL searches, plain issue reads and field edits of the issue lists and
/// the time-logging screens.
class IssuesApiCalls
{
public:
    /// A page of issues, or the server's first error message.
    using TasksList = std::variant<QString, model::IssueList>;

    explicit IssuesApiCalls(ApiService &api);

    /// One page of 20 issues of the JQL. Data Center pages by start index,
    /// Cloud by the token of the page before (none for the first page).
    QCoro::Task<std::optional<TasksList>> getTasksList(QString className, QString jql, QStringList fields = {},
                                                       std::optional<qint64> startAt = std::nullopt,
                                                       std::optional<QString> nextPageToken = std::nullopt);
    /// The first issues of the time-logging screens (Cloud): assigned, watched, internal or all.
    QCoro::Task<std::optional<ResponseOrFailure>> getCloudInitialIssues(bool getAssigned = false,
                                                                        bool getInternal = false,
                                                                        bool getWatched = false);
    QCoro::Task<std::optional<ResponseOrFailure>> getInternalIssues();
    QCoro::Task<std::optional<ResponseOrFailure>> logTimePlanTimeIssuePickerSearch(QString query);
    QCoro::Task<std::optional<ResponseOrFailure>> getIssueId(QString issueKey);
    /// The icon URL of the issue's type; none when the server refused.
    QCoro::Task<std::optional<QString>> getIssueTypeIcon(QString issueKey);
    /// The issue with its change log; an empty history when it can't be read.
    QCoro::Task<std::optional<model::HistoryResponse>> getHistoryOfIssue(QString issueKey);
    /// Saves field changes; gives 200, or throws the server's field errors.
    QCoro::Task<std::optional<int>> updateIssue(QString issueKey, boost::json::object body, QString className);

    /// The search body of getTasksList.
    static boost::json::object tasksListBody(const QString &jql, const QStringList &fields, bool cloud,
                                             std::optional<qint64> startAt, const std::optional<QString> &nextPageToken);
    /// The start-up search of getCloudInitialIssues.
    static boost::json::object initialIssuesBody(bool getAssigned, bool getInternal, bool getWatched);
    /// The message of a rejected edit or creation: the field errors, else the
    /// error messages, else the answer itself.
    static QString rejectionText(const ApiFailure &failure);
    /// The field errors of a rejecting answer as "key : message" joined by
    /// ", ", else its error messages joined by ", "; none when it has neither.
    static std::optional<QString> fieldErrorsText(const ApiFailure &failure);

private:
    QCoro::Task<std::optional<ResponseOrFailure>> whole(QByteArray method, QString url, QString className,
                                                        std::optional<boost::json::value> body = std::nullopt);

    ApiService &m_api;
};

/*
 * Answers a request in two steps: it reads the issue's values, then searches the canned responses
 * on the server. A request takes its number first and compares it again after each wait, so one
 * overtaken by a newer request stops there and stores or emits nothing more. A failed issue read
 * does not stop the search; a failed search ends in the error state.
 */
#include "screens/comments_screen/bloc/canned_bloc.h"

#include <QLoggingCategory>

#include <boost/json.hpp>

using namespace comments;

namespace {
Q_LOGGING_CATEGORY(lcCanned, "trelliq.comments.canned")

QString textAt(const boost::json::object &fields, const char *key, const char *member = nullptr)
{
    const auto *value = fields.if_contains(key);
    // With a member named, an object gives that member's text: a status of {"name": "Open"} gives
    // "Open". A plain string is taken as it stands, and anything else gives an empty text.
    if (value && member && value->is_object())
        value = value->get_object().if_contains(member);
    if (!value || !value->is_string())
        return {};
    return QString::fromStdString(std::string(value->get_string()));
}

bool present(const boost::json::object &fields, const char *key)
{
    const auto *value = fields.if_contains(key);
    return value && !value->is_null();
}
} // namespace

CannedBloc::CannedBloc(ApiService &api, std::function<QString()> baseUrl)
    : Bloc(CannedInitial{})
    , m_details(api, {}, {})
    , m_calls(api, {})
    , m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<> CannedBloc::onEvent(CannedEvent event)
{
    const auto request = std::get<RequestCannedResponse>(std::move(event));
    const quint64 number = ++m_requests;
    emit(LoadingCannedResponse{number});
    CannedIssueValues values = co_await readIssue(request.issueKey);
    if (number != m_requests)
        co_return;
    // Stored before the search, so the values are in place when the loaded state goes out, and
    // they stay when the search fails.
    m_values = std::move(values);
    QString failure;
    try {
        auto responses = co_await m_calls.getCannedResponse(request.issueKey, request.query);
        if (number != m_requests)
            co_return;
        m_responses = std::move(responses);
        emit(CannedResponseLoaded{m_responses, number});
        co_return;
    } catch (const ApiException &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (number != m_requests)
        co_return;
    qCWarning(lcCanned) << "loading the canned responses failed:" << failure;
    emit(ErrorLoadingCannedResponse{failure, number});
}

QCoro::Task<CannedIssueValues> CannedBloc::readIssue(QString issueKey)
{
    CannedIssueValues values;
    // Set before the read, so the address is there even when the other values stay empty.
    values.requestUrl = m_baseUrl() + QStringLiteral("/browse/") + issueKey;
    const auto issue = co_await m_details.getIssueDetails(issueKey);
    if (issue.isError() || !issue.value().fields) {
        // The previous issue's values must not fill this one's response.
        qCWarning(lcCanned) << "reading the issue for the canned responses failed";
        co_return values;
    }
    const boost::json::object &fields = *issue.value().fields;
    values.reporterName = textAt(fields, "reporter", "name");
    values.summary = textAt(fields, "summary");
    // A missing or null description gets the fixed words, while one that is there but not a string
    // comes out empty.
    values.description = present(fields, "description") ? textAt(fields, "description")
                                                         : QStringLiteral("no description");
    values.status = textAt(fields, "status", "name");
    values.resolution = present(fields, "resolution") ? textAt(fields, "resolution", "name") : QStringLiteral("Unresolved");
    co_return values;
}

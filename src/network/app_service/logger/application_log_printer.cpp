/*
 * Turns the collected facts of one request into the text of a log record. The record is first
 * built as a Boost.JSON tree whose endpoint, payload and response pass through LogRedaction's name
 * rules, then written out as text. The account's known secret values are masked in that whole text
 * last, which also covers fields the name rules do not touch.
 */
#include "network/app_service/logger/application_log_printer.h"

#include "network/app_service/logger/json_text.h"
#include "network/app_service/logger/log_redaction.h"

#include <boost/json.hpp>

namespace {
boost::json::string toJson(const QString &text)
{
    return boost::json::string(text.toStdString());
}

// A parsed body is preferred, because its member names tell which values to hide; otherwise the
// raw bytes go through body().
QString responseText(const ApiResponse &response, const QStringList &secrets)
{
    // Capped after redaction, so that a cut never splits a hidden value open.
    if (response.json)
        return LogRedaction::capped(LogRedaction::masked(JsonText::compact(LogRedaction::json(*response.json)), secrets));
    return LogRedaction::capped(LogRedaction::masked(LogRedaction::body(response.body), secrets));
}

QString labelPrefix(LogLevel level)
{
    // Labels are right-aligned to the longest one, "WARNING".
    return logLevelLabel(level).rightJustified(7, QLatin1Char(' ')) + QLatin1Char(' ');
}
} // namespace

QString ApplicationLogPrinter::isoTimestamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

bool ApplicationLogPrinter::carriesResponse(int code)
{
    return code == 400 || code == 401 || code == 403 || code == 404 || code == 406 || code == 500;
}

QString ApplicationLogPrinter::log(LogLevel level, const QDateTime &now, const std::optional<ApiAccount> &account) const
{
    const QStringList secrets = LogRedaction::secretsOf(account);
    boost::json::object general;
    // The payload keeps its structure here, so a secret member is hidden by its name at whatever
    // depth it sits.
    general["payload"] = payload ? LogRedaction::json(*payload) : boost::json::value(boost::json::string());
    general["statusCode"] = statusCode;
    general["endpoint"] = toJson(LogRedaction::url(endpoint));
    // For a status such as 200 the "response" member is left out altogether; for 404 it is
    // present, and null when no response was given.
    const bool withResponse = carriesResponse(statusCode);
    if (withResponse)
        general["response"] = response ? boost::json::value(toJson(responseText(*response, secrets))) : nullptr;

    boost::json::object jira;
    // Only a null version is replaced by the text "null"; an empty one that is not null stays
    // empty.
    jira["jiraVersion"] = toJson(account && !account->jiraVersion.isNull() ? account->jiraVersion
                                                                           : QStringLiteral("null"));
    jira["jiraType"] = account && account->isCloud ? "CLOUD" : "DC";

    boost::json::object data;
    data["functionName"] = toJson(functionName);
    data["jiraDetails"] = std::move(jira);
    data["generalDetails"] = std::move(general);

    // Boost.JSON objects keep insertion order, so the order of these assignments is the order of
    // the fields in the written record.
    boost::json::object record;
    record["level"] = toJson(logLevelName(level));
    record["timestamp"] = toJson(isoTimestamp(now));
    record["host"] = toJson(account ? LogRedaction::url(account->baseUrl) : QStringLiteral("null"));
    record["environment"] = "PROD";
    record["data"] = std::move(data);

    // A record that holds an actual response object cannot be written as
    // JSON; it takes the plain map form, with the response as its body text.
    const bool plain = withResponse && response.has_value();
    const QString text = plain ? JsonText::plainMap(record) : JsonText::indented(record);
    return labelPrefix(level) + LogRedaction::masked(text, secrets);
}

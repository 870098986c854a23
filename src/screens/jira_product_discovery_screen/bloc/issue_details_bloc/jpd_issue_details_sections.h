#pragma once

#include "model/jira_product_discovery/jpd_history_response.h"
#include "model/jira_product_discovery/jpd_issue_details_response.h"
#include "model/jira_product_discovery/jpd_issue_insights.h"
#include "model/jira_product_discovery/jpd_search_records.h"
#include "model/jira_product_discovery/polaris_delivery_data.h"
#include "model/watcher.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

/// What the sections of an idea's details show, from the load's answers: plain records for the
/// dialog's views. Colours are colour key names; documents are JSON texts.
namespace jpd_details_sections {

using Translate = std::function<QString(const QString &key, const QString &fallback)>;

/// Whether the account watches: some watcher's "accountId" equals it, or, for a watcher without
/// one, the decoded "accountId" query value of its "self" address.
bool isWatching(const QList<model::Watcher> &watchers, const QString &accountId);

/// "05 March 2024" for an ISO-8601 time; `today`'s date when the text is empty or no time.
QString dayText(const QString &isoTime, const QDate &today);

/// The insights in the order received: { name, avatar, date, description, sources }, each source
/// { kind: "url", text } or { kind: "impact", filled (0 to 5) } or { kind: "labels", labels,
/// none (show "None") }.
QVariantList insightRows(const std::optional<model::jpd_details::JPDIssueInsights> &insights, const QDate &today);

/// The comments newest first, as many as the count says and the list holds: { name, avatar, date,
/// body }; a user the project lacks is "username" without a picture.
QVariantList commentRows(const std::optional<model::jpd_details::JPDIssueDetailsResponse> &details,
                         const QList<std::optional<model::jpd_search::JPDUsers>> &users, const QDate &today);

/// The history in the order received: { avatar, text, time, from, to }.
QVariantList historyRows(const std::optional<model::jpd_details::JPDHistoryResponse> &history, qint64 nowMs,
                         const Translate &translate);

/// The delivery part: { tickets: [{ key, summary, icon, status, background, foreground }], parts:
/// [{ share, color, roundStart, roundEnd }] }; tickets are the links' inward issues.
QVariantMap delivery(const std::optional<model::jpd_details::JPDIssueDetailsResponse> &details,
                     const std::optional<model::jpd_delivery::PolarisDeliveryData> &data, const QString &ideaId);

} // namespace jpd_details_sections

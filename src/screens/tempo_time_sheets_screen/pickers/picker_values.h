#pragma once

#include "screens/tempo_time_sheets_screen/pickers/tempo_log_time_issue.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <boost/json/value.hpp>

#include <optional>
#include <string_view>

/// How the Tempo pickers' records reach QML and come back from it.
namespace picker_values {

/// A member as text: a string as it is, an integer in decimal; empty otherwise.
QString text(const boost::json::value &object, std::string_view name);
/// An entry from a view or an opener: "key" (or "issueKey"), "summary",
/// "iconUrl", "id" (or "issueId").
TempoLogTimeIssue issueOf(const QVariantMap &entry);
/// "key", "summary", "iconUrl", "id" and "favorite" (the key is among `favourites`).
QVariantMap issueView(const TempoLogTimeIssue &issue, const QStringList &favourites);
/// An icon's address on the account's site: a relative one gets the site in front; an
/// empty one stays none rather than the site itself.
std::optional<QString> iconOnSite(const std::optional<QString> &icon, const QString &baseUrl);
/// Each section's "name" and "issues".
QVariantList sectionsView(const QList<TempoLogTimeFilter> &filters, const QStringList &favourites);

} // namespace picker_values

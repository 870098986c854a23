#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
struct IssuesDetailsResponse;
}
struct IssueFieldsWidget;

/// The epic link's chip and the issues of an epic: the searches they run and the chip colour.
namespace epic_views {

/// How many child issues the view shows before "View all".
inline constexpr int shownChildren = 5;

/// The 30-bit one-at-a-time hash of the text's UTF-16 units; never 0.
quint32 colorHash(const QString &text);
/// The opaque colour of an epic colour name: the hash's three low bytes as red, green, blue.
QColor stringToColor(const QString &text);
/// The value of the epic's colour field; empty without one.
QString colorNameOf(const model::IssuesDetailsResponse &epic);

/// "jql" of the epic's search; none for a field without a value.
std::optional<QVariantMap> epicLink(const model::InstanceField &field);
/// "jql" of the epic's children: on Cloud the issues whose parent it is, on Data Center those
/// whose epic link field (by its own clause, from the issue's schema; else "Epic Link") names it.
std::optional<QVariantMap> issuesInEpic(const IssueFieldsWidget &entry, bool cloud);

} // namespace epic_views

#pragma once

#include "model/issue_link_type.h"

#include <QList>
#include <QString>

#include <optional>

/// The link-type choices of the link-issue screen, on values.
namespace issue_link {

/// One entry per wording, in the site's order: a type whose two wordings are
/// the same gives one entry with its inward text; any other gives its inward
/// entry (the inward text, no outward text) and then its outward entry (the
/// outward text, no inward text). The entry kind decides the request's sides:
/// for an inward entry ("is blocked by") the picked issue goes under
/// "inwardIssue", for an outward one ("blocks") the current issue does, so the
/// link reads as the screen showed it.
QList<model::IssueLinkType> linkTypeEntries(const QList<model::IssueLinkType> &types);

/// The wording an entry shows: its inward text, else its outward text.
QString entryText(const model::IssueLinkType &entry);

std::optional<model::IssueLinkType> selectedEntry(const QList<model::IssueLinkType> &entries);

/// The entries with the selection moved to the one equal to `entry`.
QList<model::IssueLinkType> withSelected(QList<model::IssueLinkType> entries, const model::IssueLinkType &entry);

} // namespace issue_link

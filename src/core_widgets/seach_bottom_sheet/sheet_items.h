#pragma once

#include "core_widgets/seach_bottom_sheet/sheet_section.h"

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <optional>
#include <vector>

/// The pure rules of the picker lists: names, the local filter and the
/// grouping of versions and sprints.
namespace SheetItems {

/// What a row shows for an item: a text itself, else a map's "displayName",
/// "name", "value", "key" or "label", in that order.
QString nameOf(const boost::json::value &item);

/// The items whose name contains the text (case-insensitive, blanks count),
/// in order, each distinct item once; the whole list for an empty text.
boost::json::array filter(const boost::json::array &items, const QString &text);

/// Unreleased versions ("released" exactly false) first, then the others;
/// a heading only for a group that has items.
std::vector<SheetSection> versionSections(const boost::json::array &items, const QString &unreleased,
                                          const QString &released);

/// The sprint groups of an answer as sections, closed sprints left out and
/// empty sections dropped. On Cloud the sprints of all groups are regrouped
/// into active and future ones; elsewhere each group keeps its key.
std::vector<SheetSection> sprintSections(const boost::json::object &groups, bool isCloud);

/// The default reading of a search answer: the first section's "issues" of
/// an issue-picker answer, or a list's maps; none otherwise.
boost::json::array defaultItems(const boost::json::value &answer);

/// The "epicNames" of the answer's first epic list.
boost::json::array epicNames(const boost::json::value &answer);

} // namespace SheetItems

#pragma once

#include "core_widgets/fields/functions/picker_item.h"
#include "core_widgets/seach_bottom_sheet/sheet_section.h"

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <optional>
#include <vector>

/// The pure rules of the picker lists: names, the local filter and the
/// grouping of versions and sprints.
namespace SheetItems {

/// An item as the field system's picker rules read it: a record of the
/// kind when one is given and the item is a map, else the JSON itself.
PickerItem pickerItemOf(const boost::json::value &item, const QString &recordKind = {});

/// The name of an item (the picker rules' name: a text itself, a map's
/// "name", display name, value, label or key and summary, HTML removed).
QString nameOf(const boost::json::value &item, const QString &recordKind = {});

/// The items whose name contains the text (case-insensitive, blanks count),
/// or, for projects, whose key does, in order, each distinct item once; the
/// whole list for an empty text.
boost::json::array filter(const boost::json::array &items, const QString &text, const QString &recordKind = {});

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

/// The entries of an Assets search answer that read as Assets objects, each
/// passed on as it came; any other entry is left out.
boost::json::array assetObjects(const boost::json::value &answer);

/// The "epicNames" of the answer's first epic list.
boost::json::array epicNames(const boost::json::value &answer);

} // namespace SheetItems

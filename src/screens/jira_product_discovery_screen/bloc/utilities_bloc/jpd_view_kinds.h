#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_event.h"

#include <QString>

/// The kinds of view by their texts: the site's visualisation types and the menu's kind texts.
namespace jpd_view_kinds {

/// "list" and "TABLE" are a table; "board", "matrix", "timeline" and "section" in either case
/// their kinds; anything else a table.
jpd::JiraProductDiscoveryViewEnum fromStringToJiraProductDiscoveryViewEnum(const QString &text);
/// The type a created view gets: "BOARD", "MATRIX", "TIMELINE", else "TABLE".
QString visualizationType(jpd::JiraProductDiscoveryViewEnum kind);
/// The name of the kind's drawing among the discovery icons.
QString fromJiraProductDiscoveryViewEnumToIcon(jpd::JiraProductDiscoveryViewEnum kind);

} // namespace jpd_view_kinds

/*
 * Turns loose kind text into an enum value, and an enum value into either the type text sent when
 * a view is created or an icon name. Text and kinds without a case of their own fall back to the
 * table, so callers need no error path for unknown input.
 */
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_view_kinds.h"

using jpd::JiraProductDiscoveryViewEnum;

namespace jpd_view_kinds {

JiraProductDiscoveryViewEnum fromStringToJiraProductDiscoveryViewEnum(const QString &text)
{
    const QString kind = text.toLower();
    if (kind == u"board")
        return JiraProductDiscoveryViewEnum::board;
    if (kind == u"matrix")
        return JiraProductDiscoveryViewEnum::matrix;
    if (kind == u"timeline")
        return JiraProductDiscoveryViewEnum::timeline;
    if (kind == u"section")
        return JiraProductDiscoveryViewEnum::section;
    return JiraProductDiscoveryViewEnum::table;
}

// A section has no text of its own here and would come out as "TABLE", so createNewView must
// branch off sections before it calls this.
QString visualizationType(JiraProductDiscoveryViewEnum kind)
{
    switch (kind) {
    case JiraProductDiscoveryViewEnum::board:
        return QStringLiteral("BOARD");
    case JiraProductDiscoveryViewEnum::matrix:
        return QStringLiteral("MATRIX");
    case JiraProductDiscoveryViewEnum::timeline:
        return QStringLiteral("TIMELINE");
    default:
        return QStringLiteral("TABLE");
    }
}

QString fromJiraProductDiscoveryViewEnumToIcon(JiraProductDiscoveryViewEnum kind)
{
    switch (kind) {
    case JiraProductDiscoveryViewEnum::board:
        return QStringLiteral("jpd-view-board");
    case JiraProductDiscoveryViewEnum::matrix:
        return QStringLiteral("jpd-view-matrix");
    case JiraProductDiscoveryViewEnum::timeline:
        return QStringLiteral("jpd-view-timeline");
    case JiraProductDiscoveryViewEnum::section:
        return QStringLiteral("jpd-view-section");
    default:
        return QStringLiteral("jpd-view-table");
    }
}

} // namespace jpd_view_kinds

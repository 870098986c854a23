#pragma once

#include "app/analytics/analytics_event_key.h"

#include <QString>

/// The shell's pages, in their order.
enum class Pages { Home, AdvancedSearch, Create, Notifications, Settings };

/// The bar's and the rail's indices: the Create page stands at 2 only in the
/// phone layout; on a large layout Notifications and Settings move up.
namespace HomePageIndex {
/// Index 4 is Settings in both layouts; an index outside the table is Home.
Pages fromIndexToPage(int index, bool largeLayout);
/// Create is 2 in both layouts.
int fromPageToIndex(Pages page, bool largeLayout);
/// The page-view analytics event of a page.
AnalyticsEventKey pageViewEvent(Pages page);
/// The page named by a screen argument ("Settings", ...); Home for any other text.
Pages fromName(const QString &name);
} // namespace HomePageIndex

#pragma once

#include "app/analytics/analytics_event_key.h"
#include "local_data/records/home_page_selection.h"
#include "local_data/records/recently_viewed.h"
#include "screens/home_screen/home_page.h"

#include <QList>
#include <QString>

#include <optional>

/// The home sheet's rows and what each tap does, apart from the sheet.
namespace HomeSheetRules {

/// One of the four fixed filter rows.
struct PredefinedFilter
{
    QString titleKey;
    QString fallback;
    QString jql;
    AnalyticsEventKey event;
};
const QList<PredefinedFilter> &predefinedFilters();

/// A home page choice row: its stored text (also its title key), the event
/// it logs and the view it sets.
struct Choice
{
    QString storedText;
    AnalyticsEventKey event;
    HomePage page;
    /// The row's icon: a name of the app's icon set.
    QString icon;
};
Choice choiceFor(HomePageSelection kind);

/// The picture before a recent item's name: a name of the app's icon set, or of
/// the sheet's own drawings ("headset", "square"), or the picture at `url`.
struct RowIcon
{
    QString name;
    QString url;
    bool operator==(const RowIcon &) const = default;
};
RowIcon iconFor(const RecentlyViewed &item);

/// What a tap on a recent item does once the sheet has closed.
struct RecentAction
{
    enum class Kind { Nothing, SetHomeScreen, OpenIssue };
    Kind kind = Kind::Nothing;
    HomePage page;
    QString issueKey;
};
RecentAction actionFor(const RecentlyViewed &item);

} // namespace HomeSheetRules

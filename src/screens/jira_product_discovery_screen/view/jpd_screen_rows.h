#pragma once

#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_container.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <boost/json/object.hpp>

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class JiraProductDiscoveryBloc;

/// The rules of what the discovery screen lists: the phone list's lane headings and card rows,
/// the wide table's rows and cells, the counter, a card's pinned fields and stripe.
namespace jpd_screen_rows {

using Translate = std::function<QString(const QString &key, const QString &fallback)>;

/// The fields a card shows: those in the view, in the card's order.
QList<JPDFieldWidget> shownFields(const JiraProductDiscoveryCard &card);
/// How many shown fields are pinned: "numberOfPinnedFields" (1 when absent), at most the shown ones.
int pinnedCount(const boost::json::object &cardConfig, qsizetype shownCount);
/// Whether lanes without cards are listed: "showEmptyGroups" is true.
bool showsEmptyGroups(const boost::json::object &cardConfig);
/// "1 idea", "0 idea", "2 ideas".
QString countText(qsizetype cards, const Translate &translate);
/// The card's stripe: the first decoration's colour of the Roadmap field when the idea's Roadmap
/// option is the one it decorates; none (no stripe) otherwise.
std::optional<QColor> stripeColor(const JiraProductDiscoveryBloc &bloc, const QString &ideaKey);

/// The lanes with each one's cards in rank order (a total order, stable).
QList<GroupByContainer> rankOrdered(QList<GroupByContainer> lanes);

/// One row of the phone list: a lane's heading or a card (with the lane it sits in, -1 for none).
struct ListRow
{
    enum class Kind { lane, card };
    Kind kind = Kind::card;
    int lane = -1;
    /// The card's index in its lane, or in the view's cards without lanes.
    int card = -1;
    bool operator==(const ListRow &) const = default;
};
/// The lanes' headings each followed by its cards while it is expanded, an empty lane left out
/// unless empty groups show; without lanes the cards.
QList<ListRow> listRows(const QList<GroupByContainer> &lanes, qsizetype cardCount, const QList<bool> &expanded,
                        bool showEmptyGroups);

/// What the counter counts: the lanes when there are any, else the cards.
qsizetype itemCount(qsizetype laneCount, qsizetype cardCount);
/// The counted item a list row belongs to: its lane, else its card.
int itemOfRow(const ListRow &row);
/// "n of m": the index + 1 while the items reach it, else the index itself.
QString counterText(int index, qsizetype items, const Translate &translate);

/// One row of the wide table: a lane's heading or a card.
using TableRow = ListRow;
/// The table's rows: each shown lane's heading, then its cards while expanded; without lanes
/// every card. A view without fields shows lane headings only.
QList<TableRow> tableRows(const QList<GroupByContainer> &lanes, qsizetype cardCount, const QList<bool> &expanded,
                          bool showEmptyGroups, qsizetype columnCount);
} // namespace jpd_screen_rows

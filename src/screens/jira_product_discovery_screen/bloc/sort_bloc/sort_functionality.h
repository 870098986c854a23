#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <boost/json/value.hpp>

#include <QHash>
#include <QList>

#include <optional>

/// The sort step of a view: the cards ordered by the view's sorters, then by rank.
namespace SortFunctionality {

/// One card's key for one sorter. Numbers come before texts; a pinned key stays at the end
/// (or the start) in both directions. A text's `number` is its place among the sorter's texts,
/// so that the sort compares numbers only.
struct SortKey
{
    enum Pin { first = -1, none = 0, last = 1 };
    Pin pin = none;
    bool isText = false;
    double number = 0.0;
    QString text;
};

/// A card's keys for each sorter and its rank as read, with the values they were read from:
/// holding them keeps their storage, by which an unchanged card is known. `rank` views
/// `rankText`. The places order the card among the others by rank (equal ranks share one) and
/// by key, the comparison's last steps.
struct CardSortKeys
{
    QString key;
    QList<JPDFieldWidget> fields;
    QString rankText;
    JPDUtilities::RankKey rank;
    QList<SortKey> keys;
    int rankPlace = 0;
    int keyPlace = 0;
};

/// The tables that sort keys of votes, statuses and people are read through, each made when a
/// sorter first needs it, and the keys read. A component keeps one between evaluations of its
/// view (a sort of thousands of ideas would otherwise build them anew each time) and empties it
/// whenever its plays, ideas, statuses or users change.
struct SortLookups
{
    std::optional<QHash<QString, QString>> statusNames;
    std::optional<QHash<QString, QString>> userNames;
    /// Per play label, the total vote amount per idea key.
    QHash<QString, QHash<QString, double>> votes;
    /// The sorters (key, type and name of each) the cards' keys below were read for.
    QStringList keyedFor;
    /// Per card key, its keys: read again only for a card whose values have changed.
    QHash<QString, CardSortKeys> cardKeys;
};

/// What the sort keys of votes, statuses and people are looked up in.
struct SortContext
{
    const boost::json::value &plays;
    const QList<model::jpd_search::JPDStatus> &statuses;
    const QList<std::optional<model::jpd_search::JPDUsers>> &users;
    const QList<model::jpd_search::JiraProductDiscoveryIssues> &ideas;
    /// The tables kept between evaluations; without them a sort makes its own.
    SortLookups *lookups = nullptr;
};

/// Sorts the cards in place by the sorters, highest priority first; a tie after the last sorter
/// goes by rank in that sorter's direction, then by the idea's key, so one set of cards always
/// gives one order. Keys are read once per card and sorter.
void sortCardsFunc(QList<JiraProductDiscoveryCard> &cards, const QList<model::jpd_fields::FieldPtr> &sorters,
                   const SortContext &context);

/// Sorts the cards in place by rank, then by the idea's key.
void sortByRank(QList<JiraProductDiscoveryCard> &cards);

} // namespace SortFunctionality

#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <boost/json/value.hpp>

#include <QHash>
#include <QList>

#include <optional>

/// The sort step of a view: the cards ordered by the view's sorters, then by rank.
namespace SortFunctionality {

/// The tables that sort keys of votes, statuses and people are read through, each made when a
/// sorter first needs it. A component keeps one between evaluations of its view (a sort of
/// thousands of ideas would otherwise build them anew each time) and empties it whenever its
/// plays, ideas, statuses or users change.
struct SortLookups
{
    std::optional<QHash<QString, QString>> statusNames;
    std::optional<QHash<QString, QString>> userNames;
    /// Per play label, the total vote amount per idea key.
    QHash<QString, QHash<QString, double>> votes;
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

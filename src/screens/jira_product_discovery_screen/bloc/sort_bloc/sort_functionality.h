#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <boost/json/value.hpp>

#include <QList>

/// The sort step of a view: the cards ordered by the view's sorters, then by rank.
namespace SortFunctionality {

/// What the sort keys of votes, statuses and people are looked up in.
struct SortContext
{
    const boost::json::value &plays;
    const QList<model::jpd_search::JPDStatus> &statuses;
    const QList<std::optional<model::jpd_search::JPDUsers>> &users;
    const QList<model::jpd_search::JiraProductDiscoveryIssues> &ideas;
};

/// Sorts the cards in place by the sorters, highest priority first; a tie after the last sorter
/// goes by rank in that sorter's direction, then by the idea's key, so one set of cards always
/// gives one order. Keys are read once per card and sorter.
void sortCardsFunc(QList<JiraProductDiscoveryCard> &cards, const QList<model::jpd_fields::FieldPtr> &sorters,
                   const SortContext &context);

/// Sorts the cards in place by rank, then by the idea's key.
void sortByRank(QList<JiraProductDiscoveryCard> &cards);

} // namespace SortFunctionality

#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

/// The filter step of a view: which cards pass the view's filter fields, each with its choice.
namespace FilterFunctionality {

/// The cards, in their order, that pass every filter field (AND); the choices of one field
/// combine with OR. A card without the field's value counts as having none; `today` is the
/// local date the interval filters measure from.
QList<JiraProductDiscoveryCard> filterFieldsFunc(const QList<JiraProductDiscoveryCard> &cards,
                                                 const QList<model::jpd_fields::FieldPtr> &filterFields,
                                                 const QDate &today);

/// Whether one chosen option is among the card's option ids, or "no value" is chosen and it has none.
bool multiSelectedOptionsContainFieldData(const QList<model::jpd_fields::Option> &chosen, const QStringList &ids);
/// Whether one chosen label is among the card's labels, or "no value" is chosen and it has none.
bool labelsContainFieldData(const QList<model::jpd_fields::ValueDecoration> &chosen, const QStringList &labels);
/// The rating and slider operators ("is", "isNot", "greaterThan", "lessThan", "between", "empty").
bool selectedRatingContainsFieldData(std::optional<double> value, double from, int operatorIndex, double to);
/// The interval operators over whole calendar months; an unreadable interval fails.
bool selectedMonthsRangeContainsFieldData(const boost::json::value &value, int operatorIndex, double months,
                                          const QDate &today);
/// Whether one chosen user has the account id, or the empty entry is chosen and there is none.
bool selectedUserContainsFieldData(const std::optional<QString> &accountId,
                                   const std::optional<QList<std::optional<model::jpd_search::JPDUsers>>> &chosen);

} // namespace FilterFunctionality

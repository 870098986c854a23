/*
 * Decides which idea cards a view's filters let through. Each filter is prepared once, then every
 * card is tested against the prepared filters and stays only if it passes them all. The test picks
 * a comparison by field kind and hands the card's value to the matching function below. Today's
 * date is passed in, so month filters do not read the clock themselves.
 */
#include "screens/jira_product_discovery_screen/bloc/filter_bloc/filter_functionality.h"

#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace FilterFunctionality {

namespace {

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
using model::jpd_fields::JiraProductDiscoveryField;

// The text by which a chosen label decoration stands for "no labels"; it is compared literally in
// labelsContainFieldData().
const QString noValue = QStringLiteral("no value");

/// A date text's calendar month as year * 12 + month; none when the text is no date.
std::optional<int> monthNumber(const boost::json::value *text)
{
    if (!text || !text->is_string())
        return std::nullopt;
    const QString date = JsonReader::toQString(text->get_string());
    // The first ten characters hold the date, so a time after it is ignored.
    const QDate day = QDate::fromString(date.left(10), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    // Counting this way makes months consecutive across years: December 2023 is 24288 and January
    // 2024 is 24289.
    return day.year() * 12 + day.month();
}

/// The option ids of a choice, each as the text a card's value is compared by; none for the
/// "no value" option.
QList<std::optional<QString>> chosenIds(const std::optional<QList<model::jpd_fields::Option>> &chosen)
{
    QList<std::optional<QString>> ids;
    for (const model::jpd_fields::Option &option : chosen.value_or(QList<model::jpd_fields::Option>()))
        ids.append(card_values::idText(option.id));
    return ids;
}

/// Whether one chosen id is among the card's ids, or "no value" is chosen and it has none.
bool anyChosenIdAmong(const QList<std::optional<QString>> &chosen, const QStringList &ids)
{
    return std::any_of(chosen.begin(), chosen.end(),
                       [&](const std::optional<QString> &id) { return id ? ids.contains(*id) : ids.isEmpty(); });
}

/// One filter field with what every card is compared against read once.
struct PreparedFilter
{
    explicit PreparedFilter(const JiraProductDiscoveryField &filter)
        : field(filter)
        , key(filter.key.value_or(QString()))
        , optionIds(chosenIds(filter.selectedOptions))
    {
    }

    // A reference, so the filter field must outlive this object; filterFieldsFunc() keeps both
    // within one call.
    const JiraProductDiscoveryField &field;
    QString key;
    QList<std::optional<QString>> optionIds;
};

bool passes(const JiraProductDiscoveryCard &card, const PreparedFilter &prepared, const QDate &today)
{
    const JiraProductDiscoveryField &filter = prepared.field;
    // A card without this field has no widget; it is then tested with a null value and the
    // filter's own kind. Otherwise the widget's kind decides.
    const JPDFieldWidget *widget = card_values::widgetFor(card, prepared.key);
    const boost::json::value none;
    const boost::json::value &value = widget ? widget->value : none;
    const Kind kind = widget ? widget->kind : filter.kind();
    switch (kind) {
    case Kind::select: {
        const card_values::IdMatcher id(value);
        // With no option chosen this is false, so the filter lets no card through. The same holds
        // for the check-box, labels and status cases.
        return std::any_of(prepared.optionIds.begin(), prepared.optionIds.end(),
                           [&](const std::optional<QString> &chosen) { return id.is(chosen); });
    }
    case Kind::multicheckboxes:
        return anyChosenIdAmong(prepared.optionIds, card_values::idTexts(value));
    case Kind::labels:
        return labelsContainFieldData(filter.selectedLabels.value_or(QList<model::jpd_fields::ValueDecoration>()),
                                      card_values::idTexts(value));
    case Kind::rating:
    case Kind::slider:
        return selectedRatingContainsFieldData(card_values::number(value), filter.filterNumber,
                                               int(filter.operatorIndex.value_or(-1)), filter.filterUpperNumber);
    case Kind::interval:
        return selectedMonthsRangeContainsFieldData(value, int(filter.operatorIndex.value_or(-1)), filter.filterMonths, today);
    case Kind::boolean: {
        // A missing value counts as 0 and so as unchecked. Decimals are cut off, so 1.5 counts as
        // checked.
        const bool checked = std::trunc(card_values::number(value).value_or(0.0)) == 1.0;
        const OptInt index = filter.operatorIndex;
        // Index 0 asks for checked and 1 for unchecked; with another index, or none, no card
        // passes.
        return (index == 0 && checked) || (index == 1 && !checked);
    }
    case Kind::people:
        return selectedUserContainsFieldData(card_values::idText(value), filter.selectedUsers);
    case Kind::status: {
        const card_values::IdMatcher id(value);
        const auto chosen = filter.selectedStatuses.value_or(QList<model::jpd_search::JPDStatus>());
        // A card without a status never passes, whatever is chosen.
        return !id.none() && std::any_of(chosen.begin(), chosen.end(),
                                         [&](const model::jpd_search::JPDStatus &status) { return id.is(status.id); });
    }
    // A kind with no comparison here does not narrow the list.
    default:
        return true;
    }
}

} // namespace

// Keeps the order of the cards. Null filters are skipped, and without filters every card stays.
QList<JiraProductDiscoveryCard> filterFieldsFunc(const QList<JiraProductDiscoveryCard> &cards,
                                                 const QList<model::jpd_fields::FieldPtr> &filterFields,
                                                 const QDate &today)
{
    std::vector<PreparedFilter> prepared;
    for (const model::jpd_fields::FieldPtr &filter : filterFields)
        if (filter)
            prepared.emplace_back(*filter);
    QList<JiraProductDiscoveryCard> kept;
    kept.reserve(cards.size());
    for (const JiraProductDiscoveryCard &card : cards)
        if (std::all_of(prepared.begin(), prepared.end(),
                        [&](const PreparedFilter &filter) { return passes(card, filter, today); }))
            kept.append(card);
    return kept;
}

// The check-box rule for callers that hold options rather than prepared ids.
bool multiSelectedOptionsContainFieldData(const QList<model::jpd_fields::Option> &chosen, const QStringList &ids)
{
    return anyChosenIdAmong(chosenIds(chosen), ids);
}

bool labelsContainFieldData(const QList<model::jpd_fields::ValueDecoration> &chosen, const QStringList &labels)
{
    return std::any_of(chosen.begin(), chosen.end(), [&](const model::jpd_fields::ValueDecoration &decoration) {
        const QString label = decoration.matchingValue().value_or(QString());
        // A card without labels passes only through the "no value" choice; one with labels needs
        // one of them chosen, by exact text.
        return labels.isEmpty() ? label == noValue : labels.contains(label);
    });
}

// A missing value counts as 0 in most comparisons: with operator 3 and `from` 3, a card without a
// rating passes, as 0 is below 3. An unknown operator, such as the -1 passed for an unset one,
// lets everything through.
bool selectedRatingContainsFieldData(std::optional<double> value, double from, int operatorIndex, double to)
{
    const double v = value.value_or(0.0);
    switch (operatorIndex) {
    case 0:
        // Asking for 0 also finds cards without a value.
        return from == 0.0 ? v == 0.0 : (value && v == from);
    case 1:
        // A card without a value differs from any number.
        return !value || v != from;
    case 2:
        return v > from;
    case 3:
        return v < from;
    case 4:
        // Both ends belong to the range.
        return from <= v && v <= to;
    case 5:
        return v == 0.0;
    default:
        return true;
    }
}

bool selectedMonthsRangeContainsFieldData(const boost::json::value &value, int operatorIndex, double months,
                                          const QDate &today)
{
    const std::optional<boost::json::object> interval = card_values::intervalObject(value);
    // Without an interval, or with either of its dates unreadable, the card fails under every
    // operator, even an unknown one.
    if (!interval)
        return false;
    const std::optional<int> start = monthNumber(interval->if_contains("start"));
    const std::optional<int> end = monthNumber(interval->if_contains("end"));
    if (!start || !end)
        return false;
    // Months are whole: 2.9 counts as 2, and an infinite or undefined number as 0.
    const double limit = std::isfinite(months) ? std::trunc(months) : 0.0;
    const int now = today.year() * 12 + today.month();
    // Distances are counted in calendar months, not days. In May 2024 with a limit of 2, a start
    // in March is at distance 2 and passes operator 0; a start in June gives -1 and fails.
    const auto within = [&](int distance, int lowest) { return lowest <= distance && distance <= limit; };
    switch (operatorIndex) {
    case 0:
        return within(now - *start, 0);
    case 1:
        return within(now - *end, 0);
    case 2:
        return within(*start - now, 1);
    // The lowest distance is 1 here, so an interval starting in the present month is not an
    // upcoming one; the other operators include that month.
    case 3:
        return within(*end - now, 0);
    default:
        return true;
    }
}

// An unset choice passes no card, and neither does an empty list.
bool selectedUserContainsFieldData(const std::optional<QString> &accountId,
                                   const std::optional<QList<std::optional<model::jpd_search::JPDUsers>>> &chosen)
{
    if (!chosen)
        return false;
    return std::any_of(chosen->begin(), chosen->end(), [&](const std::optional<model::jpd_search::JPDUsers> &user) {
        const std::optional<QString> id = user ? user->accountId : std::nullopt;
        // A chosen entry without an account id stands for "unassigned" and matches cards that have
        // no person.
        return id ? id == accountId : !accountId;
    });
}

} // namespace FilterFunctionality

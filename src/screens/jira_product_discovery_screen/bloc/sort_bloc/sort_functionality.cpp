#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"

#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace SortFunctionality {

namespace {

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;

/// One card's key for one sorter. Numbers come before texts; a pinned key stays at the end
/// (or the start) in both directions.
struct Key
{
    enum Pin { first = -1, none = 0, last = 1 };
    Pin pin = none;
    bool isText = false;
    double number = 0.0;
    QString text;
};

int compareKeys(const Key &a, const Key &b, bool ascending)
{
    if (a.pin != b.pin)
        return a.pin < b.pin ? -1 : 1;
    if (a.pin != Key::none)
        return 0;
    int result = 0;
    if (a.isText != b.isText)
        result = a.isText ? 1 : -1;
    else if (a.isText)
        result = QString::compare(a.text, b.text, Qt::CaseSensitive);
    else
        result = a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    result = (result > 0) - (result < 0);
    return ascending ? result : -result;
}

Key numberKey(double number)
{
    return Key{Key::none, false, std::isnan(number) ? 0.0 : number, {}};
}

Key lastKey()
{
    return Key{Key::last, false, 0.0, {}};
}

Key textKey(QString text)
{
    return Key{Key::none, true, 0.0, std::move(text)};
}

/// Per idea id, the total vote amount of the play with the label.
QHash<QString, double> voteTotals(const boost::json::value &plays, const QString &label)
{
    QHash<QString, double> totals;
    const boost::json::value *list = nullptr;
    if (const boost::json::value *data = plays.is_object() ? plays.get_object().if_contains("data") : nullptr)
        if (const boost::json::value *project = data->is_object() ? data->get_object().if_contains("polarisProject") : nullptr)
            list = project->is_object() ? project->get_object().if_contains("plays") : nullptr;
    if (!list || !list->is_array())
        return totals;
    for (const boost::json::value &play : list->get_array()) {
        if (!play.is_object())
            continue;
        const boost::json::value *name = play.get_object().if_contains("label");
        if (!name || !name->is_string() || JsonReader::toQString(name->get_string()) != label)
            continue;
        const boost::json::value *contributions = play.get_object().if_contains("contributions");
        if (contributions && contributions->is_array())
            for (const boost::json::value &contribution : contributions->get_array()) {
                if (!contribution.is_object())
                    continue;
                const boost::json::value *subject = contribution.get_object().if_contains("subject");
                const boost::json::value *amount = contribution.get_object().if_contains("amount");
                if (subject && subject->is_string())
                    totals[JsonReader::toQString(subject->get_string()).section(QLatin1Char('/'), 1, 1)] +=
                        amount ? card_values::number(*amount).value_or(0.0) : 0.0;
            }
        break;
    }
    return totals;
}

double dateMs(const boost::json::value &value)
{
    if (!value.is_string())
        return card_values::number(value).value_or(0.0);
    const QString text = JsonReader::toQString(value.get_string());
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
    return time.isValid() ? double(time.toMSecsSinceEpoch()) : 0.0;
}

/// The keys of every card for one sorter, in the cards' order.
QList<Key> keysFor(const QList<JiraProductDiscoveryCard> &cards, const model::jpd_fields::JiraProductDiscoveryField &sorter,
                   const SortContext &context)
{
    const QString fieldKey = sorter.key.value_or(QString());
    // The look-ups are made the first time a card needs one: a sorter uses one of them at most.
    std::optional<QHash<QString, QString>> statusNames;
    const auto statusName = [&](const QString &id) {
        if (!statusNames) {
            statusNames.emplace();
            for (const auto &status : context.statuses)
                if (status.id && !statusNames->contains(*status.id))
                    statusNames->insert(*status.id, status.name.value_or(QString()));
        }
        return statusNames->value(id);
    };
    std::optional<QHash<QString, QString>> userNames;
    const auto userName = [&](const QString &accountId) {
        if (!userNames) {
            userNames.emplace();
            for (const auto &user : context.users)
                if (user && user->accountId && !userNames->contains(*user->accountId))
                    userNames->insert(*user->accountId, user->displayName.value_or(QString()));
        }
        return userNames->value(accountId, QStringLiteral("-1"));
    };
    std::optional<QHash<QString, QString>> ideaIds;
    const auto ideaId = [&](const QString &ideaKey) {
        if (!ideaIds) {
            ideaIds.emplace();
            for (const auto &idea : context.ideas)
                if (idea.key && idea.id && !ideaIds->contains(*idea.key))
                    ideaIds->insert(*idea.key, QString::number(*idea.id));
        }
        return ideaIds->value(ideaKey, QStringLiteral("-"));
    };
    std::optional<QHash<QString, double>> votes;

    QList<Key> keys;
    keys.reserve(cards.size());
    for (const JiraProductDiscoveryCard &card : cards) {
        const JPDFieldWidget *widget = card_values::widgetFor(card, fieldKey);
        const boost::json::value none;
        const boost::json::value &value = widget ? widget->value : none;
        const bool missing = card_values::isNone(value);
        Key key;
        switch (widget ? widget->kind : sorter.kind()) {
        case Kind::vote:
            if (!votes)
                votes = voteTotals(context.plays, sorter.name.value_or(QString()));
            key = numberKey(votes->value(ideaId(widget ? widget->ideaKey : card.key), 0.0));
            break;
        case Kind::status:
            key = textKey(statusName(card_values::idText(value).value_or(QString())));
            break;
        case Kind::documents:
            key = missing ? lastKey() : textKey(JsonReader::textForm(value));
            break;
        case Kind::comments:
        case Kind::slider:
            key = missing ? lastKey() : numberKey(card_values::number(value).value_or(0.0));
            break;
        case Kind::select: {
            const std::optional<QString> id = card_values::idText(value);
            bool numeric = false;
            const double asNumber = id ? id->toDouble(&numeric) : 0.0;
            key = !id ? numberKey(std::numeric_limits<double>::infinity()) : (numeric ? numberKey(asNumber) : textKey(*id));
            break;
        }
        case Kind::date:
            key = numberKey(dateMs(value));
            break;
        case Kind::people: {
            const std::optional<QString> account = card_values::idText(value);
            key = textKey(account ? userName(*account) : QStringLiteral("-1"));
            break;
        }
        case Kind::interval: {
            const auto interval = card_values::intervalObject(value);
            const boost::json::value *start = interval ? interval->if_contains("start") : nullptr;
            key = start && start->is_string() ? numberKey(std::floor(dateMs(*start))) : lastKey();
            break;
        }
        case Kind::multicheckboxes:
            key = numberKey(double(card_values::idTexts(value).size()));
            break;
        case Kind::labels:
            break;
        default:
            if (missing)
                key = numberKey(0.0);
            else if (std::optional<double> number = card_values::number(value); number && !value.is_string())
                key = numberKey(*number);
            else
                key = textKey(JsonReader::textForm(value));
            break;
        }
        keys.append(std::move(key));
    }
    return keys;
}

void orderBy(QList<JiraProductDiscoveryCard> &cards, const std::function<int(qsizetype, qsizetype)> &compare)
{
    QList<qsizetype> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int result = compare(a, b))
            return result < 0;
        return cards[a].key < cards[b].key;
    });
    QList<JiraProductDiscoveryCard> sorted;
    sorted.reserve(cards.size());
    for (qsizetype index : order)
        sorted.append(std::move(cards[index]));
    cards = std::move(sorted);
}

} // namespace

void sortCardsFunc(QList<JiraProductDiscoveryCard> &cards, const QList<model::jpd_fields::FieldPtr> &sorters,
                   const SortContext &context)
{
    QList<model::jpd_fields::FieldPtr> used;
    for (const auto &sorter : sorters)
        if (sorter)
            used.append(sorter);
    if (used.isEmpty())
        return sortByRank(cards);
    QList<QList<Key>> keys;
    QList<bool> ascending;
    for (const auto &sorter : used) {
        keys.append(keysFor(cards, *sorter, context));
        ascending.append(sorter->isAscending.value_or(false));
    }
    orderBy(cards, [&](qsizetype a, qsizetype b) {
        for (qsizetype level = 0; level < keys.size(); ++level)
            if (const int result = compareKeys(keys[level][a], keys[level][b], ascending[level]))
                return result;
        const int byRank = JPDUtilities::customRankComparator(cards[a].rank, cards[b].rank);
        return ascending.last() ? byRank : -byRank;
    });
}

void sortByRank(QList<JiraProductDiscoveryCard> &cards)
{
    orderBy(cards, [&](qsizetype a, qsizetype b) { return JPDUtilities::customRankComparator(cards[a].rank, cards[b].rank); });
}

} // namespace SortFunctionality

/*
 * Works out what the discovery screen lists, as plain values computed from the lanes, cards and
 * card configuration passed in. The list rows hold indexes instead of cards, and the table rows
 * are the same rows, filtered. Rows therefore have meaning only beside the lists they were built
 * from: reordering or replacing those lists afterwards makes the indexes point at other cards.
 */
#include "screens/jira_product_discovery_screen/view/jpd_screen_rows.h"

#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

namespace jpd_screen_rows {

QList<JPDFieldWidget> shownFields(const JiraProductDiscoveryCard &card)
{
    // A widget without a field is skipped, as there is nothing to tell whether it is in the view.
    QList<JPDFieldWidget> shown;
    for (const JPDFieldWidget &widget : card.fields)
        if (widget.field && widget.field->isInView)
            shown.append(widget);
    return shown;
}

int pinnedCount(const boost::json::object &cardConfig, qsizetype shownCount)
{
    const boost::json::value *pinned = cardConfig.if_contains("numberOfPinnedFields");
    // A value that is present but gives no number also ends as 1, through the fallback below. The
    // fraction is cut off, then the result is clamped: with 3 fields shown, 5 gives 3, 2.9 gives 2
    // and -2 gives 0.
    const std::optional<double> number = pinned ? card_values::number(*pinned) : std::optional<double>(1);
    return int(std::clamp<qsizetype>(qsizetype(number.value_or(1)), 0, shownCount));
}

bool showsEmptyGroups(const boost::json::object &cardConfig)
{
    // Only a JSON boolean counts; the text "true" or the number 1 reads as false.
    const boost::json::value *show = cardConfig.if_contains("showEmptyGroups");
    return show && show->is_bool() && show->get_bool();
}

QString countText(qsizetype cards, const Translate &translate)
{
    const QString word = cards < 2 ? translate(QStringLiteral("idea"), QStringLiteral("idea"))
                                   : translate(QStringLiteral("ideas"), QStringLiteral("ideas"));
    return QString::number(cards) + QLatin1Char(' ') + word;
}

std::optional<QColor> stripeColor(const JiraProductDiscoveryBloc &bloc, const QString &ideaKey)
{
    const auto &roadmap = bloc.roadmapField;
    if (!roadmap || !roadmap->key)
        return std::nullopt;
    for (const auto &idea : bloc.ideas) {
        // The first idea with the key decides the result, since each path after this check
        // returns.
        if (idea.key != ideaKey)
            continue;
        const boost::json::value *value = idea.fields ? idea.fields->if_contains(roadmap->key->toStdString()) : nullptr;
        bool numeric = false;
        // A missing value, or an id that is not a whole number, leaves `numeric` false and so
        // gives no stripe. The id is compared after conversion to a number and back, so "007"
        // would be matched as "7".
        const qint64 option = value ? card_values::idText(*value).value_or(QString()).toLongLong(&numeric) : -1;
        if (!numeric || option == -1 || !roadmap->configuration || !roadmap->configuration->valueDecorations)
            return std::nullopt;
        const auto &decorations = *roadmap->configuration->valueDecorations;
        // Only the first decoration's option colours the stripe.
        if (decorations.isEmpty() || decorations.first().matchingValue() != QString::number(option))
            return std::nullopt;
        const QColor stripe = GroupByFunctionality::colorOfText(decorations.first().backgroundColor, QColor());
        return stripe.isValid() ? std::optional<QColor>(stripe) : std::nullopt;
    }
    return std::nullopt;
}

// Works on its own copy of the list, so the caller's lanes keep their order.
QList<GroupByContainer> rankOrdered(QList<GroupByContainer> lanes)
{
    for (GroupByContainer &lane : lanes)
        SortFunctionality::sortByRank(lane.cards);
    return lanes;
}

// For lanes of 2, 0 and 1 cards, all expanded and empty ones hidden, the rows are lane 0, its
// cards 0 and 1, lane 2, its card 0. A skipped lane leaves a gap in the numbers, so `lane` stays
// an index into `lanes`.
QList<ListRow> listRows(const QList<GroupByContainer> &lanes, qsizetype cardCount, const QList<bool> &expanded,
                        bool showEmptyGroups)
{
    QList<ListRow> rows;
    if (lanes.isEmpty()) {
        for (int card = 0; card < cardCount; ++card)
            rows.append({ListRow::Kind::card, -1, card});
        return rows;
    }
    for (int lane = 0; lane < lanes.size(); ++lane) {
        const qsizetype cards = lanes[lane].cards.size();
        if (cards == 0 && !showEmptyGroups)
            continue;
        rows.append({ListRow::Kind::lane, lane, -1});
        // A lane beyond the end of `expanded` counts as expanded, so an empty list opens every
        // lane.
        if (expanded.value(lane, true))
            for (int card = 0; card < cards; ++card)
                rows.append({ListRow::Kind::card, lane, card});
    }
    return rows;
}

qsizetype itemCount(qsizetype laneCount, qsizetype cardCount)
{
    return laneCount != 0 ? laneCount : cardCount;
}

int itemOfRow(const ListRow &row)
{
    return row.lane >= 0 ? row.lane : row.card;
}

QString counterText(int index, qsizetype items, const Translate &translate)
{
    // Index 0 of 5 items reads "1 of 5" and index 4 reads "5 of 5"; with no items, index 0 reads
    // "0 of 0".
    const qsizetype shown = items >= index + 1 ? index + 1 : index;
    return QString::number(shown) + QLatin1Char(' ') + translate(QStringLiteral("of"), QStringLiteral("of")) +
           QLatin1Char(' ') + QString::number(items);
}

QList<TableRow> tableRows(const QList<GroupByContainer> &lanes, qsizetype cardCount, const QList<bool> &expanded,
                          bool showEmptyGroups, qsizetype columnCount)
{
    QList<TableRow> rows = listRows(lanes, cardCount, expanded, showEmptyGroups);
    // Cards are removed after the rows are built, so the headings keep their lane indexes. With
    // neither columns nor lanes the result is empty.
    if (columnCount == 0)
        rows.removeIf([](const TableRow &row) { return row.kind == TableRow::Kind::card; });
    return rows;
}

} // namespace jpd_screen_rows

/*
 * Splits a view's cards into swimlanes by the value of one field. groupByFunc switches on the
 * field's kind: lanes come from the field's options or decorations, from the statuses, users,
 * insights or ideas of the context, or from the numbers the cards themselves hold. The lanes are
 * laid out first and the cards are then tried against each one in order, so a lane can stay empty
 * and cards keep the view's order. The colour helpers at the end also decide whether a heading is
 * styled for a light background. No state is carried from one call to the next.
 */
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"

#include "model/json_reader.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace GroupByFunctionality {

namespace {

using Kind = model::jpd_fields::JiraProductDiscoveryFieldFactoryType;
using model::jpd_fields::JiraProductDiscoveryField;
using model::jpd_fields::ValueDecoration;
using Joins = std::function<bool(const JiraProductDiscoveryCard &)>;

// Stands in for a decoration colour that is missing or unreadable, and colours the label lane of
// cards without labels.
const QColor fallbackGrey(0x9E, 0x9D, 0x9E);
const QColor grey200(0xEE, 0xEE, 0xEE);
// Serves only the light or dark test of formula headings; those lanes carry no colour of their
// own.
const QColor white(0xFF, 0xFF, 0xFF);

/// The card's value for the field: its own by key, the insights and links by kind.
const boost::json::value &valueOf(const JiraProductDiscoveryCard &card, const JiraProductDiscoveryField &field, Kind kind)
{
    // Static, because the function returns a reference: a card without the field's widget reads as
    // JSON null, and that null must outlive the call.
    static const boost::json::value none;
    const JPDFieldWidget *widget = kind == Kind::insights || kind == Kind::linkedIssues
                                       ? card_values::widgetOfKind(card, kind)
                                       : card_values::widgetFor(card, field.key.value_or(QString()));
    return widget ? widget->value : none;
}

// Tries each card once and copies those that join. The colour goes to the container only; a caller
// that wants the chip coloured too has to set heading.color itself.
GroupByContainer lane(const QList<JiraProductDiscoveryCard> &cards, const Joins &joins, LaneHeading heading,
                      std::optional<QColor> color = std::nullopt)
{
    GroupByContainer container{{}, std::move(heading), color};
    for (const JiraProductDiscoveryCard &card : cards)
        if (joins(card))
            container.cards.append(card);
    return container;
}

// `behind` only settles onLight and is not stored, so number and person headings can be styled
// against the theme's lane colour without taking it as their own.
LaneHeading textHeading(LaneHeading::Kind kind, QString text, const QColor &behind)
{
    LaneHeading heading;
    heading.kind = kind;
    heading.text = std::move(text);
    heading.onLight = isLight(behind);
    return heading;
}

// One lane per option, in the field's option order, including options no card chose. A card with
// several check boxes ticked appears in the lane of each.
QList<GroupByContainer> optionLanes(const QList<JiraProductDiscoveryCard> &cards, const JiraProductDiscoveryField &field,
                                    Kind kind)
{
    QList<GroupByContainer> lanes;
    const QList<ValueDecoration> decorations =
        field.configuration ? field.configuration->valueDecorations.value_or(QList<ValueDecoration>()) : QList<ValueDecoration>();
    // Each card's chosen ids, read once for all the lanes: a select's one id (compared in place)
    // or none, a list's ids.
    std::vector<card_values::IdMatcher> selectIds;
    QList<QStringList> listIds;
    for (const JiraProductDiscoveryCard &card : cards) {
        const boost::json::value &value = valueOf(card, field, kind);
        // Only one of the two lists is filled, depending on the kind, and its positions match
        // those in `cards`. `chose` relies on that when it looks up a card by index, so no card
        // may be skipped here.
        if (kind == Kind::select)
            selectIds.emplace_back(value);
        else
            listIds.append(card_values::idTexts(value));
    }
    const auto chose = [&](qsizetype card, const std::optional<QString> &id) {
        if (kind == Kind::select)
            return selectIds[std::size_t(card)].is(id);
        // An option without an id takes the cards that chose nothing. With ids 10 and 12 a card
        // joins the lanes of 10 and 12; with an empty list it joins only a lane whose option has
        // no id.
        return id ? listIds[card].contains(*id) : listIds[card].isEmpty();
    };
    for (const model::jpd_fields::Option &option : field.options.value_or(QList<model::jpd_fields::Option>())) {
        const std::optional<QString> id = card_values::idText(option.id);
        // The first match wins. An option with an id needs a decoration for that same id; one
        // without an id takes the first decoration that has no logic, as such an entry is tied to
        // no value.
        auto decoration = std::find_if(decorations.begin(), decorations.end(), [&](const ValueDecoration &entry) {
            return id ? entry.matchingValue() == id : !entry.logic;
        });
        const bool decorated = decoration != decorations.end();
        const QColor color = colorOfText(decorated ? decoration->backgroundColor : std::nullopt, fallbackGrey);
        LaneHeading heading = textHeading(LaneHeading::Kind::chip, option.value.value_or(QStringLiteral("No Value")), color);
        heading.emojiPrefix = decorated ? emojiPrefix(decoration->emoji) : QString();
        heading.color = color;
        GroupByContainer container{{}, std::move(heading), color};
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (chose(i, id))
                container.cards.append(cards[i]);
        lanes.append(std::move(container));
    }
    return lanes;
}

// Lanes come from the decorations, not from the labels found on cards: a card whose labels all
// lack a lane here appears nowhere, and without decorations there are no lanes at all.
QList<GroupByContainer> labelLanes(const QList<JiraProductDiscoveryCard> &cards, const JiraProductDiscoveryField &field)
{
    if (!field.configuration || !field.configuration->valueDecorations || field.configuration->valueDecorations->isEmpty())
        return {};
    QList<GroupByContainer> lanes;
    const QList<ValueDecoration> &decorations = *field.configuration->valueDecorations;
    // Stops before the last decoration, which gets no lane of its own; the No Value lane closes
    // the list instead. Entries a, b and c give the lanes a, b and No Value.
    for (qsizetype i = 0; i + 1 < decorations.size(); ++i) {
        const QString label = decorations[i].matchingValue().value_or(QString());
        const QColor color = colorOfText(decorations[i].backgroundColor, fallbackGrey);
        LaneHeading heading = textHeading(LaneHeading::Kind::chip, label, color);
        heading.color = color;
        // The test captures the loop's label by reference, which holds because `lane` runs it on
        // all cards before returning and does not keep it.
        lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) {
            return card_values::idTexts(valueOf(card, field, Kind::labels)).contains(label);
        }, std::move(heading), color));
    }
    LaneHeading none = textHeading(LaneHeading::Kind::chip, QStringLiteral("No Value"), fallbackGrey);
    none.color = fallbackGrey;
    lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) {
        return card_values::idTexts(valueOf(card, field, Kind::labels)).isEmpty();
    }, std::move(none), fallbackGrey));
    return lanes;
}

// The rating a decoration stands for is the first element of its "<=" array: {"<=": [20]} gives
// 20. Missing logic, something other than an array, an empty array or an element that is no number
// gives 0.
double ratingOf(const ValueDecoration &decoration)
{
    const boost::json::value *list = decoration.logic ? decoration.logic->if_contains("<=") : nullptr;
    if (!list || !list->is_array() || list->get_array().empty())
        return 0.0;
    return card_values::number(list->get_array().front()).value_or(0.0);
}

QList<GroupByContainer> ratingLanes(const QList<JiraProductDiscoveryCard> &cards, const JiraProductDiscoveryField &field)
{
    if (!field.configuration || !field.configuration->valueDecorations || field.configuration->valueDecorations->isEmpty())
        return {};
    // A copy: the field's own decorations stay as they are.
    QList<ValueDecoration> decorations = *field.configuration->valueDecorations;
    // Adds an entry at 0, so that cards without a rating have a lane even when the field decorates
    // only higher ratings. The stable sort keeps it ahead of any other entry that reads as 0.
    decorations.prepend(ValueDecoration{QStringLiteral("#FFFFFF"), std::nullopt, boost::json::object{{"<=", boost::json::array{0}}}});
    std::stable_sort(decorations.begin(), decorations.end(),
                     [](const ValueDecoration &a, const ValueDecoration &b) { return ratingOf(a) < ratingOf(b); });
    QList<GroupByContainer> lanes;
    for (qsizetype k = 0; k < decorations.size(); ++k) {
        const double rating = ratingOf(decorations[k]);
        LaneHeading heading;
        heading.kind = LaneHeading::Kind::dots;
        // The dots follow the lane's position after sorting, not the rating itself: ratings 0, 20
        // and 40 get 0, 1 and 2 large dots. Positions past 5 stay at five.
        heading.largeDots = int(std::min<qsizetype>(k, 5));
        // No colour reads as a fully transparent white.
        heading.dotColor = decorations[k].backgroundColor ? colorOfText(decorations[k].backgroundColor, fallbackGrey)
                                                          : QColor::fromRgba(0x00FFFFFF);
        // The match is exact although the logic is written with "<=": with lanes at 20 and 40, a
        // card rated 30 joins neither. A card without a number counts as 0.
        lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) {
            return card_values::number(valueOf(card, field, Kind::rating)).value_or(0.0) == rating;
        }, std::move(heading)));
    }
    return lanes;
}

/// Lanes of distinct numbers, one per entry, each heading the number (a title or a circle).
QList<GroupByContainer> numberLanes(const QList<JiraProductDiscoveryCard> &cards, QList<std::optional<double>> values,
                                    const std::function<std::optional<double>(const JiraProductDiscoveryCard &)> &valueOf,
                                    LaneHeading::Kind kind, const QColor &behind, std::optional<QColor> color = std::nullopt)
{
    QList<GroupByContainer> lanes;
    for (const std::optional<double> &number : values) {
        // A title shows the number in its shortest exact form, such as 2.5, while a circle cuts it
        // towards zero, so 2.7 reads 2. The cut affects the heading only; cards are matched on the
        // full value.
        QString text;
        if (kind == LaneHeading::Kind::title)
            text = number ? QString::number(*number, 'g', QLocale::FloatingPointShortest) : QStringLiteral("No field value");
        else
            text = QString::number(qint64(std::trunc(number.value_or(0.0))));
        // Two empty optionals compare equal, so an entry without a number gathers exactly the
        // cards for which the reader returns none.
        lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) { return valueOf(card) == number; },
                          textHeading(kind, text, behind), color));
    }
    return lanes;
}

// None counts as a value like any other and is kept once. The order of first appearance stays
// until the caller sorts.
void appendDistinct(QList<std::optional<double>> &values, std::optional<double> value)
{
    if (!values.contains(value))
        values.append(value);
}

} // namespace

QList<GroupByContainer> groupByFunc(const QList<JiraProductDiscoveryCard> &cards, const JiraProductDiscoveryField &field,
                                    const GroupContext &context)
{
    const Kind kind = field.kind();
    switch (kind) {
    case Kind::select:
    case Kind::multicheckboxes:
        return optionLanes(cards, field, kind);
    case Kind::labels:
        return labelLanes(cards, field);
    case Kind::status: {
        QList<GroupByContainer> lanes;
        // Read once per card, in card order, so that the status loop can address them by card
        // index.
        std::vector<card_values::IdMatcher> ids;
        ids.reserve(std::size_t(cards.size()));
        for (const JiraProductDiscoveryCard &card : cards)
            ids.emplace_back(valueOf(card, field, kind));
        for (const auto &status : context.statuses) {
            const int category = status.statusCategory && status.statusCategory->id ? int(*status.statusCategory->id) : -1;
            LaneHeading heading = textHeading(LaneHeading::Kind::chip, status.name.value_or(QStringLiteral("Status")), grey200);
            heading.statusCategory = category;
            GroupByContainer container{{}, std::move(heading), grey200};
            // A status without an id still gets its lane, but no card is tried against it.
            if (status.id)
                for (qsizetype i = 0; i < cards.size(); ++i)
                    if (ids[std::size_t(i)].is(status.id))
                        container.cards.append(cards[i]);
            lanes.append(std::move(container));
        }
        return lanes;
    }
    case Kind::people: {
        QList<GroupByContainer> lanes;
        const bool assignee = field.key == QStringLiteral("assignee");
        for (const auto &user : context.users) {
            // The no-user entry makes a lane for the assignee field only. For other people fields
            // it is skipped, so their cards without a user land in no lane.
            if (!user && !assignee)
                continue;
            LaneHeading heading = textHeading(LaneHeading::Kind::person, user ? user->displayName.value_or(QString()) : QString(),
                                              context.laneColor);
            heading.unassigned = !user;
            heading.avatarUrl = user ? user->avatarUrls.x48.value_or(QString()) : QString();
            const std::optional<QString> account = user ? user->accountId : std::nullopt;
            lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) {
                const std::optional<QString> value = card_values::idText(valueOf(card, field, kind));
                // The check on `account` matters: without it, a user lacking an account id would
                // equal a card lacking a value, and would collect the cards that belong to nobody.
                return user ? account && value == account : !value;
            }, std::move(heading)));
        }
        return lanes;
    }
    case Kind::boolean: {
        QList<GroupByContainer> lanes;
        // The unticked lane comes first and also takes cards without a value. A number other than
        // 0 or 1, such as 2, fits neither lane.
        for (const bool yes : {false, true}) {
            LaneHeading heading;
            heading.kind = LaneHeading::Kind::checkBox;
            heading.checked = yes;
            lanes.append(lane(cards, [&](const JiraProductDiscoveryCard &card) {
                const boost::json::value &value = valueOf(card, field, kind);
                const std::optional<double> number = card_values::number(value);
                return yes ? number == 1.0 : (card_values::isNone(value) || number == 0.0);
            }, std::move(heading)));
        }
        return lanes;
    }
    case Kind::rating:
        return ratingLanes(cards, field);
    case Kind::slider: {
        const auto sliderValue = [&](const JiraProductDiscoveryCard &card) { return card_values::number(valueOf(card, field, kind)); };
        QList<std::optional<double>> values;
        for (const JiraProductDiscoveryCard &card : cards)
            appendDistinct(values, sliderValue(card));
        // Highest first, with none ranked as 0: values 3, none and 7 give 7, 3, none. None and a
        // real 0 tie but remain separate lanes, and the stable sort leaves them in the order the
        // cards brought them.
        std::stable_sort(values.begin(), values.end(),
                         [](const auto &a, const auto &b) { return a.value_or(0.0) > b.value_or(0.0); });
        return numberLanes(cards, values, sliderValue, LaneHeading::Kind::title, grey200, grey200);
    }
    case Kind::insights: {
        // Starts with 0 because counting containers can never yield it, yet cards without insights
        // need a lane. Insights in containers A, A and B count 2 and 1, which gives the lanes 0, 1
        // and 2.
        QList<std::optional<double>> values{0.0};
        QHash<QString, int> perContainer;
        for (const auto &insight : context.insights)
            if (insight.container)
                ++perContainer[*insight.container];
        for (const int count : perContainer)
            appendDistinct(values, double(count));
        // The counts come out of a QHash in no fixed order, so sorting is what keeps the lanes
        // steady.
        std::sort(values.begin(), values.end());
        return numberLanes(cards, values, [&](const JiraProductDiscoveryCard &card) {
            return std::optional<double>(card_values::number(valueOf(card, field, kind)).value_or(0.0));
        }, LaneHeading::Kind::number, context.laneColor);
    }
    case Kind::linkedIssues: {
        // The lanes come from the context's ideas rather than from `cards`, so a count that no
        // card has still shows as an empty lane. Ideas with 3 links, no count and 3 links give the
        // lanes 0 and 3.
        QList<std::optional<double>> values;
        for (const auto &idea : context.ideas) {
            const bool counted = idea.meta && idea.meta->issueLinks && idea.meta->issueLinks->count;
            appendDistinct(values, counted ? double(*idea.meta->issueLinks->count) : 0.0);
        }
        std::sort(values.begin(), values.end());
        // A card without a count is at 0, as an idea without one is.
        return numberLanes(cards, values, [&](const JiraProductDiscoveryCard &card) {
            return std::optional<double>(card_values::number(valueOf(card, field, kind)).value_or(0.0));
        }, LaneHeading::Kind::number, context.laneColor);
    }
    case Kind::formula: {
        const auto formulaValue = [&](const JiraProductDiscoveryCard &card) { return card_values::number(valueOf(card, field, kind)); };
        QList<std::optional<double>> values;
        // Unlike the slider, a card without a number adds no entry here, so it ends up in no lane.
        for (const JiraProductDiscoveryCard &card : cards)
            if (const std::optional<double> value = formulaValue(card))
                appendDistinct(values, value);
        std::sort(values.begin(), values.end());
        return numberLanes(cards, values, formulaValue, LaneHeading::Kind::number, white);
    }
    default:
        return {};
    }
}

QColor colorOfText(const std::optional<QString> &text, const QColor &fallback)
{
    // Anchored at both ends: a short form such as "#FFF" or one with alpha digits takes the
    // fallback.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!text || !hex.match(*text).hasMatch())
        return fallback;
    // Drops the "#" and sets the alpha byte to full: "#336699" becomes 0xFF336699.
    return QColor::fromRgba(0xFF000000u | text->mid(1).toUInt(nullptr, 16));
}

QString emojiPrefix(const std::optional<QString> &code)
{
    bool ok = false;
    const uint point = code ? code->toUInt(&ok, 16) : 0;
    // `ok` stays false without a code, so a missing code ends here like an unreadable one.
    if (!ok || point == 0 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return QString();
    const char32_t character = point;
    // Goes through UCS-4 because a code point above FFFF, as 1F600 is, takes two QChars in a
    // QString.
    return QString::fromUcs4(&character, 1) + QLatin1Char(' ');
}

bool isLight(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    return (luminance + 0.05) * (luminance + 0.05) > 0.15;
}

} // namespace GroupByFunctionality

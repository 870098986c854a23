/*
 * Turns a field's JSON value into small drawable records: chips for labels and check boxes, and
 * bar parts, count bubbles or a single-ticket chip for delivery progress. Both chip builders first
 * pair each list entry with its text and decoration, then choose how many to draw and count the
 * rest into a "+n" chip. The progress functions take a list in the order to do, in progress, done,
 * and the bar and bubbles walk it backwards. Nothing here keeps state.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_chip_field_views.h"

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"
#include "screens/jira_product_discovery_screen/constants/jpd_constants.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <cmath>

namespace jpd_field_views {

namespace {

constexpr QRgb grey400 = 0xFFBDBDBD;

/// One value's chip text and decoration.
struct Decorated
{
    QString text;
    model::jpd_fields::ValueDecoration decoration;
};

// The first decoration whose matching value equals the text wins. Without a match the result is a
// default one, so callers read its fields through value_or.
model::jpd_fields::ValueDecoration decorationMatching(const model::jpd_fields::JiraProductDiscoveryField &field, const QString &text)
{
    for (const model::jpd_fields::ValueDecoration &decoration : decorationsOf(field))
        if (decoration.matchingValue() == text)
            return decoration;
    return {};
}

// Keeps one entry per list element, even when its text stays empty, because the callers derive
// their "+n" counts from the size of this list. A value that is no list gives no entries.
QList<Decorated> decoratedValues(ChipField kind, const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field)
{
    QList<Decorated> values;
    const boost::json::array *list = value.if_array();
    if (!list)
        return values;
    for (const boost::json::value &element : *list) {
        const QString text = JsonReader::textForm(element);
        Decorated decorated;
        if (kind == ChipField::labels) {
            decorated.decoration = decorationMatching(field, text);
            // A label's text comes from the matched decoration, so a label without one has an
            // empty text.
            decorated.text = decorated.decoration.matchingValue().value_or(QString());
        } else {
            for (const model::jpd_fields::Option &option : field.options.value_or(QList<model::jpd_fields::Option>()))
                if (!option.id.is_null() && JsonReader::textForm(option.id) == text) {
                    decorated.text = option.value.value_or(QString());
                    // The decoration is looked up by the option's id, while the chip shows the
                    // option's value.
                    decorated.decoration = decorationMatching(field, text);
                    break;
                }
        }
        values.append(decorated);
    }
    return values;
}

std::optional<JPDConstants::PaletteColor> shadeOf(const model::jpd_fields::ValueDecoration &decoration)
{
    return JPDConstants::resolve(decoration.backgroundColor.value_or(QString()));
}

QString summaryText(qint64 count)
{
    return QStringLiteral("+") + QString::number(count);
}

} // namespace

// "1F600" is read as hexadecimal and becomes the one character U+1F600, which takes two UTF-16
// units in the result. Codes above 0x10FFFF lie outside Unicode and give an empty text.
QString emojiOf(const QString &code)
{
    bool ok = false;
    const uint point = code.toUInt(&ok, 16);
    if (!ok || point == 0 || point > 0x10FFFF)
        return {};
    const char32_t character = point;
    return QString::fromUcs4(&character, 1);
}

QList<ValueChip> tabletChips(ChipField kind, const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field)
{
    const QList<Decorated> values = decoratedValues(kind, value, field);
    QList<ValueChip> chips;
    if (values.isEmpty())
        return chips;
    const Decorated &first = values.front();
    ValueChip chip;
    chip.text = first.text;
    if (kind == ChipField::checkBoxes) {
        // A missing emoji is read as code 0, for which emojiOf returns an empty text, so no
        // leading space is added.
        const QString emoji = emojiOf(first.decoration.emoji.value_or(QStringLiteral("0")));
        if (!emoji.isEmpty())
            chip.text = emoji + QLatin1Char(' ') + first.text;
    }
    if (const auto shade = shadeOf(first.decoration)) {
        chip.background = shade->background;
        // Grey is used only when the decoration names no colour at all. A named colour that does
        // not resolve leaves the chip its default colours.
        chip.foreground = shade->foreground;
    } else if (kind == ChipField::checkBoxes && first.decoration.backgroundColor.value_or(QString()).isEmpty()) {
        chip.background = QColor::fromRgba(grey400);
    }
    chips.append(chip);
    // With four values the first is drawn and the second chip reads "+3".
    if (values.size() >= 2)
        chips.append(ValueChip{summaryText(values.size() - 1), QColor::fromRgba(0xFFE0E0E0), std::nullopt, true});
    return chips;
}

QList<ValueChip> phoneChips(ChipField kind, const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field,
                            double givenWidth, double screenWidth)
{
    const QList<Decorated> values = decoratedValues(kind, value, field);
    // The caption's quarter of the screen is taken off first: 400 given on a screen 400 wide
    // leaves 300 for chips.
    const double room = givenWidth - 0.25 * screenWidth;
    double sum = 0;
    QList<ValueChip> chips;
    for (const Decorated &decorated : values) {
        // Widths are estimated, not measured: 8 per UTF-16 unit plus 36, and 5 between chips. With
        // room for 300 and texts of 8 characters, each chip counts 100, so the sum goes 105, 210,
        // and a third would need 310 and stops the loop. Five such values give two chips and "+3".
        const double estimate = 8.0 * decorated.text.size() + 36;
        if (room < sum + estimate)
            break;
        ValueChip chip{decorated.text, QColor::fromRgba(grey400), QColor(Qt::black), false};
        if (const auto shade = shadeOf(decorated.decoration)) {
            chip.background = shade->background;
            chip.foreground = shade->foreground;
        }
        chips.append(chip);
        sum += estimate + 5;
    }
    // The loop stops at the first value that does not fit, so the rest is everything after the
    // drawn ones, including shorter texts that might have fitted.
    const qint64 left = values.size() - chips.size();
    if (left > 0)
        chips.append(ValueChip{summaryText(left), QColor::fromRgba(grey400), QColor(Qt::black), true});
    return chips;
}

// One entry that is no number rejects the whole list. An empty list is still a valid, empty
// progress and differs from none.
std::optional<QList<double>> deliveryProgressOf(const boost::json::value &value)
{
    const boost::json::array *list = value.if_array();
    if (!list)
        return std::nullopt;
    QList<double> progress;
    for (const boost::json::value &element : *list) {
        if (!element.is_number())
            return std::nullopt;
        progress.append(element.to_number<double>());
    }
    return progress;
}

namespace {

/// Done, in progress, then to do: the categories of the reversed list's positions.
int categoryAt(qsizetype position)
{
    return position == 0 ? 3 : position == 1 ? 4 : 2;
}

// Drops the fraction, so 2.7 counts as 2. Infinity and NaN become 0 because converting them to an
// integer is undefined.
qint64 wholePart(double amount)
{
    return std::isfinite(amount) ? qint64(std::trunc(amount)) : 0;
}

} // namespace

QList<DeliveryPart> progressParts(const QList<double> &progress)
{
    QList<DeliveryPart> parts;
    for (qsizetype position = 0; position < progress.size(); ++position) {
        // Reads from the end: for 5, 3, 2 the parts are 2 with category 3, then 3 with category 4,
        // then 5 with category 2. A skipped amount still uses up its position, so the later parts
        // keep their own categories.
        const double amount = progress.at(progress.size() - 1 - position);
        if (amount == 0)
            continue;
        parts.append(DeliveryPart{wholePart(amount), categoryAt(position), position == 0, position == 2});
    }
    return parts;
}

// Unlike the bar, this reads the list in its given order. For 0, 1, 0 the total is 1 and the first
// positive amount is at position 1, which selects "indeterminate" and category 4.
std::optional<SingleTicket> singleTicket(const QList<double> &progress, const QList<model::StatusCategory> &categories)
{
    double total = 0;
    for (double amount : progress)
        total += amount;
    if (wholePart(total) != 1)
        return std::nullopt;
    qsizetype position = 0;
    while (position < progress.size() && !(progress.at(position) > 0))
        ++position;
    // The two arrays run in parallel and must keep the same order.
    static const char *const keys[] = {"new", "indeterminate", "done"};
    static const int numbers[] = {2, 4, 3};
    const int index = position == 0 ? 0 : position == 1 ? 1 : 2;
    SingleTicket ticket{numbers[index], QString()};
    for (const model::StatusCategory &category : categories)
        if (category.key == QLatin1String(keys[index])) {
            ticket.text = category.name.value_or(QString()).toUpper();
            break;
        }
    return ticket;
}

// Amounts of 0 keep their bubble here, so there are as many bubbles as entries in the progress.
QList<DeliveryPart> statusBubbles(const QList<double> &progress)
{
    QList<DeliveryPart> bubbles;
    for (qsizetype position = 0; position < progress.size(); ++position)
        bubbles.append(DeliveryPart{wholePart(progress.at(progress.size() - 1 - position)), categoryAt(position), false, false});
    return bubbles;
}

} // namespace jpd_field_views

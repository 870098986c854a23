#pragma once

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include "model/status_category.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// What the labels and check-box views draw as chips, and what the delivery views draw from an
// idea's delivery progress (to do, in progress, done).
namespace jpd_field_views {

struct ValueChip
{
    QString text;
    /// None for the chip's default colours.
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    /// The "+n" chip of the values left over.
    bool summary = false;
    bool operator==(const ValueChip &) const = default;
};

enum class ChipField { labels, checkBoxes };

/// The chips of a labels or check-box value on a tablet: the first value's, then "+n" for the
/// rest. Check-box chips there lead with their decoration's emoji.
QList<ValueChip> tabletChips(ChipField kind, const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field);
/// The chips of a labels or check-box value on a phone that fit the width the row is given (its
/// caption takes a quarter of the screen), then "+n" for the values left over.
QList<ValueChip> phoneChips(ChipField kind, const boost::json::value &value, const model::jpd_fields::JiraProductDiscoveryField &field,
                            double givenWidth, double screenWidth);
/// The character whose code the decoration's emoji text gives in hexadecimal; empty for none,
/// 0 or a text that is no number.
QString emojiOf(const QString &code);

/// One part of the delivery progress bar or one count bubble: its share or count, and the
/// status category whose colour it takes.
struct DeliveryPart
{
    qint64 amount = 0;
    int category = 2;
    bool roundStart = false;
    bool roundEnd = false;
    bool operator==(const DeliveryPart &) const = default;
};
/// The delivery progress of a value: none when it is no list of numbers.
std::optional<QList<double>> deliveryProgressOf(const boost::json::value &value);
/// The bar, done first: no part for an amount of 0.
QList<DeliveryPart> progressParts(const QList<double> &progress);
/// The single ticket's chip: the category's number and its upper-cased name (empty when the
/// project's categories lack it); none when there is not exactly one ticket.
struct SingleTicket
{
    int category = 2;
    QString text;
    bool operator==(const SingleTicket &) const = default;
};
std::optional<SingleTicket> singleTicket(const QList<double> &progress, const QList<model::StatusCategory> &categories);
/// The count bubbles, done first, a bubble for each amount.
QList<DeliveryPart> statusBubbles(const QList<double> &progress);

} // namespace jpd_field_views

#pragma once

#include "model/jira_product_discovery/polaris_insights_data.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_container.h"

#include <QColor>

/// The grouping step of a view: its cards split into one swimlane per value of a field.
namespace GroupByFunctionality {

/// What lanes of statuses, people, insights and links are built from.
struct GroupContext
{
    const QList<model::jpd_search::JPDStatus> &statuses;
    /// The first entry is none: no user.
    const QList<std::optional<model::jpd_search::JPDUsers>> &users;
    const QList<model::jpd_insights::PolarisInsight> &insights;
    const QList<model::jpd_search::JiraProductDiscoveryIssues> &ideas;
    /// The theme's lane colour: number and name headings are styled by its lightness.
    QColor laneColor;
};

/// Every lane of the field's kind, each with the cards that belong to it in their order; a card
/// may sit in several lanes or in none. A kind without lanes gives none.
QList<GroupByContainer> groupByFunc(const QList<JiraProductDiscoveryCard> &cards,
                                    const model::jpd_fields::JiraProductDiscoveryField &field, const GroupContext &context);

/// "#" and six hexadecimal digits as an opaque colour; the fallback for any other text.
QColor colorOfText(const std::optional<QString> &text, const QColor &fallback);
/// The character of a hexadecimal code-point text and a blank; empty for 0, a surrogate, a
/// number above 10FFFF or a text that is not hexadecimal.
QString emojiPrefix(const std::optional<QString> &code);
/// Whether text on the colour is drawn in the dark style: (L + 0.05)² > 0.15.
bool isLight(const QColor &color);

} // namespace GroupByFunctionality

#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

/// What heads one swimlane; the lane view draws it and sizes it to the screen.
struct LaneHeading
{
    enum class Kind { chip, person, checkBox, dots, number, title };
    Kind kind = Kind::title;
    /// The text shown, as plain text; empty for a person without a name.
    QString text;
    /// The emoji character and a blank before the text; empty for none.
    QString emojiPrefix;
    /// The chip's colour (select, check-box and label lanes); none for the theme's.
    std::optional<QColor> color;
    /// Whether the text stands on a light colour (the lane's, or the theme's lane colour).
    bool onLight = true;
    /// A person lane: the avatar (48 pixels; empty for none) and whether it is the no-user lane.
    QString avatarUrl;
    bool unassigned = false;
    /// A status lane: the status category id, -1 for none.
    int statusCategory = -1;
    /// A yes/no lane: whether its box is ticked.
    bool checked = false;
    /// A rating lane: how many of the five dots are large, and their colour.
    int largeDots = 0;
    QColor dotColor;
    bool operator==(const LaneHeading &) const = default;
};

/// One swimlane: its cards in the view's order, its heading and its colour (none for the theme's).
struct GroupByContainer
{
    QList<JiraProductDiscoveryCard> cards;
    LaneHeading heading;
    std::optional<QColor> color;
    bool operator==(const GroupByContainer &) const = default;
};

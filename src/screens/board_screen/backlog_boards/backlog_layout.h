#pragma once

#include <QString>

/// The backlog screen's layout rules: its title, the board area's height and the two panes.
namespace backlog_layout {

/// "Backlog - " and the board's name on one line (each line break a blank).
QString title(const QString &boardName);
/// The same without the replacement, for the tooltip.
QString tooltip(const QString &boardName);

struct Frame
{
    qreal screenHeight = 0;
    qreal topInset = 0;
    qreal bottomInset = 0;
    qreal shortestSide = 0;
    bool isFromLink = false;
    bool isDesktopOrTablet = false;
    bool hasQuickFilters = false;
    bool isProjectTab = false;
};
/// The board area's height: the screen less the insets, the app bar (56), the home shell's
/// bottom bar (60, absent for a pushed page and on a wide desktop or tablet), the chip row
/// (62) and a project tab's header (45).
qreal boardHeight(const Frame &frame);
/// Whether the second pane shows beside the lists: asked for, on a screen whose shortest side
/// is over 600 points.
bool showsBothPanes(bool hasSecondPane, qreal shortestSide);
/// The first pane's share of the width at first.
qreal firstPaneProportion(bool rightToLeft);

} // namespace backlog_layout

#pragma once

#include <QPointF>
#include <QSizeF>

namespace menu_placement {

/// Room a pop-up menu keeps from each edge of its overlay.
inline constexpr qreal kEdgeRoom = 8;

/// Where a pop-up menu put down at a tap stands in its overlay (`overlay` big). It opens down
/// from the tap and grows away from the nearer side edge: to the left of a tap nearer the right
/// edge, to the right of one nearer the left edge, in the reading direction when the tap is
/// halfway. A menu that would cross an edge is moved back inside it, kEdgeRoom away.
QPointF at(const QSizeF &overlay, const QPointF &tap, const QSizeF &menu, bool rightToLeft);

} // namespace menu_placement

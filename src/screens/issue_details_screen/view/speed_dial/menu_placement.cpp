#include "screens/issue_details_screen/view/speed_dial/menu_placement.h"

#include <algorithm>

namespace menu_placement {

namespace {

// The start of a length `size` at `wanted`, moved to stay kEdgeRoom inside [0, `room`]; the
// start edge wins when the length does not fit at all.
qreal inside(qreal wanted, qreal size, qreal room)
{
    if (wanted + size > room - kEdgeRoom)
        wanted = room - kEdgeRoom - size;
    return std::max(wanted, kEdgeRoom);
}

} // namespace

QPointF at(const QSizeF &overlay, const QPointF &tap, const QSizeF &menu, bool rightToLeft)
{
    const qreal toLeft = tap.x();
    const qreal toRight = overlay.width() - tap.x();
    const bool growsLeft = toLeft > toRight || (toLeft == toRight && rightToLeft);
    const qreal x = growsLeft ? tap.x() - menu.width() : tap.x();
    return {inside(x, menu.width(), overlay.width()), inside(tap.y(), menu.height(), overlay.height())};
}

} // namespace menu_placement

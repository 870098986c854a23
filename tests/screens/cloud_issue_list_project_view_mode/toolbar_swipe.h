#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "support/await.h"

/// Swipes the list's toolbar, as a finger would, until `target` lies whole inside the
/// window; false when it does not get there.
inline bool swipeToolbarTo(QQuickWindow &window, QQuickItem &toolbar, QQuickItem &target)
{
    for (int swipe = 0; swipe < 6; ++swipe) {
        const QPointF left = target.mapToScene(QPointF(0, 0));
        if (left.x() >= 0 && left.x() + target.width() <= window.width())
            return true;
        // Leftwards to reach a chip past the right edge, rightwards for one past the left.
        const bool leftwards = left.x() >= 0;
        const int reach = leftwards ? int(left.x() + target.width() - window.width()) + 40 : int(-left.x()) + 40;
        const int dx = (leftwards ? -1 : 1) * std::min(int(toolbar.width()) - 60, reach);
        const QPoint from =
            toolbar.mapToScene(QPointF(leftwards ? toolbar.width() - 20 : 20, toolbar.height() / 2)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window, from + QPoint(dx * step / 10, 0));
        // The finger rests before it lifts, so the strip stops where it was dragged to.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(dx, 0), 300);
        QQuickItem *flick = &toolbar;
        testing_support::waitUntil([flick] { return !flick->property("moving").toBool(); });
    }
    return false;
}

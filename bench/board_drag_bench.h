#pragma once

// What the board and backlog drag benchmarks share: a screen bench that finds items by name and
// drags a held card to the window's right edge and along it, one move a frame, timing the frames.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"

#include <QMouseEvent>

#include <algorithm>
#include <functional>

namespace bench {

class BoardDragBench : public ScreenBench
{
public:
    explicit BoardDragBench(int issues) : ScreenBench(issues)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
    }

    fake_jira::FakeJira &fakeSite() { return site; }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(&window, &event);
    }

    /// The longest frame gap (ms) while the card of this name is held and dragged across the
    /// screen (the frame scrolling sideways near its edge); -1 when the drag does not start.
    /// `dragging` tells whether the component holds a dragged card.
    double dragGap(const QString &cardName, const std::function<bool()> &dragging)
    {
        QQuickItem *card = itemNamed(window.contentItem(), cardName);
        if (!card)
            return -1;
        QPointF at = card->mapToScene(QPointF(card->width() / 2, 30));
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        // The hold is 500 ms on the app's clock.
        if (!spinUntil(dragging, 5000))
            return -1;
        frames.clear();
        frames.push_back(now());
        recording = true;
        // Across to the right edge and along it, one move a frame, as a hand drags.
        const qreal right = window.width() - 30;
        for (int step = 0; step < 120; ++step) {
            at.setX(std::min(right, at.x() + 6));
            mouse(QEvent::MouseMove, at, Qt::LeftButton);
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() > drawn; }, 2000);
        }
        recording = false;
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        spinUntil([&] { return !dragging(); }, 5000);
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }
};

} // namespace bench

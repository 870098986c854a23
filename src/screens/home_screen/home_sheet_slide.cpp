/*
 * Holds the sheet's position as two numbers: `m_goal`, where it is heading, and `m_shown`, which
 * the view writes back through setShown. Drags set both at once, while open, release and collapse
 * move only the goal. Waiting collapses end when setShown reaches 0 with the goal at 0, or in the
 * destructor.
 */
#include "screens/home_screen/home_sheet_slide.h"

#include <QCoroFuture>

#include <algorithm>
#include <cmath>

HomeSheetSlide::HomeSheetSlide(QObject *parent)
    : QObject(parent)
{
}

HomeSheetSlide::~HomeSheetSlide()
{
    finishCollapses();
}

qreal HomeSheetSlide::settle(qreal fraction, qreal velocity)
{
    if (velocity > kFling)
        return fraction < kOpen ? kOpen : kFull;
    if (velocity < -kFling)
        return fraction > kOpen ? kOpen : 0;
    // With no fling, 0.25 closes the sheet, 0.5 returns to 0.6 and 0.9 goes to 1.
    if (fraction < kOpen / 2)
        return 0;
    return std::abs(fraction - kOpen) <= std::abs(fraction - kFull) ? kOpen : kFull;
}

void HomeSheetSlide::setShown(qreal shown)
{
    // qFuzzyCompare compares relatively and is unreliable around 0, so both sides are moved up by
    // 1.
    if (qFuzzyCompare(shown + 1, m_shown + 1))
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    if (m_goal == 0 && m_shown <= 0)
        finishCollapses();
}

void HomeSheetSlide::open()
{
    setGoal(kOpen);
}

void HomeSheetSlide::startDrag()
{
    setDragging(true);
}

void HomeSheetSlide::dragTo(qreal fraction)
{
    if (!m_dragging)
        return;
    const qreal clamped = std::clamp(fraction, qreal(0), kFull);
    setGoal(clamped);
    setShown(clamped);
}

void HomeSheetSlide::release(qreal velocity)
{
    if (!m_dragging)
        return;
    setDragging(false);
    const qreal settled = settle(m_shown, velocity);
    if (settled == 0)
        Q_EMIT dismissRequested();
    else
        setGoal(settled);
}

QCoro::Task<> HomeSheetSlide::collapse()
{
    setDragging(false);
    setGoal(0);
    // When already closed no further setShown need come, so a promise made here could wait
    // forever.
    if (m_shown <= 0)
        co_return;
    QPromise<void> &promise = m_collapses.emplace_back();
    promise.start();
    QFuture<void> done = promise.future();
    co_await done;
}

void HomeSheetSlide::setGoal(qreal value)
{
    if (value == m_goal)
        return;
    m_goal = value;
    Q_EMIT goalChanged();
}

void HomeSheetSlide::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    Q_EMIT draggingChanged();
}

void HomeSheetSlide::finishCollapses()
{
    // The list is emptied before any promise finishes, so a collapse started by a resumed waiter
    // joins a fresh list.
    std::vector<QPromise<void>> done;
    done.swap(m_collapses);
    for (QPromise<void> &promise : done)
        promise.finish();
}

/*
 * Holds the three animated values and passes them to ThemeTogglePainter, which does the drawing; a
 * setter that sees a change stores it, signals it and asks for a repaint.
 */
#include "theme/theme_toggle_picture.h"

#include "theme/theme_toggle_painter.h"

ThemeTogglePicture::ThemeTogglePicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ThemeTogglePicture::paint(QPainter *painter)
{
    const qreal m = shadowMargin();
    ThemeTogglePainter::paint(*painter, boundingRect().adjusted(m, m, -m, -m), m_progress, m_rayTurn, m_starTime);
}

qreal ThemeTogglePicture::shadowMargin() const
{
    return ThemeTogglePainter::kShadowMargin;
}

void ThemeTogglePicture::setProgress(qreal value)
{
    // The tolerance scales with the smaller value, so from 0 only an exact 0 counts as unchanged.
    if (qFuzzyCompare(m_progress, value))
        return;
    m_progress = value;
    Q_EMIT progressChanged();
    update();
}

void ThemeTogglePicture::setRayTurn(qreal value)
{
    if (qFuzzyCompare(m_rayTurn, value))
        return;
    m_rayTurn = value;
    Q_EMIT rayTurnChanged();
    update();
}

void ThemeTogglePicture::setStarTime(qreal value)
{
    if (qFuzzyCompare(m_starTime, value))
        return;
    m_starTime = value;
    Q_EMIT starTimeChanged();
    update();
}

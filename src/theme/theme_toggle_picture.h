#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// The toggle's picture as a Qt Quick item; AnimatedThemeToggle drives its
/// three animated values. The track fills the item less the shadow margin.
class ThemeTogglePicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(qreal rayTurn READ rayTurn WRITE setRayTurn NOTIFY rayTurnChanged)
    Q_PROPERTY(qreal starTime READ starTime WRITE setStarTime NOTIFY starTimeChanged)
    Q_PROPERTY(qreal shadowMargin READ shadowMargin CONSTANT)

public:
    explicit ThemeTogglePicture(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    qreal progress() const { return m_progress; }
    void setProgress(qreal value);
    qreal rayTurn() const { return m_rayTurn; }
    void setRayTurn(qreal value);
    qreal starTime() const { return m_starTime; }
    void setStarTime(qreal value);
    qreal shadowMargin() const;

Q_SIGNALS:
    void progressChanged();
    void rayTurnChanged();
    void starTimeChanged();

private:
    qreal m_progress = 0;
    qreal m_rayTurn = 0;
    qreal m_starTime = 0;
};

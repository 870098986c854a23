#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// Where the home sheet stands, as a share of the available height: it opens
/// at 60 %, a drag on its handle moves it, and a release settles it on 60 %,
/// on 100 % or closed. The view animates `shown` towards `goal` and writes
/// each step back, so a collapse can wait until the sheet is seen closed.
class HomeSheetSlide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home sheet's controller holds its slide")
    /// Where the sheet is going.
    Q_PROPERTY(qreal goal READ goal NOTIFY goalChanged)
    /// Where the view shows it now.
    Q_PROPERTY(qreal shown READ shown WRITE setShown NOTIFY shownChanged)
    /// While a drag moves the sheet, `shown` follows it without animation.
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(int duration READ duration CONSTANT)
public:
    static constexpr qreal kOpen = 0.6;
    static constexpr qreal kFull = 1.0;
    static constexpr int kDurationMs = 300;
    /// A release faster than this (heights per second) goes on to the next
    /// point in its direction.
    static constexpr qreal kFling = 1.5;

    explicit HomeSheetSlide(QObject *parent = nullptr);
    ~HomeSheetSlide() override;

    /// Where a drag that let go at `fraction`, moving at `velocity` (heights
    /// per second, upwards positive), settles: a fling goes on to the next
    /// point its way (below 60 % that is closed, 0); otherwise the nearer of
    /// 60 % and 100 %, or closed once it was pulled below half of 60 %.
    static qreal settle(qreal fraction, qreal velocity);

    qreal goal() const { return m_goal; }
    qreal shown() const { return m_shown; }
    void setShown(qreal shown);
    bool dragging() const { return m_dragging; }
    int duration() const { return kDurationMs; }

    /// Slides up to 60 %.
    Q_INVOKABLE void open();
    /// A drag on the handle: from now on the sheet follows dragTo.
    Q_INVOKABLE void startDrag();
    Q_INVOKABLE void dragTo(qreal fraction);
    /// The drag let go: the sheet settles, or asks to be dismissed.
    Q_INVOKABLE void release(qreal velocity);
    /// Slides down; completes once the sheet is shown closed, or when the
    /// slide goes first.
    QCoro::Task<> collapse();

Q_SIGNALS:
    void goalChanged();
    void shownChanged();
    void draggingChanged();
    /// Released below its lowest point: the owner closes the sheet.
    void dismissRequested();

private:
    void setGoal(qreal value);
    void setDragging(bool dragging);
    void finishCollapses();

    qreal m_goal = 0;
    qreal m_shown = 0;
    bool m_dragging = false;
    std::vector<QPromise<void>> m_collapses;
};

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

/// The toast bars shown at the bottom edge, oldest first: notices with an
/// action that stay until closed, swiped away or removed. Older bars sit
/// higher and smaller behind the newest one.
class ToastBars : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        MessageRole = Qt::UserRole + 1,
        ActionLabelRole,
        HasCloseRole,
        /// Logical pixels above the newest bar's place.
        VerticalOffsetRole,
        ScaleRole,
        AnimationMsRole,
    };

    /// One notice: its text, an optional action button and the close button.
    struct Bar
    {
        QString message;
        /// Empty: no action button.
        QString actionLabel;
        bool hasClose = true;
        /// Runs after the bar has been closed by its action button.
        std::function<void()> onAction;
        /// Runs once when the bar goes, however it goes.
        std::function<void()> onClosed;
        /// How long the bar takes to slide in.
        int animationMs = kAnimationMs;
    };

    /// The distance of every bar from the bottom edge, above the safe area.
    static constexpr qreal kBottomDistance = 70;
    static constexpr qreal kStep = 15;
    static constexpr int kAnimationMs = 500;

    explicit ToastBars(QObject *parent);

    /// The app's toast bars from the engine's service scope; QML does not own them.
    static ToastBars *create(QQmlEngine *, QJSEngine *engine);

    /// Shows the bar above the others; returns its id for remove().
    quint64 show(Bar bar);
    /// Takes the bar away; nothing when it is already gone.
    void remove(quint64 id);
    void removeAll();
    bool isShown(quint64 id) const;

    /// The action button: closes the bar, then runs its action.
    Q_INVOKABLE void runAction(int row);
    /// The close button or a completed swipe.
    Q_INVOKABLE void close(int row);
    /// The view has placed the bar's card; only then does it move up.
    Q_INVOKABLE void setLaidOut(int row);

    int count() const { return int(m_bars.size()); }
    QList<quint64> ids() const;

    /// How much a bar at `index` of `count` bars shrinks: 0.97 less 0.04
    /// for each newer bar, never below 0.
    static qreal scaleFactor(int count, int index);
    /// How far a bar at `index` (-1: not listed) of `count` bars sits above
    /// the newest one: 15 for each newer bar; 0 while it is not laid out.
    static qreal position(int count, int index, bool laidOut);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Entry
    {
        quint64 id;
        Bar bar;
        bool laidOut = false;
    };

    /// The offsets and scales of every bar follow the count.
    void restack();

    QList<Entry> m_bars;
    quint64 m_nextId = 1;
};

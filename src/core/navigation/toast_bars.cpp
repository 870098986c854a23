/*
 * Holds the visible toast bars as a list model, oldest first, and works out how far each is
 * shifted and shrunk behind the newer ones. Bars are known to callers by id, because rows shift
 * when one closes. Adding or removing a bar changes the depth of others, so the offset and scale
 * roles are announced again afterwards. Callbacks run last, when the model is consistent, and may
 * therefore open or close bars themselves.
 */
#include "core/navigation/toast_bars.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QJSEngine>

#include <algorithm>
#include <utility>

ToastBars::ToastBars(QObject *parent) : QAbstractListModel(parent) {}

ToastBars *ToastBars::create(QQmlEngine *, QJSEngine *engine)
{
    ToastBars *bars = scopeOf(engine).get<ToastBars>().get();
    QJSEngine::setObjectOwnership(bars, QJSEngine::CppOwnership);
    return bars;
}

quint64 ToastBars::show(Bar bar)
{
    const quint64 id = m_nextId++;
    beginInsertRows({}, count(), count());
    m_bars.append(Entry{id, std::move(bar)});
    endInsertRows();
    restack();
    Q_EMIT countChanged();
    return id;
}

void ToastBars::remove(quint64 id)
{
    // The id may belong to a bar already gone, in which case nothing happens and onClosed does not
    // run a second time.
    const auto found = std::find_if(m_bars.cbegin(), m_bars.cend(), [id](const Entry &e) { return e.id == id; });
    if (found == m_bars.cend())
        return;
    const int row = int(found - m_bars.cbegin());
    beginRemoveRows({}, row, row);
    // The callback is taken out with the entry, which no longer exists when it is called below.
    const std::function<void()> onClosed = m_bars.takeAt(row).bar.onClosed;
    endRemoveRows();
    restack();
    Q_EMIT countChanged();
    if (onClosed)
        onClosed();
}

void ToastBars::removeAll()
{
    if (m_bars.isEmpty())
        return;
    beginResetModel();
    // The list is emptied before the callbacks run, so one that shows a new bar neither disturbs
    // this loop nor has its bar removed.
    const QList<Entry> gone = std::exchange(m_bars, {});
    endResetModel();
    Q_EMIT countChanged();
    for (const Entry &entry : gone) {
        if (entry.bar.onClosed)
            entry.bar.onClosed();
    }
}

bool ToastBars::isShown(quint64 id) const
{
    return std::any_of(m_bars.cbegin(), m_bars.cend(), [id](const Entry &e) { return e.id == id; });
}

void ToastBars::runAction(int row)
{
    if (row < 0 || row >= count())
        return;
    // Copied first, because remove() destroys the entry. The bar's onClosed therefore runs before
    // its action.
    const std::function<void()> action = m_bars.at(row).bar.onAction;
    remove(m_bars.at(row).id);
    if (action)
        action();
}

void ToastBars::close(int row)
{
    if (row >= 0 && row < count())
        remove(m_bars.at(row).id);
}

void ToastBars::setLaidOut(int row)
{
    // Takes effect once per bar. Until then position() keeps the bar at offset 0, which data()
    // also draws at full size.
    if (row < 0 || row >= count() || m_bars.at(row).laidOut)
        return;
    m_bars[row].laidOut = true;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {VerticalOffsetRole, ScaleRole});
}

QList<quint64> ToastBars::ids() const
{
    QList<quint64> list;
    for (const Entry &entry : m_bars)
        list.append(entry.id);
    return list;
}

qreal ToastBars::scaleFactor(int count, int index)
{
    // Each newer bar takes off 0.04: of three bars, the oldest gets 0.97 - 2/25 = 0.89. From 25
    // newer bars on the result would be negative and is held at 0.
    return std::max(0.0, 0.97 - qreal(count - index - 1) / 25);
}

qreal ToastBars::position(int count, int index, bool laidOut)
{
    // The newest bar stays at 0 and each older one moves a step further: of three, the oldest is
    // at two steps.
    if (count == 0 || index == count - 1 || !laidOut)
        return 0;
    return (count - index - 1) * kStep;
}

void ToastBars::restack()
{
    // An empty model has no first or last index to announce.
    if (!m_bars.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {VerticalOffsetRole, ScaleRole});
}

int ToastBars::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ToastBars::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry &entry = m_bars.at(index.row());
    const qreal offset = position(count(), index.row(), entry.laidOut);
    switch (role) {
    case MessageRole:
        return entry.bar.message;
    case ActionLabelRole:
        return entry.bar.actionLabel;
    case HasCloseRole:
        return entry.bar.hasClose;
    case VerticalOffsetRole:
        return offset;
    case ScaleRole:
        // The newest bar, at offset 0, is drawn at full size.
        return offset == 0 ? 1.0 : scaleFactor(count(), index.row());
    case AnimationMsRole:
        return entry.bar.animationMs;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastBars::roleNames() const
{
    return {{MessageRole, "message"},
            {ActionLabelRole, "actionLabel"},
            {HasCloseRole, "hasClose"},
            {VerticalOffsetRole, "verticalOffset"},
            {ScaleRole, "barScale"},
            {AnimationMsRole, "animationMs"}};
}

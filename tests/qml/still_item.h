#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>

#include <atomic>
#include <memory>

namespace testing_support {

/// Tells whether an item has stood still through two frames that its window drew. A tap is
/// aimed at where the item is drawn, and one aimed at a sheet or a page still sliding in lands
/// beside it. The same position on two polls proves nothing: the event loop is polled several
/// times a frame.
class StillItem
{
public:
    StillItem() = default;
    StillItem(const StillItem &) = delete;
    StillItem &operator=(const StillItem &) = delete;
    ~StillItem() { QObject::disconnect(m_watch); }

    /// Whether `item` has kept its place and size since two frames ago; asks for a frame each
    /// time, so that frames keep coming while nothing moves.
    bool still(QQuickItem *item)
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        if (window != m_window)
            watch(window);
        const QPointF at = item->mapToScene(QPointF(0, 0));
        const QSizeF size = item->size();
        window->update();
        if (item != m_item || at != m_at || size != m_size) {
            m_item = item;
            m_at = at;
            m_size = size;
            m_since = m_frames->load();
            return false;
        }
        return m_frames->load() - m_since >= 2;
    }

    /// Whether `item` stands still at its full size: no ancestor is scaled (a pop-up menu scales
    /// in, and a tap aimed at an entry on its way lands beside it) and it has kept its place.
    bool settled(QQuickItem *item)
    {
        for (const QQuickItem *up = item; up; up = up->parentItem())
            if (up->scale() != 1)
                return false;
        return still(item);
    }

private:
    void watch(QQuickWindow *window)
    {
        QObject::disconnect(m_watch);
        m_window = window;
        m_item = nullptr;
        // Emitted on the render thread where there is one: a counter, not a queued call.
        m_watch = QObject::connect(window, &QQuickWindow::frameSwapped, [frames = m_frames] { ++*frames; });
    }

    std::shared_ptr<std::atomic<int>> m_frames = std::make_shared<std::atomic<int>>(0);
    QMetaObject::Connection m_watch;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_item = nullptr;
    QPointF m_at;
    QSizeF m_size;
    int m_since = 0;
};

} // namespace testing_support

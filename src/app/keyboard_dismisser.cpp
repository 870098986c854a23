#include "app/keyboard_dismisser.h"
#include "app/text_field_kind.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <optional>

namespace {

// The point of a finished tap, in window coordinates.
std::optional<QPointF> releasePoint(const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent *>(event)->scenePosition();
    if (event->type() == QEvent::TouchEnd) {
        const auto *touch = static_cast<const QTouchEvent *>(event);
        if (!touch->points().isEmpty())
            return touch->points().constFirst().scenePosition();
    }
    return std::nullopt;
}

} // namespace

KeyboardDismisser::KeyboardDismisser(QQuickWindow &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

bool KeyboardDismisser::eventFilter(QObject *watched, QEvent *event)
{
    const auto point = releasePoint(event);
    if (!point)
        return QObject::eventFilter(watched, event);
    QQuickItem *focused = m_window.activeFocusItem();
    // Judged on release, after the press has moved the focus where it goes:
    // a tap on another field leaves that field focused.
    if (isTextField(focused) && !focused->contains(focused->mapFromScene(*point))) {
        focused->setFocus(false);
        if (focused->hasActiveFocus())
            m_window.contentItem()->forceActiveFocus();
        QGuiApplication::inputMethod()->hide();
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Brings the desktop's ways of going back together on Qt::Key_Back. A window event filter turns
 * the mouse's back button into that key, isBack() tells which key presses mean the same, and
 * offerBack() lets a screen take the key before the caller acts on it.
 */
#include "app/back_keys.h"
#include "app/text_field_kind.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

class MouseBack : public QObject
{
public:
    explicit MouseBack(QQuickWindow &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type test must come first: the cast to QMouseEvent is valid only for the two button
        // events, and the short circuit keeps other events from reaching it.
        const bool press = event->type() == QEvent::MouseButtonPress;
        if ((!press && event->type() != QEvent::MouseButtonRelease)
            || static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
            return QObject::eventFilter(watched, event);
        // The press goes back; its release is taken too, so no item sees half a click.
        if (press) {
            // sendEvent() delivers before it returns and takes no ownership, so an event on the
            // stack is enough.
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
            QGuiApplication::sendEvent(&m_window, &back);
        }
        return true;
    }

private:
    QQuickWindow &m_window;
};

} // namespace

bool BackKeys::isBack(int key, int modifiers, QObject *focused)
{
    // Keys of the numeric pad carry KeypadModifier. Dropping it makes Alt with the pad's Left
    // arrow compare equal to Alt alone, while Ctrl+Alt+Left still differs and is no back.
    const auto held = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Back:
        return true;
    case Qt::Key_Escape:
        return held == Qt::NoModifier;
    case Qt::Key_Left:
        return held == Qt::AltModifier;
    case Qt::Key_Backspace:
        return held == Qt::NoModifier && !isTextField(focused);
    default:
        return false;
    }
}

bool BackKeys::offerBack(QQuickItem *screen)
{
    if (!screen)
        return false;
    // An item without a handler for the key leaves the event ignored.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &back);
    return back.isAccepted();
}

void BackKeys::followMouseBack(QQuickWindow &window)
{
    // Not leaked: the filter makes the window its parent and is deleted with it.
    new MouseBack(window);
}

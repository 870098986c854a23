#include "app/back_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaType>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// A read-only field takes no Backspace either, so the kind is what counts, not
// whether the field took the key.
bool isTextField(QObject *item)
{
    if (!item)
        return false;
    for (const char *kind : {"QQuickTextInput*", "QQuickTextEdit*"}) {
        const QMetaObject *textKind = QMetaType::fromName(kind).metaObject();
        if (textKind && textKind->cast(item))
            return true;
    }
    return false;
}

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
        const bool press = event->type() == QEvent::MouseButtonPress;
        if ((!press && event->type() != QEvent::MouseButtonRelease)
            || static_cast<QMouseEvent *>(event)->button() != Qt::BackButton)
            return QObject::eventFilter(watched, event);
        // The press goes back; its release is taken too, so no item sees half a click.
        if (press) {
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
    new MouseBack(window);
}

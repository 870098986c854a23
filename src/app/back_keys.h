#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

/// The desktop's ways back, mapped onto the system back: Escape, Alt+Left,
/// Backspace outside a text field and the mouse's back button take the top
/// pushed page off the stack, after its screen has been offered the back.
class BackKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether a key the page's screen left alone means back: the system back,
    /// Escape, Alt+Left, or Backspace while `focused` is no text field.
    Q_INVOKABLE static bool isBack(int key, int modifiers, QObject *focused);

    /// Offers `screen` the system back; false when it did not take it.
    Q_INVOKABLE static bool offerBack(QQuickItem *screen);

    /// Turns the mouse's back button over `window` into the system back key,
    /// delivered to the focused item as a key press is.
    static void followMouseBack(QQuickWindow &window);
};

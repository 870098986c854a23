#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

/// Closes the on-screen keyboard for a view: the text field focused within
/// the view's focus scope gives its focus up.
class Keyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void closeKeyboard(QQuickItem *context);
};

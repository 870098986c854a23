#include "app_util/views/keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>

void Keyboard::closeKeyboard(QQuickItem *context)
{
    if (!context)
        return;
    // The nearest focus scope of the view; the window's root item is one.
    QQuickItem *scope = context;
    while (scope->parentItem() && !scope->isFocusScope())
        scope = scope->parentItem();
    if (QQuickItem *focused = scope->scopedFocusItem())
        focused->setFocus(false);
    QGuiApplication::inputMethod()->hide();
}

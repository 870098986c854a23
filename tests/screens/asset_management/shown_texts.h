#pragma once

#include <QQuickItem>
#include <QStringList>

/// The texts an item and its shown children show, in the order of the item tree.
inline QStringList shownTextsUnder(QQuickItem *item)
{
    QStringList texts;
    if (item->isVisible() && item->property("text").isValid() && !item->property("text").toString().isEmpty())
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << shownTextsUnder(child);
    return texts;
}

#pragma once

#include "platform/shared_item.h"

#include <QList>
#include <QObject>

/// Items handed to the app from outside: those it was started with, taken
/// once, and each later delivery while it runs.
class SharedItems : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The items of the start; empty on every later call.
    virtual QList<SharedItem> takeInitialItems() = 0;

Q_SIGNALS:
    void delivered(const QList<SharedItem> &items);
};

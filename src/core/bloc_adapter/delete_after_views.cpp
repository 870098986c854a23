#include "core/bloc_adapter/delete_after_views.h"

#include <QCoreApplication>
#include <QPointer>

void deleteAfterViews(const QList<QObject *> &objects)
{
    QList<QPointer<QObject>> held;
    for (QObject *object : objects)
        held << object;
    // Queued now, the call runs once the views' own deletions are posted; its deletions follow them.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [held] {
            for (const QPointer<QObject> &object : held) {
                if (object)
                    object->deleteLater();
            }
        },
        Qt::QueuedConnection);
}

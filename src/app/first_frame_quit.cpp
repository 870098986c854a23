/*
 * Waits for the engine to report a window, then ends the event loop after that window's next
 * finished frame; connect before loading, or objectCreated is missed.
 */
#include "app/first_frame_quit.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

void quitAfterFirstFrame(QQmlApplicationEngine &engine)
{
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&engine](QObject *object) {
        // Gives null for a failed load as well as for a root object that is no window.
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return;
        // Queued: the frame may end on the render thread.
        QObject::connect(window, &QQuickWindow::afterFrameEnd, &engine, [] { QCoreApplication::exit(0); },
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    });
}

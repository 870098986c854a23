#include "core/navigation/toasts.h"

#include <QJSEngine>

Toasts::Toasts(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Toasts::hide);
}

Toasts *Toasts::create(QQmlEngine *, QJSEngine *)
{
    Toasts *toasts = &instance();
    QJSEngine::setObjectOwnership(toasts, QJSEngine::CppOwnership);
    return toasts;
}

Toasts &Toasts::instance()
{
    // Never destroyed, like the root view that shows it.
    static auto *toasts = new Toasts(nullptr);
    return *toasts;
}

void Toasts::show(const QString &text, Kind kind, int durationMs)
{
    m_timer.stop();
    m_text = text;
    m_kind = kind;
    m_visible = true;
    if (durationMs > 0)
        m_timer.start(durationMs);
    Q_EMIT changed();
}

void Toasts::hide()
{
    m_timer.stop();
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}

/*
 * Holds the one toast as state that the view reads. Both show() forms end in present(), which
 * replaces text, options and duration together and emits a single changed(). The pending hide call
 * belongs to the toast it was scheduled for, so present() and hide() cancel it first.
 */
#include "core/navigation/toasts.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QJSEngine>

Toasts::Toasts(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

Toasts *Toasts::create(QQmlEngine *, QJSEngine *engine)
{
    Toasts *toasts = scopeOf(engine).get<Toasts>().get();
    QJSEngine::setObjectOwnership(toasts, QJSEngine::CppOwnership);
    return toasts;
}

void Toasts::show(const QString &text, Kind kind, int durationMs)
{
    Options options;
    options.kind = kind;
    present(text, options, durationMs);
}

void Toasts::show(const QString &text, const Options &options)
{
    present(text, options, durationOf(options));
}

int Toasts::durationOf(const Options &options)
{
    // Seconds win over the length: 5 gives 5000 ms even with Length::Long.
    if (options.seconds)
        return *options.seconds * 1000;
    return options.length == Length::Long ? kLongMs : kShortMs;
}

void Toasts::present(const QString &text, const Options &options, int durationMs)
{
    // Otherwise the timer of the replaced toast would hide this one early.
    m_hideCall.cancel();
    m_text = text;
    m_options = options;
    m_durationMs = durationMs;
    m_visible = true;
    if (durationMs > 0)
        m_hideCall = m_clock.schedule(durationMs, this, [this] { hide(); });
    Q_EMIT changed();
}

void Toasts::hide()
{
    m_hideCall.cancel();
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT changed();
}

/*
 * Passes typed text on through fired(), at once or after a wait timed by a clock that is either
 * injected or looked up on first use.
 */
#include "core_widgets/search_bar_field/search_debouncer.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"

#include <QQmlEngine>

SearchDebouncer::SearchDebouncer(QObject *parent) : QObject(parent) {}

SearchDebouncer::SearchDebouncer(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) {}

Clock &SearchDebouncer::clock()
{
    if (!m_clock)
        m_clock = &scopeOf(qmlEngine(this)).get<CoreWidgetServices>()->clock();
    return *m_clock;
}

void SearchDebouncer::push(const QString &text)
{
    m_latest = text;
    if (m_delayMs <= 0) {
        Q_EMIT fired(text);
        return;
    }
    // Reads m_latest when the wait ends, not the text of this call.
    m_pending = clock().schedule(m_delayMs, this, [this] { Q_EMIT fired(m_latest); });
}

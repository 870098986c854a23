/*
 * Reads and clears a stored flag that says whether a hint is due, using a store that is either
 * injected or looked up on first use.
 */
#include "core_widgets/show_case/swipe_hint.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "local_data/preferences/key_value_store.h"

#include <QQmlEngine>

SwipeHint::SwipeHint(QObject *parent) : QObject(parent) {}

SwipeHint::SwipeHint(KeyValueStore &store, QObject *parent) : QObject(parent), m_store(&store) {}

KeyValueStore &SwipeHint::store()
{
    if (!m_store)
        m_store = &scopeOf(qmlEngine(this)).get<CoreWidgetServices>()->keyValues();
    return *m_store;
}

bool SwipeHint::read()
{
    const std::optional<QVariant> value = store().value(m_key);
    m_due = !value || value->toBool();
    Q_EMIT dueChanged();
    return m_due;
}

// Writes only the store: m_due keeps its value until the next read().
void SwipeHint::played()
{
    store().setValue(m_key, false);
}

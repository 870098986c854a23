/*
 * Keeps a plain pointer to the service scope in a dynamic property of the engine, without owning
 * it, and reads it back for lookups.
 */
#include "core/injections/engine_scope.h"

#include "core/injections/get_it.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr const char *scopeProperty = "_trelliqServiceScope";
} // namespace

void attachScope(QObject &engine, GetIt &scope)
{
    engine.setProperty(scopeProperty, QVariant::fromValue(static_cast<void *>(&scope)));
}

GetIt &scopeOf(const QObject *engine)
{
    // A null engine gives an invalid variant, which converts to a null pointer and so ends in the
    // same exception as an engine without a scope.
    const QVariant held = engine ? engine->property(scopeProperty) : QVariant();
    auto *scope = static_cast<GetIt *>(held.value<void *>());
    if (!scope)
        throw LocatorError("no service scope is attached to this QML engine");
    return *scope;
}

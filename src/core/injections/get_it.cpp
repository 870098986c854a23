/*
 * Keeps services in a map keyed by type, where insert() guards registration and resolve() picks
 * how an instance is obtained from the entry's kind. Failures of either are thrown as
 * LocatorError.
 */
#include "core/injections/get_it.h"

#include <string>

namespace {
std::string nameOf(std::type_index type)
{
    return type.name();
}
} // namespace

void GetIt::reset()
{
    // Drops only the scope's own references; a service that someone still holds through a
    // shared_ptr lives on.
    m_entries.clear();
}

void GetIt::insert(std::type_index type, Entry entry)
{
    // A null singleton is refused here, at registration, rather than surfacing at some later
    // lookup.
    if (entry.kind == Kind::Singleton && !entry.instance)
        throw LocatorError("null singleton for " + nameOf(type));
    if (!m_entries.try_emplace(type, std::move(entry)).second)
        throw LocatorError("already registered: " + nameOf(type));
}

std::shared_ptr<void> GetIt::resolve(std::type_index type)
{
    const auto found = m_entries.find(type);
    if (found == m_entries.end())
        throw LocatorError("not registered: " + nameOf(type));
    // Element references survive rehashing, so a factory may look up or
    // register other services while this one is being built.
    Entry &entry = found->second;
    switch (entry.kind) {
    case Kind::Singleton:
        return entry.instance;
    case Kind::Factory:
        // Not stored, so two lookups give two calls of the factory.
        return entry.make();
    case Kind::LazySingleton:
        break;
    }
    if (!entry.instance) {
        if (entry.building)
            throw LocatorError("cyclic lookup of " + nameOf(type));
        // Marks the build in progress, so a factory that leads back to its own type throws instead
        // of recursing without end.
        entry.building = true;
        try {
            entry.instance = entry.make();
        } catch (...) {
            // Without this, a retry after a failed build would be reported as cyclic.
            entry.building = false;
            throw;
        }
        entry.building = false;
    }
    return entry.instance;
}

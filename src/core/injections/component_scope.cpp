/*
 * Stores component factories by type and runs each on its first lookup, keeping the result for
 * later ones.
 */
#include "core/injections/component_scope.h"

#include <string>

void ComponentScope::insert(std::type_index type, Create create)
{
    // On a duplicate type try_emplace leaves the earlier entry untouched, and the throw reports
    // the clash.
    if (!m_entries.try_emplace(type, Entry{std::move(create), {}}).second)
        throw LocatorError(std::string("component already in scope: ") + type.name());
}

const std::shared_ptr<void> &ComponentScope::resolve(std::type_index type)
{
    const auto found = m_entries.find(type);
    if (found == m_entries.end())
        throw LocatorError(std::string("no component in scope: ") + type.name());
    Entry &entry = found->second;
    if (!entry.component) {
        if (entry.creating)
            throw LocatorError(std::string("cyclic component lookup: ") + type.name());
        // If A's factory looks up B and B's looks up A, the second lookup of A finds this flag and
        // throws instead of recursing forever.
        entry.creating = true;
        try {
            entry.component = entry.create();
        } catch (...) {
            // Cleared so that a later lookup can try again rather than report a false cycle.
            entry.creating = false;
            throw;
        }
        entry.creating = false;
        if (!entry.component)
            throw LocatorError(std::string("component factory gave nothing: ") + type.name());
    }
    return entry.component;
}

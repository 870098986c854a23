#pragma once

#include "core/bloc/bloc_base.h"
#include "core/injections/get_it.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

/// The app-wide components (one business-logic component per screen family),
/// each under its own type. An entry's component is created on its first
/// lookup and kept as long as the scope; an entry is never replaced or
/// removed. When the scope ends, each bloc or cubit it created is closed.
class ComponentScope
{
public:
    /// How a factory hands over a component: a bloc or cubit through the
    /// closing deleter, anything else as a plain unique_ptr.
    template<typename T>
    using Owned = std::conditional_t<std::is_base_of_v<BlocBase, T>, BlocPtr<T>, std::unique_ptr<T>>;

    /// Adds an entry whose component `create` builds on the first lookup.
    template<typename T>
    void add(std::function<Owned<T>()> create)
    {
        if (!create)
            throw LocatorError("empty component factory");
        insert(typeid(T), [create = std::move(create)]() -> std::shared_ptr<void> {
            Owned<T> component = create();
            return std::shared_ptr<T>(component.release(), component.get_deleter());
        });
    }

    /// Adds an entry whose component is looked up in `locator` on the first
    /// lookup, once: a factory registration there still yields one component.
    template<typename T>
    void addFromLocator(GetIt &locator)
    {
        insert(typeid(T), [&locator]() -> std::shared_ptr<void> { return locator.get<T>(); });
    }

    /// The component of T's entry, created now if this is the first lookup;
    /// throws LocatorError when the scope has no entry for T.
    template<typename T>
    T &get()
    {
        return *static_cast<T *>(resolve(typeid(T)).get());
    }

    template<typename T>
    bool contains() const
    {
        return m_entries.contains(typeid(T));
    }

    /// Whether T's component exists already.
    template<typename T>
    bool isCreated() const
    {
        const auto found = m_entries.find(typeid(T));
        return found != m_entries.end() && found->second.component;
    }

private:
    using Create = std::function<std::shared_ptr<void>()>;
    struct Entry
    {
        Create create;
        std::shared_ptr<void> component;
        bool creating = false;
    };

    void insert(std::type_index type, Create create);
    const std::shared_ptr<void> &resolve(std::type_index type);

    std::unordered_map<std::type_index, Entry> m_entries;
};

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

/// A lookup failed or a registration clashed with an earlier one.
class LocatorError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// A service scope: services are registered under their own
/// type and looked up by it. A singleton is one shared instance; a lazy
/// singleton is built on its first lookup and then kept; a factory builds a
/// new instance on every lookup.
class GetIt
{
public:
    template<typename T>
    void registerSingleton(std::shared_ptr<T> instance)
    {
        insert(typeid(T), Entry{Kind::Singleton, {}, std::move(instance)});
    }

    template<typename T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> make)
    {
        insert(typeid(T), Entry{Kind::LazySingleton, erase(std::move(make)), {}});
    }

    template<typename T>
    void registerFactory(std::function<std::shared_ptr<T>()> make)
    {
        insert(typeid(T), Entry{Kind::Factory, erase(std::move(make)), {}});
    }

    /// The registered service; throws LocatorError when T is not registered.
    template<typename T>
    std::shared_ptr<T> get()
    {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }

    template<typename T>
    bool isRegistered() const
    {
        return m_entries.contains(typeid(T));
    }

    /// Removes T's registration, so that a test can register a fake in its place.
    template<typename T>
    void unregister()
    {
        m_entries.erase(typeid(T));
    }

    /// Removes every registration.
    void reset();

private:
    enum class Kind { Singleton, LazySingleton, Factory };
    using Make = std::function<std::shared_ptr<void>()>;
    struct Entry
    {
        Kind kind;
        Make make;
        std::shared_ptr<void> instance;
        bool building = false;
    };

    template<typename T>
    static Make erase(std::function<std::shared_ptr<T>()> make)
    {
        if (!make)
            throw LocatorError("empty factory");
        return [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
    }

    void insert(std::type_index type, Entry entry);
    std::shared_ptr<void> resolve(std::type_index type);

    std::unordered_map<std::type_index, Entry> m_entries;
};

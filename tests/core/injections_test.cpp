/*
 * Checks two containers: a locator that finds services by type, and a scope that owns components
 * for a limited time. The locator gives a fixed instance, one built on first lookup, or a new one
 * per lookup; the scope builds on first lookup, keeps the result and closes it when the scope
 * ends. A scope can draw its component from a locator. Builder calls are counted, through made or
 * CounterBloc::instances, to tell reuse from rebuilding.
 */
#include "core/counter_bloc.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using counter::CounterBloc;

namespace {

struct Service
{
    int id;
};

struct Client
{
    std::shared_ptr<Service> service;
};

class GetItTest : public ::testing::Test
{
protected:
    GetIt locator;
    int made = 0;

    // Numbers the services from 1, so made is also the count of builder calls. The builder
    // captures the fixture and must not outlive it.
    std::function<std::shared_ptr<Service>()> counting()
    {
        return [this] { return std::make_shared<Service>(Service{++made}); };
    }
};

TEST_F(GetItTest, SingletonIsTheRegisteredInstance)
{
    auto service = std::make_shared<Service>(Service{7});
    locator.registerSingleton(service);
    EXPECT_EQ(locator.get<Service>(), service);
    EXPECT_EQ(locator.get<Service>(), service);
}

TEST_F(GetItTest, LazySingletonIsBuiltOnFirstLookupThenKept)
{
    locator.registerLazySingleton(counting());
    EXPECT_EQ(made, 0);
    const auto first = locator.get<Service>();
    EXPECT_EQ(locator.get<Service>(), first);
    EXPECT_EQ(made, 1);
}

TEST_F(GetItTest, FactoryBuildsOnEveryLookup)
{
    locator.registerFactory(counting());
    // Both results live until the comparison ends, so two builds cannot share an address by
    // chance.
    EXPECT_NE(locator.get<Service>(), locator.get<Service>());
    EXPECT_EQ(made, 2);
}

TEST_F(GetItTest, ServiceBuiltFromAnotherService)
{
    locator.registerLazySingleton(counting());
    // The service is looked up when a client is built, not at registration. Each client is new,
    // yet they share the one lazy service.
    locator.registerFactory<Client>([this] { return std::make_shared<Client>(Client{locator.get<Service>()}); });
    EXPECT_EQ(locator.get<Client>()->service, locator.get<Service>());
}

TEST_F(GetItTest, LookupErrorsAreReported)
{
    EXPECT_THROW(locator.get<Service>(), LocatorError);
    locator.registerFactory(counting());
    // Service already has a factory, and a second registration is refused whatever its kind. On
    // the next line the type is free, but the instance is null.
    EXPECT_THROW(locator.registerSingleton(std::make_shared<Service>()), LocatorError);
    EXPECT_THROW(locator.registerSingleton(std::shared_ptr<Client>()), LocatorError);

    // The builder asks for the very type being built, which would recurse without end if the
    // locator did not notice.
    locator.registerLazySingleton<Client>([this] { return std::make_shared<Client>(*locator.get<Client>()); });
    EXPECT_THROW(locator.get<Client>(), LocatorError) << "a cyclic lookup must fail, not recurse";
}

TEST_F(GetItTest, TestCanReplaceARegistration)
{
    locator.registerFactory(counting());
    // The old entry has to go first, since registering over it throws.
    locator.unregister<Service>();
    EXPECT_FALSE(locator.isRegistered<Service>());
    locator.registerSingleton(std::make_shared<Service>(Service{42}));
    EXPECT_EQ(locator.get<Service>()->id, 42);
    locator.reset();
    EXPECT_FALSE(locator.isRegistered<Service>());
}

class ComponentScopeTest : public ::testing::Test
{
protected:
    // The count is static and only grows, so it would carry over from earlier tests.
    void SetUp() override { CounterBloc::instances = 0; }

    ComponentScope scope;
};

TEST_F(ComponentScopeTest, ComponentIsCreatedOnFirstLookupAndKept)
{
    scope.add<CounterBloc>([] { return makeBloc<CounterBloc>(); });
    EXPECT_TRUE(scope.contains<CounterBloc>());
    EXPECT_FALSE(scope.isCreated<CounterBloc>());
    EXPECT_EQ(CounterBloc::instances, 0);

    CounterBloc &first = scope.get<CounterBloc>();
    EXPECT_EQ(&scope.get<CounterBloc>(), &first);
    EXPECT_TRUE(scope.isCreated<CounterBloc>());
    EXPECT_EQ(CounterBloc::instances, 1);
}

TEST_F(ComponentScopeTest, FactoryInTheLocatorGivesOneComponent)
{
    GetIt locator;
    // CounterBloc's destructor is protected, so the shared pointer is made from the owner makeBloc
    // returns, not from a bare pointer.
    locator.registerFactory<CounterBloc>([] { return std::shared_ptr<CounterBloc>(makeBloc<CounterBloc>()); });
    // The scope asks the locator once and keeps the answer, which turns a factory into a single
    // component for this scope.
    scope.addFromLocator<CounterBloc>(locator);

    CounterBloc &first = scope.get<CounterBloc>();
    EXPECT_EQ(&scope.get<CounterBloc>(), &first);
    EXPECT_EQ(CounterBloc::instances, 1);

    EXPECT_NE(locator.get<CounterBloc>().get(), &first) << "the locator itself still builds a new one";
    EXPECT_EQ(CounterBloc::instances, 2);
}

TEST_F(ComponentScopeTest, EntryIsNeverReplaced)
{
    scope.add<CounterBloc>([] { return makeBloc<CounterBloc>(); });
    CounterBloc &first = scope.get<CounterBloc>();
    EXPECT_THROW(scope.add<CounterBloc>([] { return makeBloc<CounterBloc>(); }), LocatorError);
    EXPECT_EQ(&scope.get<CounterBloc>(), &first);
}

TEST_F(ComponentScopeTest, EndingTheScopeClosesItsBlocs)
{
    QPointer<CounterBloc> bloc;
    {
        ComponentScope ending;
        ending.add<CounterBloc>([] { return makeBloc<CounterBloc>(); });
        // Only watches the bloc, so the scope stays its owner.
        bloc = &ending.get<CounterBloc>();
    }
    ASSERT_FALSE(bloc.isNull()) << "closed, and deleted on a later turn";
    EXPECT_TRUE(bloc->isClosed());
    // Runs the posted deletion now, without waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bloc.isNull());
}

TEST_F(ComponentScopeTest, MissingEntryIsReported)
{
    EXPECT_THROW(scope.get<CounterBloc>(), LocatorError);
    GetIt empty;
    // Linking to an empty locator is accepted; the error comes at lookup, and the failed lookup
    // leaves the entry not created.
    scope.addFromLocator<CounterBloc>(empty);
    EXPECT_THROW(scope.get<CounterBloc>(), LocatorError);
    EXPECT_FALSE(scope.isCreated<CounterBloc>());
}

} // namespace

#pragma once

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "theme/theme.h"
#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>

/// The theme of one test: a light Trelliq theme manager, a theme cubit over an
/// in-memory preference store with its load done, and the Theme that QML
/// reads, in a service scope of its own. Animations are off unless a test
/// turns them on.
struct ThemeScope
{
    ThemeScope()
    {
        manager.configure(FlavorType::trelliq, ThemeType::LightMode);
        theme->setAnimated(false);
        services.registerSingleton<Theme>(theme);
        settle();
    }

    ~ThemeScope()
    {
        ownedCubit.reset();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ThemeScope(const ThemeScope &) = delete;
    ThemeScope &operator=(const ThemeScope &) = delete;

    /// Lets the engine's Theme singleton come from this scope.
    void attach(QObject &engine) { attachScope(engine, services); }

    /// Runs the preference store's pending turns, so that a load or a save
    /// of the cubit ends now.
    static void settle() { QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall); }

    ManualClock clock;
    MemoryKeyValueStore store;
    SharedPreferenceWrapper preferences{store, clock, {}};
    ThemeManager manager;
    BlocPtr<ThemeCubit> ownedCubit = makeBloc<ThemeCubit>(manager, preferences);
    ThemeCubit *cubit = ownedCubit.get();
    std::shared_ptr<Theme> theme = std::make_shared<Theme>(manager, *cubit);
    GetIt services;
};

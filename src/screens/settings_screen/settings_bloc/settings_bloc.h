#pragma once

#include "core/bloc/bloc.h"
#include "local_data/records/user.h"
#include "screens/settings_screen/settings_bloc/settings_event.h"
#include "screens/settings_screen/settings_bloc/settings_state.h"

#include <functional>
#include <optional>

class CrashReporter;

/// The settings tab's component, app-wide: the current account's header data
/// and the screen that the tablet layout's detail pane shows.
class SettingsBloc : public Bloc<SettingsEvent, SettingsState>
{
public:
    struct Services
    {
        std::function<std::optional<User>()> currentUser;
        CrashReporter &crashReporter;
    };

    explicit SettingsBloc(Services services);

protected:
    ~SettingsBloc() override;

    QCoro::Task<> onEvent(SettingsEvent event) override;

private:
    void emitDone(std::optional<SettingsPane> pane);

    Services m_services;
};

#include "screens/settings_screen/settings_bloc/settings_bloc.h"

#include "core/bloc/overloaded.h"
#include "platform/crash_reporter.h"

SettingsBloc::SettingsBloc(Services services)
    : Bloc(SettingsInitial{})
    , m_services(std::move(services))
{
}

SettingsBloc::~SettingsBloc() = default;

QCoro::Task<> SettingsBloc::onEvent(SettingsEvent event)
{
    std::visit(Overloaded{
                   [this](const settings::RefreshLocalDataBase &) {
                       emit(SettingsInitial{});
                       emitDone(std::nullopt);
                   },
                   [this](const settings::SetSecondPane &set) { emitDone(set.pane); },
                   [this](const settings::HideSecondPane &) { emitDone(std::nullopt); },
               },
               event);
    co_return;
}

void SettingsBloc::emitDone(std::optional<SettingsPane> pane)
{
    const std::optional<User> user = m_services.currentUser ? m_services.currentUser() : std::nullopt;
    if (!user) {
        m_services.crashReporter.recordError(QStringLiteral("Settings: no current account"));
        emit(ErrorRefreshingSettings{});
        return;
    }
    RefreshSettingsDone done;
    done.displayName = user->displayName.value_or(QString());
    done.emailAddress = user->emailAddress.value_or(QString());
    done.baseUrl = user->baseUrl.value_or(QString());
    done.timeZone = user->timeZone.value_or(QString());
    done.avatarUrl = user->avatarURL.value_or(QString());
    done.secondPane = std::move(pane);
    done.cloudCustomDomainUrl = user->cloudCustomDomainUrl.value_or(QString());
    emit(std::move(done));
}

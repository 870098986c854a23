#include "app/app_components.h"

#include "app/app_bloc.h"
#include "app/app_services.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "network/certificates_manager/certificates_manager.h"
#include "theme/theme.h"
#include "theme_manager/theme_cubit.h"

#include <stdexcept>

namespace {

// The certificate step of ReadUser: load the stored certificates and install
// the one linked to the active account's site.
QCoro::Task<> loadCertificates(GetIt &services)
{
    const auto manager = services.get<CertificatesManager>();
    co_await manager->init();
    if (const auto error = co_await manager->updateClientSecurityContext())
        throw std::runtime_error(error->toStdString());
}

} // namespace

void registerAppComponents(ComponentScope &scope, GetIt &services)
{
    AppServices &app = *services.get<AppServices>();
    scope.add<AppBloc>([&app, &services] {
        return std::make_unique<AppBloc>(app, [&services] { return loadCertificates(services); });
    });
    scope.add<ThemeCubit>([&app] { return std::make_unique<ThemeCubit>(app.themeManager(), app.preferences()); });
    services.registerSingleton<Theme>(std::make_shared<Theme>(app.themeManager(), scope.get<ThemeCubit>()));
}

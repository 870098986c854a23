#include "app/app_components.h"

#include "app/app_bloc.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "theme_manager/theme_cubit.h"

void registerAppComponents(ComponentScope &scope, [[maybe_unused]] GetIt &locator)
{
    scope.add<AppBloc>([] { return std::make_unique<AppBloc>(); });
    scope.add<ThemeCubit>([] { return std::make_unique<ThemeCubit>(AppBloc::themeManager(), AppBloc::preferences()); });
}

/*
 * Wires the Log Work classes together in the locator, from the bloc down through the use cases and
 * the repository to the data source on ApiService. Registering only stores recipes; asking for a
 * LogWorkBloc resolves the rest. Through a ComponentScope the app then reaches its bloc.
 */
#include "screens/log_work_screen/log_work_injection_container.h"

#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/log_work_screen/data/repo/log_work_data_repo.h"
#include "screens/log_work_screen/data/repo/log_work_repo_impl.h"
#include "screens/log_work_screen/domain/usecases/get_time_tracking_data_usecase.h"
#include "screens/log_work_screen/domain/usecases/log_time_usecase.h"
#include "screens/log_work_screen/presentation/log_work_bloc.h"

void LogWorkInjectionContainer::registerLogWorkService(GetIt &locator, ApiService &api)
{
    // The bloc's registration stands for all five, so a second call changes nothing.
    if (locator.isRegistered<LogWorkBloc>())
        return;
    // The recipes hold locator and api by reference, so both must outlive every later request. The
    // constructor is called with new because make_shared takes no deleter, and ClosingDeleter is
    // needed here.
    locator.registerFactory<LogWorkBloc>([&locator] {
        return std::shared_ptr<LogWorkBloc>(
            new LogWorkBloc(locator.get<GetTimeTrackingDataUsecase>(), locator.get<LogTimeUsecase>()), ClosingDeleter{});
    });
    locator.registerLazySingleton<GetTimeTrackingDataUsecase>(
        [&locator] { return std::make_shared<GetTimeTrackingDataUsecase>(locator.get<LogWorkRepo>()); });
    locator.registerLazySingleton<LogTimeUsecase>(
        [&locator] { return std::make_shared<LogTimeUsecase>(locator.get<LogWorkRepo>()); });
    locator.registerLazySingleton<LogWorkRepo>(
        [&locator] { return std::make_shared<LogWorkRepoImpl>(locator.get<LogWorkDataRepo>()); });
    locator.registerLazySingleton<LogWorkDataRepo>([&api] { return std::make_shared<LogWorkDataRepo>(api); });
}

void LogWorkInjectionContainer::provideLogWorkBloc(ComponentScope &scope, GetIt &locator)
{
    scope.addFromLocator<LogWorkBloc>(locator);
}

LogWorkBloc &LogWorkInjectionContainer::logWorkBloc(ComponentScope &scope)
{
    return scope.get<LogWorkBloc>();
}

#pragma once

class ApiService;
class ComponentScope;
class GetIt;
class LogWorkBloc;

/// Puts the Log Work classes in the service locator.
class LogWorkInjectionContainer
{
public:
    /// Once: a new LogWorkBloc on every request, one of each use case, the
    /// repository and the data source, each made on first use.
    static void registerLogWorkService(GetIt &locator, ApiService &api);
    /// The one LogWorkBloc of the app: asked of the locator on first use.
    static void provideLogWorkBloc(ComponentScope &scope, GetIt &locator);
    static LogWorkBloc &logWorkBloc(ComponentScope &scope);
};

#pragma once

class ComponentScope;
class GetIt;

/// Registers the Log Work classes and provides the app-wide LogWorkBloc.
void registerAppLogWork(ComponentScope &scope, GetIt &services);

/// Puts what the work-log screens work with into `services`.
void registerLogWorkScreenServices(GetIt &services, ComponentScope &components);

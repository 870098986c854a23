#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide business-logic components to the scope above the root
/// view; they take their services from `services`. Registers in `services`
/// the theme QML reads, following the scope's theme cubit.
void registerAppComponents(ComponentScope &scope, GetIt &services);

/// Puts the welcome pages' controller into `services`; ending the pages asks
/// the AppBloc of `components` to read the login state again.
void registerWelcomeController(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide edit and transition components to the scope above the root view.
void registerAppFormScreens(ComponentScope &scope, GetIt &services);

/// Puts what the edit and transition screens work with into `services`, with
/// the app-wide components of `components`.
void registerFormScreenServices(GetIt &services, ComponentScope &components);

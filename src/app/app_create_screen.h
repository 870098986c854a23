#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide create component to the scope above the root view.
void registerAppCreateScreen(ComponentScope &scope, GetIt &services);

/// Puts what the create screen works with into `services`, with the app-wide
/// create component of `components`.
void registerCreateScreenServices(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide business-logic components to the scope above the root
/// view; `locator` serves the entries that are looked up in the service locator.
void registerAppComponents(ComponentScope &scope, GetIt &locator);

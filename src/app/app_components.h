#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide business-logic components to the scope above the root
/// view; they take their services from `services`.
void registerAppComponents(ComponentScope &scope, GetIt &services);

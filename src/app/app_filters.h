#pragma once

class ComponentScope;
class GetIt;

/// The app-wide saved filters component, made when a view first reads it.
void registerAppFilters(ComponentScope &scope, GetIt &services);

/// What the saved filters and edit filter screens work with.
void registerFilterScreenServices(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// The app-wide advanced search component.
void registerAppAdvanceSearch(ComponentScope &scope, GetIt &services);
/// What the advanced search screen works with, with a component of its own
/// for the screen the share screen pushes.
void registerAdvanceSearchScreenServices(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// The app-wide dashboard list component, made when a view first reads it.
void registerAppDashboards(ComponentScope &scope, GetIt &services);

/// What the dashboard list and the dashboard web view work with.
void registerDashboardScreenServices(GetIt &services, ComponentScope &components);

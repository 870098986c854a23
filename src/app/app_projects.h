#pragma once

class ComponentScope;
class GetIt;

/// The app-wide projects component, made when a view first reads it.
void registerAppProjects(ComponentScope &scope, GetIt &services);

/// Puts what the projects page and the project screen work with into
/// `services`: both show their next screen through the home shell of `components`.
void registerProjectScreensServices(GetIt &services, ComponentScope &components);

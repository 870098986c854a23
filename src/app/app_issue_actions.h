#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide components of the issue actions (the assignee picker's
/// users, the watchers) to the scope above the root view.
void registerAppIssueActions(ComponentScope &scope, GetIt &services);

/// Puts what the issue actions work with into `services`, with the app-wide
/// components of `components`.
void registerIssueActionServices(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide issue list component to the scope above the root view.
void registerAppIssueList(ComponentScope &scope, GetIt &services);

/// Puts what every issue list screen works with into `services`, with the
/// app-wide list of `components`.
void registerIssueListScreenServices(GetIt &services, ComponentScope &components);

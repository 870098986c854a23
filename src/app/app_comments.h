#pragma once

class ComponentScope;
class GetIt;

/// Adds the app-wide comment components (comments, visibility, canned responses, mentions)
/// to the scope above the root view.
void registerAppComments(ComponentScope &scope, GetIt &services);

/// Puts what every comments list works with into `services`, with the app-wide comments
/// component of `components`.
void registerCommentsScreenServices(GetIt &services, ComponentScope &components);

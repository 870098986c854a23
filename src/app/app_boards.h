#pragma once

class ComponentScope;
class GetIt;

/// The app-wide active board and backlog components, made when a view first reads them.
void registerAppBoards(ComponentScope &scope, GetIt &services);

/// What the backlog screen, the sprint forms and the sprint sheets work with.
void registerBacklogScreenServices(GetIt &services, ComponentScope &components);
/// What the board's views reach (the components above and the app's services).
void registerBoardViewServices(GetIt &services, ComponentScope &components);

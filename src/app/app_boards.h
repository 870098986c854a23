#pragma once

class ComponentScope;
class GetIt;

/// The app-wide active board and backlog components, made when a view first reads them.
void registerAppBoards(ComponentScope &scope, GetIt &services);

/// What the board's views reach (the components above and the app's services).
void registerBoardViewServices(GetIt &services, ComponentScope &components);

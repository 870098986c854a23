#pragma once

class ComponentScope;
class GetIt;

/// The app-wide board list component, made when a view first reads it.
void registerAppBoardList(ComponentScope &scope, GetIt &services);

/// Puts what the board list and the board cards' actions work with into
/// `services`: the board list shows a picked board through the home shell of
/// `components`; the cards' follow-ups go to its board components.
void registerBoardScreensServices(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// Puts the controllers of the greeting and the accounts screens into
/// `services`, over the login components of `components`.
void registerAccountControllers(GetIt &services, ComponentScope &components);

#pragma once

class ComponentScope;
class GetIt;

/// What the Tempo screens work with.
void registerTempoScreenServices(GetIt &services, ComponentScope &components);

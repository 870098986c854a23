#pragma once

class ComponentScope;
class GetIt;

/// The app-wide Assets components (the schemas, a schema's types), made when a view first
/// reads them.
void registerAppAssets(ComponentScope &scope, GetIt &services);

/// What the Assets list screens work with.
void registerAssetBrowseServices(GetIt &services, ComponentScope &components);

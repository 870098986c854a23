#pragma once

class GetIt;

/// The services the Assets object screens make their components over.
void registerAssetManagementServices(GetIt &services);

#pragma once

class GetIt;

/// Puts what a project's releases, components and reports tabs work with into `services`.
void registerProjectToolsServices(GetIt &services);

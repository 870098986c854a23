#pragma once

class GetIt;

/// The services each link-issue screen makes its link and picker components over.
void registerIssueLinkServices(GetIt &services);

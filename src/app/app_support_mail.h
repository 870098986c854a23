#pragma once

class GetIt;

/// Puts the support mail into `services`: the desktop's composer
/// (xdg-email), this device, the running brand and the request log.
void registerSupportMail(GetIt &services);

#pragma once

class GetIt;

/// Puts what the settings rows work with into `services`: the screen stack,
/// the preferences, the push calls, the support mail and the certificate
/// list of the active account.
void registerSettingsServices(GetIt &services);

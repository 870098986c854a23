#pragma once

class ComponentScope;
class GetIt;

/// The settings tab's component, app-wide.
void registerAppSettingsComponents(ComponentScope &components, GetIt &services);

/// Puts what the settings rows and the settings tab work with into
/// `services`: the screen stack, the preferences, the push calls, the support
/// mail, the certificate list of the active account, the shared sign-out and
/// the tab's own row actions.
void registerSettingsServices(GetIt &services, ComponentScope &components);

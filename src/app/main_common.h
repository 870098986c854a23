#pragma once

#include "app/app_services.h"
#include "app/flavor_config.h"

#include <QCoroTask>
#include <QString>

struct StartServices;

/// The start routine every brand build runs, step by step in a fixed order.
/// A failing step it waits for ends the routine without a root view.
QCoro::Task<> mainCommon(FlavorConfig config, StartServices &services);

/// The version of this build as the update check reads it: the project's
/// version, "+" and the build number.
QString buildVersion();

/// Creates the application and runs it with the desktop's services; returns
/// the process exit code. The stores left empty are the platform's (a
/// benchmark without a keychain passes its own secure store).
int runApp(int argc, char **argv, FlavorConfig config, AppServices::LocalStores stores = {});

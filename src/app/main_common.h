#pragma once

#include "app/flavor_config.h"

#include <QCoroTask>

struct StartServices;

/// The start routine every brand build runs, step by step in a fixed order.
/// A failing step it waits for ends the routine without a root view.
QCoro::Task<> mainCommon(FlavorConfig config, StartServices &services);

/// Creates the application and runs it with the desktop's services; returns
/// the process exit code.
int runApp(int argc, char **argv, FlavorConfig config);

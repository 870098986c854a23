#pragma once

#include "app/flavor_config.h"

/// The start routine every brand build runs; returns the process exit code.
int mainCommon(int argc, char **argv, FlavorConfig config);

#pragma once

#include "app/flavor_config.h"

#include <optional>

/// The brand a process runs as: NAME of "--flavor NAME" on its command line,
/// the main brand without the option. The option is taken out of argc/argv, so
/// that Qt does not see it. Empty when NAME is no brand's or is missing.
std::optional<FlavorConfig> flavorFromArguments(int &argc, char **argv);

/// The brands' names, for a usage line: "trelliq|brisel|...".
QString flavorNames();

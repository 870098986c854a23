#include "app/flavor_arguments.h"
#include "app/main_common.h"

#include <cstdio>

// One executable for every brand; the brands differ only in their name, which
// "--flavor NAME" picks.
int main(int argc, char **argv)
{
    const std::optional<FlavorConfig> flavor = flavorFromArguments(argc, argv);
    if (!flavor) {
        std::fprintf(stderr, "usage: %s [--flavor %s] [--quit-after-first-frame] [Qt options]\n", argv[0], qPrintable(flavorNames()));
        return 2;
    }
    return runApp(argc, argv, *flavor);
}

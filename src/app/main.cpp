#include "app/main_common.h"

// One executable per brand; they differ only in this string.
int main(int argc, char **argv)
{
    return runApp(argc, argv, FlavorConfig{QStringLiteral(TRELLIQ_FLAVOR)});
}

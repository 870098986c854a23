/*
 * Hands out one shared ThemeEnvironment, built on the first call.
 */
#include "theme_manager/theme_environment.h"

ThemeEnvironment &ThemeEnvironment::current()
{
    static ThemeEnvironment environment;
    return environment;
}

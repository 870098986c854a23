/*
 * Finds the brand option on the command line, checks its value against the known brands and
 * removes both words from argv.
 */
#include "app/flavor_arguments.h"

#include "config_manager/flavor_type.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

std::optional<FlavorConfig> flavorFromArguments(int &argc, char **argv)
{
    const FlavorType mainBrand;
    char **end = argv + argc;
    char **option = std::find_if(argv + 1, end, [](const char *argument) { return std::strcmp(argument, "--flavor") == 0; });
    if (option == end)
        return FlavorConfig{mainBrand.name()};
    if (option + 1 == end)
        return std::nullopt;
    const QString name = QString::fromLocal8Bit(option[1]);
    // Only an exact brand name: the lookup takes anything unknown for the main brand.
    if (FlavorType::fromStringToEnum(name).name() != name)
        return std::nullopt;
    // With "app --flavor NAME -v", "-v" and the null pointer move two places left and argc drops
    // from 4 to 2.
    std::copy(option + 2, end + 1, option); // argv[argc] is the null pointer
    argc -= 2;
    return FlavorConfig{name};
}

QString flavorNames()
{
    QStringList names;
    // Relies on the enum values running from 0 to count - 1.
    for (int position = 0; position < FlavorType::count; ++position)
        names << FlavorType(static_cast<FlavorType::Value>(position)).name();
    return names.join(QLatin1Char('|'));
}

/*
 * Gives "3" for cloud and "2" for any other value.
 */
#include "network/extensions/environment_type.h"

QString restApiVersion(EnvironmentType environment)
{
    return environment == EnvironmentType::cloud ? QStringLiteral("3") : QStringLiteral("2");
}

#include "network/extensions/environment_type.h"

#include "network/app_service/active_account.h"

EnvironmentType currentEnvironment()
{
    const auto account = ActiveAccount::current();
    return account && account->isCloud ? EnvironmentType::cloud : EnvironmentType::dataCenter;
}

QString restApiVersion(EnvironmentType environment)
{
    return environment == EnvironmentType::cloud ? QStringLiteral("3") : QStringLiteral("2");
}

QString currentBaseUrl()
{
    const auto account = ActiveAccount::current();
    return account ? account->baseUrl : QString();
}

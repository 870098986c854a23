/*
 * Maps account kinds to their stored texts and back, with the switch in enumToString() as the
 * single table for both directions.
 */
#include "app/account_authentication_type.h"

namespace AccountAuthenticationTypeExtension {

QString enumToString(AccountAuthenticationType type)
{
    switch (type) {
    case AccountAuthenticationType::Cookie:
        return QStringLiteral("Cookie");
    case AccountAuthenticationType::NoAuth:
        return QString();
    case AccountAuthenticationType::Token:
        return QStringLiteral("generate_token");
    case AccountAuthenticationType::Basic:
        return QStringLiteral("Basic");
    case AccountAuthenticationType::PAT:
        return QStringLiteral("PAT");
    }
    // The switch has no default, so a value outside the enum must not get here.
    Q_UNREACHABLE();
}

std::optional<AccountAuthenticationType> fromString(const QString &stored)
{
    // A new kind has to be added here too, or its text could be stored but not read back.
    for (auto type : {AccountAuthenticationType::Cookie, AccountAuthenticationType::NoAuth, AccountAuthenticationType::Token,
                      AccountAuthenticationType::Basic, AccountAuthenticationType::PAT}) {
        if (enumToString(type) == stored)
            return type;
    }
    return std::nullopt;
}

} // namespace AccountAuthenticationTypeExtension

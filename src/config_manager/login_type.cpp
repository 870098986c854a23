/*
 * Gives each sign-in method its text form.
 */
#include "config_manager/login_type.h"

QString toString(LoginType type)
{
    switch (type) {
    case LoginType::BASIC:
        return QStringLiteral("LoginType.BASIC");
    case LoginType::SSO:
        return QStringLiteral("LoginType.SSO");
    case LoginType::BOTH:
        return QStringLiteral("LoginType.BOTH");
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return {};
}

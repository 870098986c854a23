/*
 * Packs an action entry into a map under the string keys its view reads.
 */
#include "app_util/issue_action.h"

QVariantMap IssueAction::toVariant() const
{
    return {{QStringLiteral("title"), title},     {QStringLiteral("icon"), icon},
            {QStringLiteral("iconColor"), iconColor}, {QStringLiteral("dimmed"), dimmed},
            {QStringLiteral("result"), result}};
}

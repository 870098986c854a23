/*
 * Describes the details screen for one issue as a map, with the issue key as its identity, so that
 * another key gives the loader another identity.
 */
#include "screens/board_screen/common/details_pane.h"

#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/issue_details_screens.h"

QVariantMap issueDetailsPane(const Navigator &navigator, const QString &issueKey)
{
    if (issueKey.isEmpty())
        return {};
    const QVariantMap arguments{{QStringLiteral("issueKey"), issueKey}};
    return {{QStringLiteral("identity"), issueKey},
            {QStringLiteral("source"), navigator.screenSource(issueDetailsScreen)},
            {QStringLiteral("properties"), navigator.screenProperties(issueDetailsScreen, arguments)}};
}

/*
 * Answers the questions of the comment pages from the arguments alone: the object keeps no state
 * of its own, so calls can come in any order.
 */
#include "core_widgets/rich_text/editor/comment_toolbar_manager.h"

#include "core_widgets/rich_text/table_builder.h"
#include "core_widgets/rich_text/toolbar_option.h"

CommentToolbarManager::Kind CommentToolbarManager::kindFor(const QString &projectTypeKey) const
{
    // A key that maps to neither of the first two options ends at Description, the fallback page.
    switch (toolBarOptionFromString(projectTypeKey)) {
    case ToolBarOption::ServiceDesk:
        return ServiceDesk;
    case ToolBarOption::Software:
        return Software;
    case ToolBarOption::Description:
        break;
    }
    return Description;
}

QString CommentToolbarManager::softwareVisibility(const QString &visibilityValue) const
{
    return visibilityValue.isEmpty() ? QStringLiteral("All Users") : visibilityValue;
}

bool CommentToolbarManager::showsRestriction(const QString &visibilityValue, bool focused) const
{
    // Empty and "All Users" both mean unrestricted, so this literal must match the one
    // softwareVisibility() fills in.
    return focused && !visibilityValue.isEmpty() && visibilityValue != QLatin1String("All Users");
}

bool CommentToolbarManager::showsCannedResponses(bool isTablet, bool isCloud) const
{
    return isTablet || !isCloud;
}

int CommentToolbarManager::tableCount(const QString &fieldText, int dialogKind) const
{
    const auto kind = dialogKind == ServiceDesk ? TableDialogKind::ServiceDesk
        : dialogKind == Software                ? TableDialogKind::Software
                                                : TableDialogKind::Description;
    // Zero is a valid count, so a field without one is reported as -1.
    return tableCountFromField(fieldText, kind).value_or(-1);
}

/*
 * Chooses the writing page from a project type key; an unknown, empty or differently cased key
 * gives Description.
 */
#include "core_widgets/rich_text/toolbar_option.h"

ToolBarOption toolBarOptionFromString(const QString &projectTypeKey)
{
    if (projectTypeKey == QLatin1String("service_desk"))
        return ToolBarOption::ServiceDesk;
    if (projectTypeKey == QLatin1String("software") || projectTypeKey == QLatin1String("business"))
        return ToolBarOption::Software;
    return ToolBarOption::Description;
}

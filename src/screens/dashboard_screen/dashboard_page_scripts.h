#pragma once

#include <QString>
#include <QStringList>

/// The scripts the dashboard view sends into Jira's page.
namespace dashboard_page_scripts {

/// The page scripts: the app banner hidden, alerts silenced, Jira's frame
/// removed, and a watch that removes alert boxes as they come.
QStringList pageScripts();

/// Clicks the page's switch to its desktop form, when it has one.
QString clickDesktopSwitch();

/// Removes Jira's banners and frame, moving the content up into their place,
/// and sets the viewport of the form (`mobile` or desktop).
QString layout(bool mobile);

} // namespace dashboard_page_scripts

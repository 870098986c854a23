#pragma once

#include <boost/json/object.hpp>

#include <QString>
#include <QVariantMap>

/// What the shell's Home page shows: a screen of another feature, opened by
/// its navigator name with its arguments. Two pages of the same screen with
/// the same identity are one view that keeps its state; another identity
/// builds the view afresh.
struct HomePage
{
    QString screen;
    QVariantMap arguments;
    QString identity;

    bool isEmpty() const { return screen.isEmpty(); }
    bool operator==(const HomePage &) const = default;
};

/// The navigator names of the screens the Home page can show.
namespace HomePageScreens {
inline const QString issueList = QStringLiteral("issueList");
/// The two-pane list and details of a large window.
inline const QString issueListAndDetails = QStringLiteral("issueListAndDetails");
inline const QString tempoTimesheets = QStringLiteral("tempoTimesheets");
inline const QString tempoMenu = QStringLiteral("tempoMenu");
inline const QString logTempoTime = QStringLiteral("logTempoTime");
inline const QString backlogView = QStringLiteral("backlogView");
inline const QString boardView = QStringLiteral("boardView");
inline const QString objectTypesList = QStringLiteral("objectTypesList");
inline const QString objectsList = QStringLiteral("objectsList");
inline const QString objectSchemaList = QStringLiteral("objectSchemaList");
inline const QString dashboardWebView = QStringLiteral("dashboardWebView");
inline const QString dashboards = QStringLiteral("dashboards");
inline const QString projects = QStringLiteral("projects");
inline const QString project = QStringLiteral("project");
inline const QString filters = QStringLiteral("filters");
inline const QString boards = QStringLiteral("boards");
inline const QString productDiscovery = QStringLiteral("jpd");

/// Every name above, for the app to hold with placeholders until it lands.
QStringList all();
} // namespace HomePageScreens

namespace HomePages {
/// The default list: the issues assigned to the user.
inline const QString assignedToMeJql = QStringLiteral("assignee = currentUser() order by created DESC");

/// An issue list as home page content, identified by `identity`.
HomePage issueList(const QString &title, const QString &jql, const QString &identity);
/// A page whose view is built anew each time it is set.
HomePage fresh(const QString &screen, QVariantMap arguments = {});
/// The view for a stored home-page choice (the preference map); throws
/// std::invalid_argument for a stored Assets schema or object type that is
/// not valid JSON.
HomePage fromSelection(const boost::json::object &stored);
} // namespace HomePages

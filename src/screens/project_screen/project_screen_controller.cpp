/*
 * Feeds the project screen with an embedded issue list: the navigator supplies the list's view and
 * properties, and this class adds the project's own query, title and id. Both getters depend on
 * m_services, which either the constructor or componentComplete sets, and on the input properties,
 * so inputsChanged stands for a change in any of them.
 */
#include "screens/project_screen/project_screen_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/extensions/jql.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/project_screen/project_screen_services.h"
#include "screens/project_screen/project_screens.h"

#include <QQmlEngine>

ProjectScreenController::ProjectScreenController(QObject *parent)
    : QObject(parent)
{
}

ProjectScreenController::ProjectScreenController(ProjectScreenServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void ProjectScreenController::componentComplete()
{
    // Without an engine the services given to the constructor stay in place. The pointer is
    // borrowed from the scope, not owned.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProjectScreenServices>().get();
    // The getters gave empty values while there were no services; this makes bindings read them
    // again.
    Q_EMIT inputsChanged();
}

QString ProjectScreenController::issuesJql(const QString &projectKey)
{
    return QStringLiteral("project = ") + Jql::quote(projectKey);
}

QUrl ProjectScreenController::issueListSource() const
{
    // An empty URL until the services are known, since bindings may read this before
    // componentComplete.
    return m_services ? m_services->navigator.screenSource(issue_list_screens::screenName) : QUrl();
}

QVariantMap ProjectScreenController::issueListProperties() const
{
    if (!m_services)
        return {};
    // The project's list is the app-wide one, shown under this screen's bar.
    return m_services->navigator.screenProperties(issue_list_screens::screenName,
                                                  {{QStringLiteral("jql"), issuesJql(m_projectKey)},
                                                   {QStringLiteral("title"), m_name},
                                                   {QStringLiteral("isEmbedded"), true},
                                                   {QStringLiteral("projectId"), m_projectId},
                                                   {QStringLiteral("appWideList"), true}});
}

void ProjectScreenController::back()
{
    // The same screen can be a pushed one or the content of the Home page; only in the first case
    // is there something of its own to pop.
    if (m_services->navigator.isShown(project_screens::screenName))
        m_services->navigator.pop();
    else
        m_services->showProjects();
}

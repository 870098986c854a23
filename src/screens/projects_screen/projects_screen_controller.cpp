/*
 * Loads the site's projects and turns the answer into what the page binds to: a kind, a message
 * and the rows. Opening the page and refreshing it both go through refresh(), whose answer show()
 * stores before one changed() makes the bindings read all three again. The services must be set
 * before start() runs, by the constructor or by componentComplete().
 */
#include "screens/projects_screen/projects_screen_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/project_screen/project_screens.h"
#include "screens/projects_screen/projects_screen_services.h"

#include <QQmlEngine>

ProjectsScreenController::ProjectsScreenController(QObject *parent)
    : QObject(parent)
{
}

ProjectsScreenController::ProjectsScreenController(ProjectsScreenServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void ProjectsScreenController::componentComplete()
{
    // An object made outside QML has no engine and keeps the services given to its constructor.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProjectsScreenServices>().get();
    start();
}

void ProjectsScreenController::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::projectPage);
    refresh();
}

void ProjectsScreenController::refresh()
{
    // The projects of the last load stay stored meanwhile, so rows() still returns them until the
    // answer arrives.
    m_kind = QStringLiteral("loading");
    m_message.clear();
    Q_EMIT changed();
    ProjectsApiCalls calls(m_services->api);
    m_tasks.run(calls.getProjects(), [this](const Result<QList<model::Project>> &answer) { show(answer); });
}

void ProjectsScreenController::show(const Result<QList<model::Project>> &answer)
{
    if (answer.isError()) {
        // Dropped so that rows of an earlier load do not stay beside the failure message.
        m_projects.clear();
        m_kind = QStringLiteral("failed");
        // A failure without Jira's own words still says that something went wrong.
        m_message = answer.error().message.isEmpty()
                        ? m_services->translate(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured"))
                        : answer.error().message;
    } else {
        m_projects = answer.value();
        m_kind = m_projects.isEmpty() ? QStringLiteral("empty") : QStringLiteral("loaded");
    }
    Q_EMIT changed();
}

QVariantList ProjectsScreenController::rows() const
{
    QVariantList rows;
    rows.reserve(m_projects.size());
    for (const model::Project &project : m_projects)
        rows << QVariantMap{{QStringLiteral("key"), project.key.value_or(QString())},
                            {QStringLiteral("title"), titleOf(project)},
                            {QStringLiteral("lead"), project.lead ? project.lead->displayName.value_or(QString()) : QString()}};
    return rows;
}

QString ProjectsScreenController::titleOf(const model::Project &project)
{
    // A missing name counts as empty: a project with only the key AB is titled " - " and AB in
    // italics.
    const QString name = project.name.value_or(QString()).toHtmlEscaped();
    const QString key = project.key.value_or(QString());
    return key.isEmpty() ? name : name + QStringLiteral(" - <i>") + key.toHtmlEscaped() + QStringLiteral("</i>");
}

void ProjectsScreenController::openProject(int row)
{
    // at() needs an index inside the list: with three projects, rows 0 to 2 pass.
    if (row < 0 || row >= m_projects.size())
        return;
    m_services->showOnHome(project_screens::screenName, project_screens::argumentsFor(m_projects.at(row)));
}

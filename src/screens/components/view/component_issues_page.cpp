/*
 * Wraps the shared issue list as a page for one component, by handing the navigator a JQL made
 * from the project key and the component name. Both the source and the properties of the list stay
 * empty until the services are known, which for a page made in QML is when componentComplete runs.
 */
#include "screens/components/view/component_issues_page.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/components/components_services.h"
#include "screens/components/view/component_rules.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QQmlEngine>

ComponentIssuesPage::ComponentIssuesPage(QObject *parent)
    : QObject(parent)
{
}

ComponentIssuesPage::ComponentIssuesPage(ComponentsServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void ComponentIssuesPage::componentComplete()
{
    // An object made outside QML has no engine and keeps the services its constructor was given.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ComponentsServices>().get();
    // The bindings may have read empty values while m_services was null, so they must be read
    // again now.
    Q_EMIT inputsChanged();
}

QUrl ComponentIssuesPage::bodySource() const
{
    return m_services ? m_services->navigator.screenSource(issue_list_screens::screenName) : QUrl();
}

QVariantMap ComponentIssuesPage::bodyProperties() const
{
    if (!m_services)
        return {};
    return m_services->navigator.screenProperties(
        issue_list_screens::screenName, {{QStringLiteral("jql"), component_rules::issuesJql(m_projectKey, m_componentName)},
                                         {QStringLiteral("title"), m_componentName},
                                         {QStringLiteral("projectId"), m_projectId},
                                         {QStringLiteral("isEmbedded"), true}});
}

void ComponentIssuesPage::back()
{
    m_services->navigator.pop();
}

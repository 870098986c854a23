/*
 * Holds the stateless rules behind the components tab: which components a search keeps, which JQL
 * finds a component's issues, and which picture stands for its lead.
 */
#include "screens/components/view/component_rules.h"

#include "network/extensions/jql.h"

namespace component_rules {

QList<model::Component> searched(const QList<model::Component> &components, const QString &search)
{
    if (search.isEmpty())
        return components;
    QList<model::Component> kept;
    // A missing name or description counts as empty text. The search "log" keeps a component named
    // "Login"; "Log" would match nothing, as only the component's texts are lower-cased here.
    for (const model::Component &component : components)
        if (component.name.value_or(QString()).toLower().contains(search)
            || component.description.value_or(QString()).toLower().contains(search))
            kept << component;
    return kept;
}

QString issuesJql(const QString &projectKey, const QString &componentName)
{
    return QStringLiteral("project = ") + Jql::quote(projectKey) + QStringLiteral(" AND component = ")
           + Jql::quote(componentName);
}

QString leadAvatar(const model::Component &component)
{
    if (!component.lead || !component.lead->avatarUrls)
        return {};
    return component.lead->avatarUrls->x48.value_or(QString());
}

} // namespace component_rules

/*
 * Turns edits of the project's views and taps on ideas into events for the bloc, and builds the
 * entries of the new-view menu. Each method adds at most one event and changes no list itself;
 * without a bloc nothing is sent.
 */
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_view_kinds.h"

using namespace jpd;

QVariantList JiraProductDiscoveryAdapter::newViewKinds() const
{
    QVariantList items;
    const QString createANew = translate(QStringLiteral("createANew"), QStringLiteral("Create a new"));
    // Each text is at once the kind handed back when creating a view, the translation key and its
    // fallback: untranslated, "list" is labelled "Create a new list".
    for (const char *text : {"list", "board", "matrix", "timeline"}) {
        const QString kind = QString::fromLatin1(text);
        items.append(QVariantMap{
            {QStringLiteral("kind"), kind},
            {QStringLiteral("icon"), jpd_view_kinds::fromJiraProductDiscoveryViewEnumToIcon(
                                         jpd_view_kinds::fromStringToJiraProductDiscoveryViewEnum(kind))},
            {QStringLiteral("label"), createANew + QLatin1Char(' ') + translate(kind, kind)}});
    }
    return items;
}

void JiraProductDiscoveryAdapter::renameView(const QString &viewId, const QString &name)
{
    // Trimming serves only the blank check; the name is sent as typed, outer spaces included.
    if (m_bloc && canRename(name))
        m_bloc->add(EditView{QStringLiteral("rename"), viewId, name});
}

bool JiraProductDiscoveryAdapter::createView(const QString &kindText, const QString &viewSetId)
{
    if (!m_bloc)
        return false;
    // Only an empty id falls back to the first view set; a given id is passed on unchecked. True
    // means the event was added, not that the view exists already.
    const std::optional<QString> target = viewSetId.isEmpty() ? m_bloc->firstViewSetId() : std::optional<QString>(viewSetId);
    if (!target)
        return false;
    m_bloc->add(CreateNewView{jpd_view_kinds::fromStringToJiraProductDiscoveryViewEnum(kindText), *target});
    return true;
}

void JiraProductDiscoveryAdapter::editStatus(const QString &ideaKey)
{
    if (m_bloc)
        m_bloc->add(EditStatus{ideaKey});
}

void JiraProductDiscoveryAdapter::showCardOptions(const QString &ideaKey)
{
    if (m_bloc)
        m_bloc->add(ShowCardOptions{ideaKey});
}

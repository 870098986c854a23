/*
 * Carries the search field, the section rows and the home sheet for the list screens, leaving
 * loading and the list's own searches to subclass hooks. The services must be set before start
 * runs, and the invokables below rely on them.
 */
#include "screens/asset_management/common_widgets/asset_list_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/asset_management/asset_browse_services.h"

#include <QQmlEngine>

AssetListAdapter::AssetListAdapter(AnalyticsEventKey searchOpenedEvent, AssetBrowseServices *services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(services)
    , m_searchOpenedEvent(searchOpenedEvent)
{
}

AssetListAdapter::~AssetListAdapter() = default;

void AssetListAdapter::componentComplete()
{
    // Without an engine the services given to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<AssetBrowseServices>().get();
    start();
}

void AssetListAdapter::searchOpened()
{
    m_services->analytics.logEvent(m_searchOpenedEvent);
    m_searching = true;
    Q_EMIT actionsChanged();
}

void AssetListAdapter::searchClosed()
{
    // Lowered before clearSearch, so the buttons return without waiting for the list to reload.
    m_searching = false;
    Q_EMIT actionsChanged();
    clearSearch();
}

void AssetListAdapter::clearSearch()
{
    Q_EMIT searchCleared();
    sendClearSearch();
}

QString AssetListAdapter::suffixIconFor(const QString &text) const
{
    return text.isEmpty() ? QStringLiteral("filter") : QStringLiteral("close");
}

void AssetListAdapter::suffixTapped(const QString &text)
{
    if (text.isEmpty())
        openAql();
    else
        clearSearch();
}

void AssetListAdapter::openSectionRow(bool objectRow, int index)
{
    // Two checks: the pointer is null while the list is not loaded, the optional empty when a
    // loaded list has no section.
    if (const std::optional<OthersSection> *section = loadedSection(); section && *section)
        m_actions->openSectionRow(**section, objectRow, index);
}

void AssetListAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}

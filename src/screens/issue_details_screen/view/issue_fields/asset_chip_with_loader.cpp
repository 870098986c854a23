/*
 * Finds the label of one asset chip and opens the asset's screen on request. Once QML has set the
 * properties, the services are taken from the engine and load runs; it either reads the object or
 * goes straight to finish. Both paths end in finish, which picks the text and clears the loading
 * flag.
 */
#include "screens/issue_details_screen/view/issue_fields/asset_chip_with_loader.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include <QQmlEngine>

namespace {

// Origins and ids are taken by value so that the coroutine has its own copies while suspended. The
// api is a reference and must outlive the read.
QCoro::Task<QString> assetLabel(ApiService &api, AssetOrigins origins, QString workspaceId, QString objectId)
{
    AssetApiCalls calls(api, std::move(origins));
    auto reading = calls.getAssetDetails(workspaceId, objectId);
    const Result<std::optional<model::assets::details::ObjectDetails>> read = co_await std::move(reading);
    // A failed read and a missing object both give an empty text, which finish replaces with the
    // fallback.
    if (read.isError() || !read.value())
        co_return QString();
    const model::assets::details::ObjectDetails &object = *read.value();
    const QString label = object.label.value_or(QString());
    co_return label.isEmpty() ? object.name.value_or(QString()) : label;
}

} // namespace

AssetChipWithLoader::AssetChipWithLoader(QObject *parent)
    : QObject(parent)
{
}

AssetChipWithLoader::AssetChipWithLoader(ApiService &api, Navigator &navigator, AssetOrigins origins, QObject *parent)
    : QObject(parent)
    , m_api(&api)
    , m_navigator(&navigator)
    , m_origins(std::move(origins))
{
}

void AssetChipWithLoader::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this)) {
        IssueDetailsScreenServices &services = *scopeOf(engine).get<IssueDetailsScreenServices>();
        m_api = &services.details.api;
        m_navigator = &services.navigator;
        m_origins = services.assetOrigins;
    }
    load();
}

void AssetChipWithLoader::load()
{
    // Set once and not cleared, the flag makes a second call do nothing, even after a failed read.
    if (m_started)
        return;
    m_started = true;
    // A plain chip, or one without an api, still goes through finish; otherwise loading would stay
    // true.
    if (!m_loads || !m_api) {
        finish(QString());
        return;
    }
    m_tasks.run(assetLabel(*m_api, m_origins, m_workspaceId, m_objectId),
                [this](const QString &label) { finish(label); });
}

void AssetChipWithLoader::finish(const QString &label)
{
    m_label = label.isEmpty() ? m_fallbackLabel : label;
    m_loading = false;
    Q_EMIT changed();
}

void AssetChipWithLoader::open()
{
    // The names shift here: the screen's "objectId" takes the object key, and its "assetId" takes
    // the object id.
    if (m_navigator)
        m_navigator->push(insightDetailsScreen, {{QStringLiteral("objectId"), m_objectKey},
                                                          {QStringLiteral("workspaceId"), m_workspaceId},
                                                          {QStringLiteral("assetId"), m_objectId}});
}

/*
 * Turns taps in Assets lists into navigator pushes, home-content changes and analytics events.
 * Direct openings build their arguments with asset_pages and push at once. The AQL sheet and the
 * code scan have to wait for an answer, so they run through m_tasks with callbacks that use this
 * object. A scan chains two tasks, the scanner and then the details request; a step that yields no
 * object ends in a toast, except that an empty code ends silently.
 */
#include "screens/asset_management/asset_actions.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/objects_list_screen/aql_sheet.h"
#include "screens/home_screen/home_page.h"
#include "screens/qr_scanner/qr_scanner_screens.h"

#include <QUrl>

namespace {

// The strings are taken by value because the coroutine can be suspended after the caller's own
// strings are gone, and calls lives in the coroutine frame until the request has answered. api is
// only referenced, so it must outlive the task.
QCoro::Task<Result<std::optional<model::assets::details::ObjectDetails>>> lookUp(ApiService &api, QString workspaceId,
                                                                                 QString reference)
{
    AssetApiCalls calls(api);
    co_return co_await calls.getAssetDetails(std::move(workspaceId), std::move(reference));
}

} // namespace

AssetActions::AssetActions(AssetBrowseServices &services)
    : m_services(services)
{
}

void AssetActions::openObject(const model::assets::AssetObject &object, const model::assets::ObjectSchema &schema,
                              const QString &workspaceId)
{
    m_services.analytics.logEvent(AnalyticsEventKey::assetsObjectClick);
    pushDetails(object, schema, workspaceId);
}

// Logs nothing itself, so a scanned object does not count as a click on a list row; openObject()
// adds that event.
void AssetActions::pushDetails(const model::assets::AssetObject &object, const model::assets::ObjectSchema &schema,
                               const QString &workspaceId)
{
    m_services.navigator.push(asset_pages::objectDetails,
                              asset_pages::objectDetailsArguments(object, schema, workspaceId));
}

void AssetActions::openAqlOverHome(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema)
{
    m_services.analytics.logEvent(AnalyticsEventKey::assetsAdvancedAqlBottomSheet);
    const QString title = m_services.translate(QStringLiteral("advancedAql"), QStringLiteral("Advanced AQL"));
    // The callback holds copies of workspaceId and schema, since the caller's references may be
    // gone when the sheet answers. An outcome other than Searched leaves the home content as it
    // is.
    m_tasks.run(aql_sheet::open(m_services.navigator, title, QString()),
                [this, workspaceId, schema](const aql_sheet::Answer &answer) {
                    if (answer.outcome == aql_sheet::Outcome::Searched)
                        m_services.setHomeScreen(
                            asset_pages::objectsPage(workspaceId, schema, std::nullopt, answer.query, false));
                });
}

void AssetActions::openCreate(const QString &workspaceId, const std::optional<model::assets::ObjectSchema> &schema,
                              const std::optional<model::assets::SchemaObjecttype> &objectType)
{
    m_services.analytics.logEvent(AnalyticsEventKey::assetsCreateScreen);
    m_services.navigator.push(asset_pages::objectCreate,
                              asset_pages::objectCreateArguments(workspaceId, schema, objectType));
}

// index counts within the list that objectRow picks. One outside it, such as 3 with three objects,
// is ignored before at() is reached, and no event is logged for it.
void AssetActions::openSectionRow(const OthersSection &section, bool objectRow, int index)
{
    if (objectRow) {
        if (index < 0 || index >= section.objects.size())
            return;
        const model::assets::AssetObject &object = section.objects.at(index);
        openObject(object, CommonAssetsWidgets::schemaOfObject(object, section.schemas), section.workspaceId);
        return;
    }
    if (index < 0 || index >= section.objecttypes.size())
        return;
    const model::assets::SchemaObjecttype &type = section.objecttypes.at(index);
    m_services.analytics.logEvent(AnalyticsEventKey::assetsGlobalSearchObjectTypeClick);
    // Pushed as a page of its own, with the arguments that mark it so, whereas openAqlOverHome()
    // changes the home content.
    m_services.navigator.push(HomePageScreens::objectsList,
                              asset_pages::objectsPageArguments(section.workspaceId,
                                                                CommonAssetsWidgets::schemaOfType(type, section.schemas),
                                                                type));
}

void AssetActions::openGuide()
{
    // Path and fragment are set through QUrl, so a path in the configured origin is replaced, not
    // extended.
    QUrl address(m_services.guideOrigin);
    address.setPath(asset_pages::guidePath);
    address.setFragment(QStringLiteral("overview"));
    m_services.navigator.push(QStringLiteral("webView"), {{QStringLiteral("url"), address.toString()},
                                                         {QStringLiteral("title"), asset_pages::guideTitle},
                                                         {QStringLiteral("withAuthHeader"), false}});
}

void AssetActions::toast(const QString &key, const QString &english)
{
    m_services.toasts.show(m_services.translate(key, english));
}

void AssetActions::scan(const QString &workspaceId, SchemaLookup schemaFor)
{
    m_services.analytics.logEvent(AnalyticsEventKey::assetsQRScan);
    // schemaFor is kept in the outer callback and copied into the inner one, because the schema id
    // it needs is known only once the details have arrived.
    m_tasks.run(qr_scanner_screens::scan(m_services.navigator, true),
                [this, workspaceId, schemaFor = std::move(schemaFor)](const QString &link) {
                    if (link.isEmpty())
                        return;
                    const std::optional<QString> reference = asset_pages::qrReference(link);
                    if (!reference) {
                        toast(QStringLiteral("assetsCodeNotAnObject"), QStringLiteral("This code is not an Assets object"));
                        return;
                    }
                    m_tasks.run(lookUp(m_services.api, workspaceId, *reference),
                                [this, workspaceId, schemaFor](const auto &details) {
                                    // A failed request and a success without details share one
                                    // toast; isError() is tested first, so value() is read only
                                    // after a success.
                                    if (details.isError() || !details.value()) {
                                        toast(QStringLiteral("assetsObjectNotFound"),
                                              QStringLiteral("The object of this code was not found"));
                                        return;
                                    }
                                    const model::assets::AssetObject object =
                                        asset_pages::objectOf(*details.value(), workspaceId);
                                    // objectOf() has already filled workspaceId, from the details
                                    // or else from the scan's workspace, so an object that names
                                    // its own workspace opens there.
                                    pushDetails(object, schemaFor(object.objectSchemaId),
                                               object.workspaceId.value_or(workspaceId));
                                });
                });
}

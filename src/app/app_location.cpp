/*
 * Builds the location parts at once and registers them: the device location service with its
 * questions, the URL opener, the tile source, the map picker and the field location. Everything
 * sits in one shared LocationParts. The container gets two pointers into it and AppServices a
 * third, so the parts live until the last of these is gone.
 */
#include "app/app_location.h"

#include "app/app_field_location.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app/location_services_manager/location_handler.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "platform/desktop_location_service.h"
#include "platform/desktop_url_opener.h"
#include "screens/location_picker/location_picker.h"
#include "screens/location_picker/tile_source.h"

namespace {
/// The parts the location services alone use, kept alive together.
struct LocationParts
{
    // Declared from the used to the user, since members are destroyed in reverse: fieldLocation
    // goes before the services it refers to, picker before tiles, and services before urls and
    // location.
    std::unique_ptr<DesktopLocationService> location;
    DesktopUrlOpener urls;
    std::unique_ptr<TileSource> tiles;
    std::unique_ptr<LocationServices> services;
    std::unique_ptr<LocationPickerServices> picker;
    std::unique_ptr<AppFieldLocation> fieldLocation;
};
} // namespace

void registerLocation(GetIt &scope, AppServices &services, const QString &cacheDir, TileTemplates templates)
{
    auto parts = std::make_shared<LocationParts>();
    AppTexts &texts = services.texts();
    const auto translate = [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); };
    Dialogs &dialogs = services.dialogs();
    // Only Submitted counts as consent; whatever else the dialog answers gives false. The question
    // is taken by value so that it stays valid while the coroutine waits for the answer.
    const auto ask = [&dialogs](QString question) -> QCoro::Task<bool> {
        auto answer = dialogs.alertDialog(QString(), question, {QStringLiteral("no"), QStringLiteral("yes")});
        const Dialogs::Answer answered = co_await std::move(answer);
        co_return answered == Dialogs::Answer::Submitted;
    };
    // The two questions are looked up here, once. The services and the picker below get translate
    // itself and look their texts up when they need them.
    parts->location = std::make_unique<DesktopLocationService>(
        ask, DesktopLocationService::Questions{
                 translate(QStringLiteral("allowLocationAccess"), QStringLiteral("Allow the app to use this device's location?")),
                 translate(QStringLiteral("locationServiceOff"),
                           QStringLiteral("Location services are off. Switch them on in the system settings, then "
                                          "choose Yes.")),
             });
    parts->tiles = std::make_unique<TileSource>(cacheDir);
    // Has to follow the location service, which is dereferenced here; likewise the picker needs
    // tiles, and the field location needs these services.
    parts->services = std::make_unique<LocationServices>(LocationServices{
        services.analytics(), *parts->location, services.navigator(), services.toasts(), parts->urls, translate});
    parts->picker = std::make_unique<LocationPickerServices>(LocationPickerServices{
        services.preferences(), services.navigator(), *parts->tiles, std::move(templates), translate});
    LocationPicker::registerScreens(services.navigator());
    parts->fieldLocation = std::make_unique<AppFieldLocation>(*parts->services, services.preferences());
    // Each of the three pointers shares ownership of parts while pointing at one member, so none
    // of them can be left holding a part whose dependencies are gone.
    services.setFieldLocation(std::shared_ptr<FieldLocation>(parts, parts->fieldLocation.get()));
    scope.registerSingleton<LocationServices>(std::shared_ptr<LocationServices>(parts, parts->services.get()));
    scope.registerSingleton<LocationPickerServices>(std::shared_ptr<LocationPickerServices>(parts, parts->picker.get()));
}

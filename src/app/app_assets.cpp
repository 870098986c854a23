/*
 * Registers the components for schemas and object types and the services of the screens that list
 * them. The two list components are fetched when the services are built, so registerAppAssets()
 * must have added them by then; the home component is looked up only when a page is chosen or the
 * home sheet is asked for.
 */
#include "app/app_assets.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/object_schemas_list_screen/object_schemas_list_bloc.h"
#include "screens/asset_management/objecttypes_list_screen/objecttypes_list_bloc.h"
#include "screens/home_screen/home_screen_bloc.h"

void registerAppAssets(ComponentScope &scope, GetIt &services)
{
    scope.add<ObjectSchemasListBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        // A callback, not a number: the generation grows when an account is set or the active one
        // cleared, and a value copied here would stay as it was when the component was made.
        return makeBloc<ObjectSchemasListBloc>(app.api(), [&app] { return app.session.accountGeneration; });
    });
    scope.add<ObjecttypesListBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<ObjecttypesListBloc>(app.api(), [&app] { return app.session.accountGeneration; });
    });
}

void registerAssetBrowseServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<AssetBrowseServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<AssetBrowseServices>(AssetBrowseServices{
            app.api(), app.analytics(), app.navigator(), app.toasts(), components.get<ObjectSchemasListBloc>(),
            components.get<ObjecttypesListBloc>(),
            [&components](HomePage page) { components.get<HomeScreenBloc>().add(SetHomeScreen{std::move(page)}); },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&app](QString choice, HomePageSelectionValues values) -> QCoro::Task<> {
                // `choice` and `values` are taken by value, so they live in the coroutine's frame
                // while the write is waited for.
                co_await app.preferences().setHomePageSelections(std::move(choice), std::move(values));
            },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); },
            BrandSettings::value("ASSETS_GUIDE_URL", "https://support.atlassian.com")});
    });
}

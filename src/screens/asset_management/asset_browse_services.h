#pragma once

#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/home_screen/home_page.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class AnalyticsManager;
class ApiService;
class Navigator;
class ObjectSchemasListBloc;
class ObjecttypesListBloc;
class Toasts;

/// What the Assets list screens work with.
struct AssetBrowseServices
{
    ApiService &api;
    AnalyticsManager &analytics;
    Navigator &navigator;
    Toasts &toasts;
    /// The app-wide components of the schemas and of a schema's types.
    ObjectSchemasListBloc &schemas;
    ObjecttypesListBloc &types;
    /// Shows a page as the home shell's content (SetHomeScreen).
    std::function<void(HomePage)> setHomeScreen;
    std::function<void()> showHomeSheet;
    /// Stores the account's home-page choice with its values.
    std::function<QCoro::Task<>(QString choice, HomePageSelectionValues values)> storeHomePage;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// The origin of the vendor's product guide (TRELLIQ_ASSETS_GUIDE_URL, else the public one).
    QString guideOrigin;
};

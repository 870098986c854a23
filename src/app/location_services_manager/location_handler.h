#pragma once

#include "app/location_services_manager/location_model_object.h"
#include "platform/location_service.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AnalyticsManager;
class Navigator;
class Toasts;
class UrlOpener;

/// What a LocationHandler works with; references outlive it.
struct LocationServices
{
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    AnalyticsManager &analytics;
    LocationService &location;
    Navigator &navigator;
    Toasts &toasts;
    UrlOpener &urls;
    Translate texts;
};

/// Location for the forms that carry a position: the permission and the
/// service switch, the current position, the map picker and the device's
/// map. Callers make a fresh one for each use. Analytics events name what
/// happened only: positions never leave the device with them.
class LocationHandler
{
public:
    /// Gets the position read after a permission or service request, with
    /// the permission when a permission request read it.
    using OnPositionResolved = std::function<void(DevicePosition, std::optional<LocationPermission>)>;

    /// The screen name of the map picker and its result keys.
    static const QString mapScreen;

    explicit LocationHandler(LocationServices services, OnPositionResolved onPositionResolved = {});

    /// Throws LocationError when no position can be read.
    QCoro::Task<DevicePosition> getCurrentPosition();
    /// Asks when denied; reads the position for onPositionResolved when granted.
    QCoro::Task<LocationPermission> requestLocationPermission();
    /// True when the service is on at the end; then reads the position for
    /// onPositionResolved.
    QCoro::Task<bool> requestLocationService();
    /// Opens the map picker on the position, centred on the device's; hands
    /// the chosen marker to `onChosen` after Done.
    QCoro::Task<> openLocation(std::optional<DevicePosition> devicePosition,
                               std::function<void(LocationModelObject)> onChosen, double latitude, double longitude);
    /// Shows the position in the desktop's map handler or the web map.
    QCoro::Task<> openNativeMap(double latitude, double longitude);

    /// The coordinate with exactly six decimals.
    static QString sixDecimals(double value);
    static QUrl geoLink(double latitude, double longitude);
    static QUrl webLink(double latitude, double longitude);

private:
    QCoro::Task<> resolvePosition(std::optional<LocationPermission> permission);

    LocationServices m_services;
    OnPositionResolved m_onPositionResolved;
};

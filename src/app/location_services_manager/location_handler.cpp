/*
 * Runs the location steps of a form as coroutines over the injected services. Permission and
 * service requests both end in resolvePosition, which reads the position and hands it to the
 * callback before the request returns its result. The map picker and the device map are separate
 * paths that take their coordinates from the caller. The handler must outlive its running tasks,
 * since they use its members after they resume.
 */
#include "app/location_services_manager/location_handler.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "platform/url_opener.h"

#include <QUrlQuery>
#include <QVariantMap>

const QString LocationHandler::mapScreen = QStringLiteral("tileMapScreen");

LocationHandler::LocationHandler(LocationServices services, OnPositionResolved onPositionResolved)
    : m_services(std::move(services))
    , m_onPositionResolved(std::move(onPositionResolved))
{
}

QCoro::Task<DevicePosition> LocationHandler::getCurrentPosition()
{
    auto read = m_services.location.getCurrentPosition();
    co_return co_await std::move(read);
}

QCoro::Task<> LocationHandler::resolvePosition(std::optional<LocationPermission> permission)
{
    // Without a callback nothing would receive the position, so it is not read at all.
    if (!m_onPositionResolved)
        co_return;
    auto read = getCurrentPosition();
    // An error from the read passes through to the requesting method, whose task then fails
    // although the permission or service was granted.
    const DevicePosition position = co_await std::move(read);
    m_onPositionResolved(position, permission);
}

QCoro::Task<LocationPermission> LocationHandler::requestLocationPermission()
{
    auto check = m_services.location.checkPermission();
    LocationPermission permission = co_await std::move(check);
    // Both kinds of denial lead to a new request; with access already granted, no request is made
    // and the position is read directly.
    if (permission == LocationPermission::denied || permission == LocationPermission::deniedForever) {
        auto request = m_services.location.requestPermission();
        permission = co_await std::move(request);
    }
    if (permission == LocationPermission::whileInUse || permission == LocationPermission::always) {
        auto resolve = resolvePosition(permission);
        co_await std::move(resolve);
    }
    // Reached after the callback has run, so the caller sees the permission later than the
    // position.
    co_return permission;
}

QCoro::Task<bool> LocationHandler::requestLocationService()
{
    auto enabled = m_services.location.isLocationServiceEnabled();
    bool on = co_await std::move(enabled);
    if (!on) {
        auto request = m_services.location.requestLocationService();
        on = co_await std::move(request);
    }
    if (on) {
        // No permission was checked on this path, so the callback gets none.
        auto resolve = resolvePosition(std::nullopt);
        co_await std::move(resolve);
    }
    co_return on;
}

QCoro::Task<> LocationHandler::openLocation(std::optional<DevicePosition> devicePosition,
                                            std::function<void(LocationModelObject)> onChosen, double latitude,
                                            double longitude)
{
    m_services.analytics.logEvent(AnalyticsEventKey::openApplicationMap);
    // Without a device position the camera takes the coordinates of a default DevicePosition, not
    // those of the marker.
    const DevicePosition camera = devicePosition.value_or(DevicePosition{});
    const QVariantMap arguments{{QStringLiteral("markerLatitude"), latitude},
                                {QStringLiteral("markerLongitude"), longitude},
                                {QStringLiteral("cameraLatitude"), camera.latitude},
                                {QStringLiteral("cameraLongitude"), camera.longitude}};
    auto page = m_services.navigator.pushForResult(mapScreen, arguments);
    const QVariant result = co_await std::move(page);
    const QVariantMap marker = result.toMap();
    // A result that is no map converts to an empty one, so leaving the picker without a choice
    // ends here: no second event and no callback.
    if (!marker.contains(QStringLiteral("latitude")) || !marker.contains(QStringLiteral("longitude")))
        co_return;
    m_services.analytics.logEvent(AnalyticsEventKey::addASelectedLocationFromAppMap);
    if (onChosen)
        onChosen({marker.value(QStringLiteral("latitude")).toDouble(), marker.value(QStringLiteral("longitude")).toDouble()});
}

QString LocationHandler::sixDecimals(double value)
{
    // Fixed notation keeps small values out of exponent form: 0.00001 gives "0.000010", and 52.5
    // gives "52.500000".
    return QString::number(value, 'f', 6);
}

QUrl LocationHandler::geoLink(double latitude, double longitude)
{
    const QString pair = sixDecimals(latitude) + QLatin1Char(',') + sixDecimals(longitude);
    // For 52.5 and 13.4 this gives "geo:52.500000,13.400000?q=52.500000,13.400000"; the pair
    // appears both as the place and as the search text.
    return QUrl(QStringLiteral("geo:") + pair + QStringLiteral("?q=") + pair);
}

QUrl LocationHandler::webLink(double latitude, double longitude)
{
    QUrl url(QStringLiteral("https://www.google.com/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("query"), sixDecimals(latitude) + QLatin1Char(',') + sixDecimals(longitude));
    url.setQuery(query);
    return url;
}

QCoro::Task<> LocationHandler::openNativeMap(double latitude, double longitude)
{
    // The order is the preference: the web link is tried only when the geo link cannot be opened,
    // and the first success ends the loop.
    for (const QUrl &link : {geoLink(latitude, longitude), webLink(latitude, longitude)}) {
        if (m_services.urls.open(link)) {
            m_services.analytics.logEvent(AnalyticsEventKey::openDeviceMap);
            co_return;
        }
    }
    // Reached only when both links failed, so either the success or the error event is logged, not
    // both.
    m_services.analytics.logEvent(AnalyticsEventKey::openDeviceMapError);
    m_services.toasts.show(m_services.texts(QStringLiteral("googleMapNotFoundError"),
                                            QStringLiteral("Could not open Google Maps, please install the app or use "
                                                           "a browser.")));
}

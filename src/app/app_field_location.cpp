/*
 * Adapts the app's location handler to the plain latitude and longitude pairs of the location
 * fields. The device methods build their own LocationHandler as a coroutine local, which keeps it
 * alive in the coroutine's frame until the awaited call ends. The stored field configuration takes
 * a separate path, through the preferences.
 */
#include "app/app_field_location.h"

#include "app/location_services_manager/location_handler.h"
#include "local_data/preferences/shared_preference_wrapper.h"

namespace {

LocationHandler::OnPositionResolved fieldPositionCallback(FieldLocation::OnPosition onPosition)
{
    // An absent permission equals neither value, so a position that arrives without one is passed
    // on as not permitted: whileInUse gives true, nullopt gives false.
    return [onPosition = std::move(onPosition)](DevicePosition position, std::optional<LocationPermission> permission) {
        const bool permitted = permission == LocationPermission::whileInUse || permission == LocationPermission::always;
        onPosition(FieldPosition{position.latitude, position.longitude}, permitted);
    };
}

} // namespace

AppFieldLocation::AppFieldLocation(LocationServices &services, SharedPreferenceWrapper &preferences)
    : m_services(services)
    , m_preferences(preferences)
{
}

QCoro::Task<QList<boost::json::object>> AppFieldLocation::locationFields()
{
    QList<boost::json::object> entries;
    try {
        auto read = m_preferences.getLocationFields();
        std::vector<boost::json::object> stored = co_await std::move(read);
        // The vector belongs to this coroutine, so its objects can be moved out instead of copied.
        for (boost::json::object &entry : stored)
            entries.push_back(std::move(entry));
    } catch (const std::exception &) {
        // An unreadable configuration means plain text fields.
        entries.clear();
    }
    co_return entries;
}

QCoro::Task<bool> AppFieldLocation::requestLocationService(OnPosition onPosition)
{
    LocationHandler handler(m_services, fieldPositionCallback(std::move(onPosition)));
    try {
        auto request = handler.requestLocationService();
        // The await has to happen inside the try: a LocationError is thrown when the task is
        // resumed here, and only then does the catch below turn it into true.
        co_return co_await std::move(request);
    } catch (const LocationError &) {
        // The service is on; only the follow-up reading failed.
        co_return true;
    }
}

QCoro::Task<> AppFieldLocation::requestLocationPermission(OnPosition onPosition)
{
    LocationHandler handler(m_services, fieldPositionCallback(std::move(onPosition)));
    try {
        auto request = handler.requestLocationPermission();
        co_await std::move(request);
    } catch (const LocationError &) {
        // Granted, but no position yet: the fields keep what they show.
    }
}

QCoro::Task<std::optional<FieldPosition>> AppFieldLocation::currentPosition()
{
    LocationHandler handler(m_services);
    try {
        auto read = handler.getCurrentPosition();
        const DevicePosition position = co_await std::move(read);
        co_return FieldPosition{position.latitude, position.longitude};
    } catch (const LocationError &) {
        co_return std::nullopt;
    }
}

QCoro::Task<> AppFieldLocation::openLocation(std::optional<FieldPosition> device, FieldPosition shown,
                                             std::function<void(FieldPosition)> onChosen)
{
    LocationHandler handler(m_services);
    // The device position only feeds the camera argument and may be missing; the shown position is
    // passed separately as two coordinates.
    const std::optional<DevicePosition> camera =
        device ? std::optional(DevicePosition{device->latitude, device->longitude}) : std::nullopt;
    // Cuts the chosen marker down to its coordinates, so the fields need not know the map's own
    // type.
    std::function<void(LocationModelObject)> chosen = [onChosen = std::move(onChosen)](LocationModelObject marker) {
        onChosen(FieldPosition{marker.latitude, marker.longitude});
    };
    auto open = handler.openLocation(camera, std::move(chosen), shown.latitude, shown.longitude);
    co_await std::move(open);
}

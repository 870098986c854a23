#pragma once

#include <QCoroTask>

#include <stdexcept>
#include <string>

/// The device's answer on using its location, in the usual platform terms.
enum class LocationPermission { denied, deniedForever, whileInUse, always, unableToDetermine };

/// A position as the device's location service gives it, in decimal degrees.
struct DevicePosition
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const DevicePosition &) const = default;
};

/// Reading the position failed: service off, permission withdrawn, no fix in time.
class LocationError : public std::runtime_error
{
public:
    explicit LocationError(const std::string &what) : std::runtime_error(what) {}
};

/// The device's location service with its permission and its on/off switch.
/// Desktops have no system prompts for either; an implementation asks the
/// user its own way.
class LocationService
{
public:
    virtual ~LocationService() = default;

    virtual QCoro::Task<LocationPermission> checkPermission() = 0;
    /// Asks the user; answers the permission afterwards.
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    virtual QCoro::Task<bool> isLocationServiceEnabled() = 0;
    /// Asks the user to switch the service on; answers whether it is on afterwards.
    virtual QCoro::Task<bool> requestLocationService() = 0;
    /// The current position at the service's default accuracy; throws LocationError.
    virtual QCoro::Task<DevicePosition> getCurrentPosition() = 0;
};

#pragma once

#include <QList>

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <functional>
#include <optional>

/// A point in decimal degrees.
struct FieldPosition
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const FieldPosition &) const = default;
};

/// The device location as the location fields of a form use it: the stored
/// configuration, the service switch and permission, the position and the
/// map picker. The app side implements it over its location handler.
class FieldLocation
{
public:
    /// Gets a position read after a request; `permitted` is true when a
    /// granted permission request read it.
    using OnPosition = std::function<void(FieldPosition position, bool permitted)>;

    virtual ~FieldLocation() = default;

    /// The stored location-field configuration; empty when there is none.
    virtual QCoro::Task<QList<boost::json::object>> locationFields() = 0;
    /// True when the service is on at the end; `onPosition` then gets the
    /// position read.
    virtual QCoro::Task<bool> requestLocationService(OnPosition onPosition) = 0;
    /// Asks when needed; when granted, `onPosition` gets the position read.
    virtual QCoro::Task<> requestLocationPermission(OnPosition onPosition) = 0;
    /// None when no position can be read.
    virtual QCoro::Task<std::optional<FieldPosition>> currentPosition() = 0;
    /// The map picker marking `shown`, centred on the device; `onChosen` gets
    /// the point the user confirms.
    virtual QCoro::Task<> openLocation(std::optional<FieldPosition> device, FieldPosition shown,
                                       std::function<void(FieldPosition)> onChosen) = 0;
};

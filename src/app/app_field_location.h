#pragma once

#include "core_widgets/fields/skeletons/field_location.h"

struct LocationServices;
class SharedPreferenceWrapper;

/// The location fields' device location over a fresh LocationHandler for
/// each use, and their configuration from the preferences. A position that
/// cannot be read is none, never an error.
class AppFieldLocation final : public FieldLocation
{
public:
    AppFieldLocation(LocationServices &services, SharedPreferenceWrapper &preferences);

    QCoro::Task<QList<boost::json::object>> locationFields() override;
    QCoro::Task<bool> requestLocationService(OnPosition onPosition) override;
    QCoro::Task<> requestLocationPermission(OnPosition onPosition) override;
    QCoro::Task<std::optional<FieldPosition>> currentPosition() override;
    QCoro::Task<> openLocation(std::optional<FieldPosition> device, FieldPosition shown,
                               std::function<void(FieldPosition)> onChosen) override;

private:
    LocationServices &m_services;
    SharedPreferenceWrapper &m_preferences;
};

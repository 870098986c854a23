#pragma once

#include "platform/location_service.h"

#include <QString>

#include <functional>
#include <memory>

class QGeoPositionInfoSource;

/// The location service of a Linux desktop over Qt Positioning (GeoClue).
/// There is no system permission prompt: the app asks once per run through
/// `ask`, and GeoClue's own refusal counts as denied for good. Without any
/// position source the service counts as off; switching it on is up to the
/// user's desktop settings, so the prompt only tells and checks again.
class DesktopLocationService final : public LocationService
{
public:
    /// Shows a yes/no question; answers yes.
    using Ask = std::function<QCoro::Task<bool>(QString question)>;
    /// Texts of the two questions.
    struct Questions
    {
        QString permission;
        QString service;
    };

    /// Over the platform's default source, made at the first use.
    DesktopLocationService(Ask ask, Questions questions);
    /// Over `source`.
    DesktopLocationService(Ask ask, Questions questions, std::unique_ptr<QGeoPositionInfoSource> source);
    ~DesktopLocationService() override;

    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<bool> isLocationServiceEnabled() override;
    QCoro::Task<bool> requestLocationService() override;
    QCoro::Task<DevicePosition> getCurrentPosition() override;

    /// How long one reading may take before it fails.
    static constexpr int kTimeoutMs = 30'000;

private:
    QGeoPositionInfoSource *source();

    Ask m_ask;
    Questions m_questions;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    bool m_triedDefault = false;
    LocationPermission m_permission = LocationPermission::denied;
};

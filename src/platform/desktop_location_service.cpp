#include "platform/desktop_location_service.h"

#include <QGeoPositionInfoSource>
#include <QPromise>

#include <QCoroFuture>

DesktopLocationService::DesktopLocationService(Ask ask, Questions questions,
                                               std::unique_ptr<QGeoPositionInfoSource> source)
    : m_ask(std::move(ask))
    , m_questions(std::move(questions))
    , m_source(std::move(source))
    , m_triedDefault(m_source != nullptr)
{
}

DesktopLocationService::~DesktopLocationService() = default;

QGeoPositionInfoSource *DesktopLocationService::source()
{
    // A desktop without GeoClue has no source; a later try may find one.
    if (!m_source && !m_triedDefault) {
        m_triedDefault = true;
        m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    }
    return m_source.get();
}

QCoro::Task<LocationPermission> DesktopLocationService::checkPermission()
{
    co_return m_permission;
}

QCoro::Task<LocationPermission> DesktopLocationService::requestPermission()
{
    // GeoClue said no: only the desktop's own settings can change that.
    if (m_permission == LocationPermission::deniedForever || m_permission == LocationPermission::whileInUse)
        co_return m_permission;
    auto ask = m_ask(m_questions.permission);
    const bool allowed = co_await std::move(ask);
    if (allowed)
        m_permission = LocationPermission::whileInUse;
    co_return m_permission;
}

QCoro::Task<bool> DesktopLocationService::isLocationServiceEnabled()
{
    QGeoPositionInfoSource *positions = source();
    co_return positions && positions->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

QCoro::Task<bool> DesktopLocationService::requestLocationService()
{
    auto ask = m_ask(m_questions.service);
    const bool agreed = co_await std::move(ask);
    if (!agreed)
        co_return false;
    // The user may have switched it on meanwhile: look again.
    if (!m_source)
        m_triedDefault = false;
    auto enabled = isLocationServiceEnabled();
    co_return co_await std::move(enabled);
}

QCoro::Task<DevicePosition> DesktopLocationService::getCurrentPosition()
{
    QGeoPositionInfoSource *positions = source();
    if (!positions)
        throw LocationError("no location service on this device");
    auto promise = std::make_shared<QPromise<DevicePosition>>();
    promise->start();
    auto done = std::make_shared<bool>(false);
    const auto finishWith = [promise, done](const std::function<void()> &settle) {
        if (*done)
            return;
        *done = true;
        settle();
        promise->finish();
    };
    const QMetaObject::Connection updated = QObject::connect(
        positions, &QGeoPositionInfoSource::positionUpdated, positions, [finishWith, promise](const QGeoPositionInfo &info) {
            finishWith([&] {
                promise->addResult(DevicePosition{info.coordinate().latitude(), info.coordinate().longitude()});
            });
        });
    const QMetaObject::Connection failed = QObject::connect(
        positions, &QGeoPositionInfoSource::errorOccurred, positions,
        [this, finishWith, promise](QGeoPositionInfoSource::Error error) {
            if (error == QGeoPositionInfoSource::AccessError)
                m_permission = LocationPermission::deniedForever;
            finishWith([&] {
                promise->setException(std::make_exception_ptr(LocationError(
                    error == QGeoPositionInfoSource::AccessError ? "the location permission was withdrawn"
                    : error == QGeoPositionInfoSource::UpdateTimeoutError ? "no position in time"
                                                                          : "the location service failed")));
            });
        });
    positions->requestUpdate(kTimeoutMs);
    QFuture<DevicePosition> future = promise->future();
    // Cleans up on every way out, the exception included.
    const std::shared_ptr<void> disconnect(nullptr, [updated, failed](void *) {
        QObject::disconnect(updated);
        QObject::disconnect(failed);
    });
    co_return co_await future;
}
